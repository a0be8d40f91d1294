#include "app/work_pools.hpp"

#include <algorithm>

#include <boost/asio/post.hpp>

namespace vorn::bridge {

SlowLane::SlowLane(std::size_t threads, std::size_t max_waiting)
    : pool_(threads), capacity_(threads + max_waiting) {}

bool SlowLane::reserve() {
  auto taken = taken_.load();
  do {
    if (taken >= capacity_) return false;
  } while (!taken_.compare_exchange_weak(taken, taken + 1));
  return true;
}

void SlowLane::post_reserved(std::move_only_function<void()> job) {
  boost::asio::post(pool_, [this, job = std::move(job)]() mutable {
    struct Release {
      std::atomic<std::size_t>& taken;
      ~Release() { taken.fetch_sub(1); }
    } release{taken_};
    job();
  });
}

bool SlowLane::try_post(std::move_only_function<void()> job) {
  if (!reserve()) return false;
  post_reserved(std::move(job));
  return true;
}

// Outbound requests wait on the network, not the CPU: several may run on one core. Exports
// and tools use the CPU and the disk, so a few at a time is enough.
WorkPools::WorkPools(unsigned cpus)
    : fast(std::max(8u, 4 * cpus)), outbound(8, 32), mail(2, 32), tools(4, 16) {}

}  // namespace vorn::bridge
