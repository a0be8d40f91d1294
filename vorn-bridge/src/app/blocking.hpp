// Runs blocking work (disk, child processes, outbound HTTP) on the blocking pool and
// resumes the awaiting coroutine on its own executor, so I/O threads never block.
// The work is taken by reference and must be a named object: g++ 12 destroys a lambda
// temporary with captures twice when it appears in a co_await expression.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/execution/outstanding_work.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace vorn::bridge {

template <class Work>
boost::asio::awaitable<std::invoke_result_t<Work&>> run_blocking(boost::asio::thread_pool& pool,
                                                                 Work& work) {
  using Result = std::invoke_result_t<Work&>;
  // A plain post to the pool and back: cheaper than a coroutine of its own there.
  // A failure of the work is rethrown in the awaiting coroutine.
  co_return co_await boost::asio::async_initiate<const boost::asio::use_awaitable_t<>&,
                                                 void(std::exception_ptr, Result)>(
      [&pool, &work](auto handler) {
        auto home = boost::asio::prefer(boost::asio::get_associated_executor(handler),
                                        boost::asio::execution::outstanding_work.tracked);
        boost::asio::post(pool, [&work, handler = std::move(handler), home = std::move(home)]() mutable {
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
      boost::asio::use_awaitable);
}

}  // namespace vorn::bridge
