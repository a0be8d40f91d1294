// Where blocking work runs, by how long it may take. Fast local work (files, SQLite) has a
// pool of its own, so that slow outside work (mail, geo-IP, map tiles, the public address,
// exports, adb and keytool, waits for children) can never hold it up. Each kind of slow
// work has a lane whose backlog is bounded: work that finds its lane full is refused at
// once (the caller answers 503, or an Error), instead of queueing without end behind a
// service that does not answer.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include <boost/asio/thread_pool.hpp>

namespace vorn::bridge {

class SlowLane {
 public:
  // `threads` jobs run at once; at most `max_waiting` more wait for a thread.
  SlowLane(std::size_t threads, std::size_t max_waiting);

  // Takes a place in the lane; false when it is full. A place is given back when the job
  // posted with it has run.
  bool reserve();
  // Runs `job` on the lane with a place taken by `reserve`.
  void post_reserved(std::move_only_function<void()> job);
  // Both at once; false (and `job` dropped) when the lane is full.
  bool try_post(std::move_only_function<void()> job);

  std::size_t capacity() const { return capacity_; }
  std::size_t taken() const { return taken_.load(); }

 private:
  boost::asio::thread_pool pool_;
  const std::size_t capacity_;
  std::atomic<std::size_t> taken_{0};
};

struct WorkPools {
  explicit WorkPools(unsigned cpus);

  boost::asio::thread_pool fast;  // files and SQLite: local, short, never refused
  SlowLane outbound;              // geo-IP, map tiles, the public address
  SlowLane mail;                  // the mail command, up to a minute each
  SlowLane tools;                 // exports, adb, keytool, kill
};

}  // namespace vorn::bridge
