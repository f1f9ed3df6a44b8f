#include "platform/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Event;

TEST(EventTest, InvokesHandlersInOrderAndSkipsRemovedOnes) {
  Event<int> event;
  event.Invoke(1);  // no subscriber: nothing to do
  EXPECT_FALSE(event.HasSubscribers());

  std::vector<std::string> calls;
  const auto a = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  EXPECT_NE(a, 0u);
  event.Invoke(1);
  event.Remove(a);
  event.Remove(a);  // a second removal is harmless
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_TRUE(event.HasSubscribers());
}

TEST(EventTest, ChangesDuringInvokeTakeEffectSafely) {
  Event<> event;
  std::vector<std::string> calls;
  Event<>::Id self = 0;
  Event<>::Id later = 0;
  // The first handler removes itself (destroying its own closure) and the next handler,
  // and adds a new one.
  self = event.Add([&] {
    calls.push_back("self");
    event.Remove(self);
    event.Remove(later);
    event.Add([&] { calls.push_back("added"); });
  });
  later = event.Add([&] { calls.push_back("later"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

}  // namespace
