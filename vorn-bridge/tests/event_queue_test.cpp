#include "ws/event_queue.hpp"

#include <atomic>
#include <chrono>
#include <thread>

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

// Events are numbered in the order they were sent; the connection can take only those sent
// before a given number.
TEST(EventQueue, EventsAfterAGivenNumberWait) {
  EventQueue queue;
  EXPECT_TRUE(queue.send(progress_line("a")));
  const auto later = queue.next_sequence();
  EXPECT_TRUE(queue.send(progress_line("b")));
  EXPECT_TRUE(queue.has_items_before(later));
  EXPECT_EQ(std::get<response::BuildOutput>(*queue.try_pop_before(later)).stderr_text, "a");
  EXPECT_FALSE(queue.has_items_before(later));
  EXPECT_FALSE(queue.try_pop_before(later));
  EXPECT_EQ(std::get<response::BuildOutput>(*queue.try_pop()).stderr_text, "b");
}

// A full queue makes its sender wait until the connection takes something, or goes.
TEST(EventQueue, AFullQueueHoldsItsSenderBack) {
  EventQueue queue(1000);
  // One event larger than the whole bound still goes into an empty queue.
  EXPECT_TRUE(queue.send(progress_line(std::string(2000, 'x'))));
  std::atomic<int> sent{0};
  std::thread sender([&] {
    while (queue.send(progress_line("more"))) ++sent;
  });
  // The sender is held until room is made...
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  EXPECT_TRUE(queue.try_pop());
  while (sent.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_GT(sent.load(), 0);
  // ...and let go, with a refusal, when the connection ends.
  queue.close();
  sender.join();
  EXPECT_FALSE(queue.send(progress_line("late")));
}

}  // namespace
}  // namespace vorn::bridge
