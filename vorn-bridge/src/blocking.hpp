// Runs blocking work (disk, child processes, outbound HTTP) on the blocking pool and
// resumes the awaiting coroutine on its own executor, so I/O threads never block.
// The work is taken by reference and must be a named object: g++ 12 destroys a lambda
// temporary with captures twice when it appears in a co_await expression.
#pragma once

#include <type_traits>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace vorn::bridge {

template <class Work>
boost::asio::awaitable<std::invoke_result_t<Work&>> run_blocking(boost::asio::thread_pool& pool,
                                                                 Work& work) {
  using Result = std::invoke_result_t<Work&>;
  co_return co_await boost::asio::co_spawn(
      pool, [&work]() -> boost::asio::awaitable<Result> { co_return work(); },
      boost::asio::use_awaitable);
}

}  // namespace vorn::bridge
