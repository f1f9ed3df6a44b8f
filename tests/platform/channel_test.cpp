#include "platform/channel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Channel;
using platform::Subscription;

struct Said {
  std::string text;
};
struct Other {
  int value;
};

TEST(ChannelTest, HandlersRunAtOnceInSubscriptionOrderUntilTheirSubscriptionEnds) {
  Channel<Said>::Publish({"nobody listens"});

  std::vector<std::string> heard;
  std::optional<Subscription> first = Channel<Said>::Subscribe([&](const Said& s) { heard.push_back("1 " + s.text); });
  Subscription second = Channel<Said>::Subscribe([&](const Said& s) { heard.push_back("2 " + s.text); });
  Subscription otherType = Channel<Other>::Subscribe([&](const Other&) { heard.push_back("other"); });

  Channel<Said>::Publish({"a"});
  EXPECT_EQ(heard, (std::vector<std::string>{"1 a", "2 a"})) << "handled inside Publish, in order, one type only";

  first.reset();
  Subscription moved = std::move(second);
  // NOLINTNEXTLINE(bugprone-use-after-move): what a moved-from subscription does is the point here
  second.Reset();  // a moved-from subscription ends nothing
  Channel<Said>::Publish({"b"});
  moved = Subscription();
  Channel<Said>::Publish({"c"});
  EXPECT_EQ(heard, (std::vector<std::string>{"1 a", "2 a", "2 b"}));
}

// A component that listens and is destroyed by what it hears, as a screw taken by the vacuum
// may be: its subscription ends during the publish without harm to the handlers after it.
TEST(ChannelTest, AHandlerMayEndItsOwnSubscriptionAndOthers) {
  std::vector<std::string> heard;
  std::optional<Subscription> self;
  std::optional<Subscription> later;
  self = Channel<Other>::Subscribe([&](const Other& o) {
    heard.push_back("self " + std::to_string(o.value));
    self.reset();
    later.reset();
  });
  later = Channel<Other>::Subscribe([&](const Other&) { heard.push_back("later"); });
  Subscription last =
      Channel<Other>::Subscribe([&](const Other& o) { heard.push_back("last " + std::to_string(o.value)); });

  Channel<Other>::Publish({1});
  Channel<Other>::Publish({2});
  EXPECT_EQ(heard, (std::vector<std::string>{"self 1", "last 1", "last 2"}));
}

}  // namespace
