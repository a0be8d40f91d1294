#include "http/failed_route.hpp"

#include "app/debug_form.hpp"
#include "app/log.hpp"

namespace vorn::bridge {
namespace {

std::string failure_text(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

HttpResponse failed_route_response(std::string_view method, std::string_view path, std::exception_ptr failure) {
  // The method and path come from the client: quoted, so they cannot forge log lines.
  err("[http] ❌ {} {} failed: {}", quoted_form(method), quoted_form(path), failure_text(std::move(failure)));
  return typed_response(500, "text/plain", "Internal Server Error");
}

void log_connection_failure(std::exception_ptr failure) {
  err("[http] ❌ connection failed: {}", failure_text(std::move(failure)));
}

}  // namespace vorn::bridge
