#include "ws/event_queue.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

using namespace motor;

TEST(EventQueue, WakesTheConnectionOncePerBatch) {
  EventQueue queue;
  int wakes = 0;
  queue.set_notify([&] { ++wakes; });
  EXPECT_TRUE(queue.send(progress_line("a")));
  EXPECT_TRUE(queue.send(progress_line("b")));
  EXPECT_TRUE(queue.send_all({progress_line("c"), progress_line("d")}));
  EXPECT_EQ(wakes, 1);  // the connection has not drained the queue yet

  std::vector<std::string> drained;
  while (auto event = queue.try_pop()) drained.push_back(std::get<response::BuildOutput>(*event).stderr_text);
  EXPECT_EQ(drained, (std::vector<std::string>{"a", "b", "c", "d"}));

  EXPECT_TRUE(queue.send_all({progress_line("e")}));
  EXPECT_EQ(wakes, 2);
  EXPECT_TRUE(queue.send_all({}));
  EXPECT_EQ(wakes, 2);
}

TEST(EventQueue, ClosedQueueTakesNothing) {
  EventQueue queue;
  int wakes = 0;
  queue.set_notify([&] { ++wakes; });
  queue.close();
  EXPECT_TRUE(queue.closed());
  EXPECT_FALSE(queue.send(progress_line("a")));
  EXPECT_FALSE(queue.send_all({progress_line("b")}));
  EXPECT_FALSE(queue.try_pop());
  EXPECT_EQ(wakes, 0);
}

}  // namespace
}  // namespace vorn::bridge
