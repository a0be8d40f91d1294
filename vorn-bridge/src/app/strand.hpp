// A new strand on the runtime's executor, for a coroutine whose operations share objects.
#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

namespace vorn::bridge {

// Built over the io_context's own executor type when `executor` holds one: such a strand is
// small enough to live inside an any_io_executor, which then needs no shared, reference-
// counted copy of it (a heap block per connection, whose fence-based count the thread
// sanitizer cannot follow).
inline boost::asio::any_io_executor new_strand(const boost::asio::any_io_executor& executor) {
  if (const auto* io = executor.target<boost::asio::io_context::executor_type>()) return boost::asio::make_strand(*io);
  return boost::asio::make_strand(executor);
}

}  // namespace vorn::bridge
