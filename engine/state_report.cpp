/*
 * Keeps one process-wide table of named callbacks and builds a JSON object by letting each
 * callback write into it, in name order.
 */
#include "platform/state_report.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, StateReport::Section>& Sections() {
  static std::map<std::string, StateReport::Section> sections;
  return sections;
}

}  // namespace

// Adding under a name already in use replaces the earlier callback.
void StateReport::Add(const std::string& name, Section section) { Sections()[name] = std::move(section); }

void StateReport::Remove(const std::string& name) { Sections().erase(name); }

nlohmann::json StateReport::Gather() {
  nlohmann::json state = nlohmann::json::object();
  for (const auto& [name, section] : Sections()) section(state);
  return state;
}

}  // namespace platform
