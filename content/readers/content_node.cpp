/*
 * Finds and inserts the members of an object node by binary search over its names. A name and its
 * value share one index in two parallel vectors, so both must change together and the names must
 * stay sorted.
 */
#include "content/readers/content_node.h"

#include <algorithm>

namespace content {

const ContentNode* ContentNode::Find(std::string_view key) const {
  const auto at = std::lower_bound(keys.begin(), keys.end(), key);
  if (at == keys.end() || *at != key) return nullptr;
  return &items[static_cast<std::size_t>(at - keys.begin())];
}

void ContentNode::Put(std::string key, ContentNode value) {
  const auto at = std::lower_bound(keys.begin(), keys.end(), key);
  // Taken before the insertion, which invalidates the iterator; the value then goes in at the same
  // index.
  const auto index = at - keys.begin();
  if (at != keys.end() && *at == key) {
    items[static_cast<std::size_t>(index)] = std::move(value);
    return;
  }
  keys.insert(at, std::move(key));
  items.insert(items.begin() + index, std::move(value));
}

}  // namespace content
