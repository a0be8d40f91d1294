#include "app/accept_errors.hpp"

#include <chrono>

#include <boost/asio/error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "app/log.hpp"

namespace vorn::bridge {

namespace asio = boost::asio;

bool is_transient_accept_error(const boost::system::error_code& error) {
  // A peer that gave up before we accepted it, or a momentary lack of descriptors or
  // memory, must not bring the whole bridge down.
  return error == asio::error::connection_aborted || error == asio::error::no_descriptors ||
         error == asio::error::no_buffer_space || error == asio::error::no_memory ||
         error == boost::system::errc::too_many_files_open_in_system;
}

asio::awaitable<void> pause_after_accept_error(const asio::any_io_executor& executor,
                                               const boost::system::error_code& error) {
  err("Accept error: {}", error.message());
  asio::steady_timer pause(executor, std::chrono::milliseconds(100));
  co_await pause.async_wait(asio::use_awaitable);
}

}  // namespace vorn::bridge
