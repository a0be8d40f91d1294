// The response shapes of the HTTP server. Every head carries the same cross-origin block,
// a Content-Length and "Connection: close", and nothing else; the connection is closed
// after the body.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "http/open_file.hpp"

namespace vorn::bridge {

struct HttpResponse {
  std::string head;  // status line and headers, ending with the empty line
  std::string body;
  std::optional<OpenFile> file;  // instead of `body`: sent from the file after the head
  std::shared_ptr<const std::string> shared_body = nullptr;  // instead of `body`: content held elsewhere too
};

// 204 to OPTIONS.
HttpResponse preflight_response();
// 403 with a JSON body.
HttpResponse forbidden_response(std::string body);
// 200 with a JSON body (host information).
HttpResponse fixed_json_response(std::string body);
// Any code with a JSON body (play routes).
HttpResponse json_response(std::uint16_t code, std::string body);
// Any code and content type (telemetry, screenshots, the editor's answers). `extra_header`, when
// not empty, is one more "Name: value" line (the telemetry service's WWW-Authenticate).
HttpResponse typed_response(std::uint16_t code, std::string_view content_type, std::string body,
                            std::string_view extra_header = {});
// A whole status text such as "404 Not Found" (static files).
HttpResponse status_text_response(std::string_view status_text, std::string_view content_type,
                                  std::string body);
// The same with a body that stays shared (a file kept in memory).
HttpResponse status_text_response(std::string_view status_text, std::string_view content_type,
                                  std::shared_ptr<const std::string> body);
// The same with the body sent from an open file.
HttpResponse status_text_response(std::string_view status_text, std::string_view content_type, OpenFile file);

}  // namespace vorn::bridge
