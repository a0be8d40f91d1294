// What both listeners do when accepting a connection fails.
#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/system/error_code.hpp>

namespace vorn::bridge {

// Accept failures that pass (an aborted peer, no descriptor or memory left for now):
// the listener logs them, waits a moment and goes on. Any other ends the listener.
bool is_transient_accept_error(const boost::system::error_code& error);
boost::asio::awaitable<void> pause_after_accept_error(const boost::asio::any_io_executor& executor,
                                                      const boost::system::error_code& error);

}  // namespace vorn::bridge
