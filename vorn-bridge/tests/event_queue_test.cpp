#include "ws/event_queue.hpp"

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <vector>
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

// The connection takes events in batches: in order, no more than asked, none sent after the
// given number; taking a batch from a full queue lets a held sender go on.
TEST(EventQueue, BatchesTakeTheOldestEventsInOrder) {
  EventQueue queue(190);  // full with three short events
  for (const auto* text : {"a", "b", "c"}) EXPECT_TRUE(queue.send(progress_line(text)));
  const auto later = queue.next_sequence();
  std::atomic<bool> sent_late{false};
  std::thread sender([&] { sent_late = queue.send(progress_line("d")); });  // held: the queue is full

  std::deque<BridgeResponse> taken;
  auto texts = [&] {
    std::vector<std::string> result;
    for (const auto& event : taken) result.push_back(std::get<response::BuildOutput>(event).stderr_text);
    return result;
  };
  EXPECT_EQ(queue.pop_some_before(later, 2, taken), 2u);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b"}));
  sender.join();  // room was made
  EXPECT_TRUE(sent_late);
  EXPECT_EQ(queue.pop_some_before(later, 10, taken), 1u);  // "d" was sent after `later`
  EXPECT_EQ(queue.pop_some_before(later, 10, taken), 0u);
  EXPECT_EQ(queue.pop_some_before(EventQueue::no_limit, 10, taken), 1u);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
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
