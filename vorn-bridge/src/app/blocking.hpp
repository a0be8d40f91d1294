// Runs blocking work off the I/O threads and resumes the awaiting coroutine on its own
// executor: `run_blocking` on the fast pool (files, SQLite), `run_slow` on a lane of slow
// outside work, which may refuse it (app/work_pools.hpp).
// The work is taken by reference and must be a named object: g++ 12 destroys a lambda
// temporary with captures twice when it appears in a co_await expression.
#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/execution/outstanding_work.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "app/work_pools.hpp"

namespace vorn::bridge {
namespace detail {

// Hands a job that runs `work` to `post` and completes on the caller's executor. A plain
// post and back: cheaper than a coroutine of its own there. A failure of the work is
// rethrown in the awaiting coroutine.
template <class Executor, class Work, class Post>
boost::asio::awaitable<std::invoke_result_t<Work&>, Executor> run_posted(Post post, Work& work) {
  using Result = std::invoke_result_t<Work&>;
  co_return co_await boost::asio::async_initiate<const boost::asio::use_awaitable_t<Executor>&,
                                                 void(std::exception_ptr, Result)>(
      [&post, &work](auto handler) {
        auto home = boost::asio::prefer(boost::asio::get_associated_executor(handler),
                                        boost::asio::execution::outstanding_work.tracked);
        post([&work, handler = std::move(handler), home = std::move(home)]() mutable {
          std::exception_ptr failure;
          Result result{};
          try {
            result = work();
          } catch (...) {
            failure = std::current_exception();
          }
          boost::asio::post(home, [handler = std::move(handler), failure, result = std::move(result)]() mutable {
            std::move(handler)(failure, std::move(result));
          });
        });
      },
      boost::asio::use_awaitable_t<Executor>{});
}

}  // namespace detail

template <class Executor = boost::asio::any_io_executor, class Work>
boost::asio::awaitable<std::invoke_result_t<Work&>, Executor> run_blocking(boost::asio::thread_pool& pool,
                                                                           Work& work) {
  auto post = [&pool](auto job) { boost::asio::post(pool, std::move(job)); };
  co_return co_await detail::run_posted<Executor>(post, work);
}

// Nothing when the lane is full: the work did not run.
template <class Executor = boost::asio::any_io_executor, class Work>
boost::asio::awaitable<std::optional<std::invoke_result_t<Work&>>, Executor> run_slow(SlowLane& lane, Work& work) {
  if (!lane.reserve()) co_return std::nullopt;
  auto post = [&lane](auto job) { lane.post_reserved(std::move(job)); };
  co_return co_await detail::run_posted<Executor>(post, work);
}

}  // namespace vorn::bridge
