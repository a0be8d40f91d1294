/*
 * Builds the response heads of the HTTP server. Every public builder except preflight_response
 * goes through typed_head, which writes the status line, Content-Type, Content-Length, an optional
 * extra header, the shared cross-origin block and "Connection: close", then the empty line that
 * ends the head. The body travels in one of three carriers: an owned string, an open file or a
 * shared string. Content-Length is always taken from the carrier actually used. Numeric codes
 * become status text through reason_phrase.
 */
#include "http/response.hpp"

#include <fmt/format.h>

namespace vorn::bridge {
namespace {

// Each line ends in CR LF, so the block can be spliced between other header lines and before the
// final empty line.
constexpr std::string_view common_block =
    "Access-Control-Allow-Origin: *\r\n"
    "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\n"
    "Access-Control-Allow-Headers: *\r\n"
    "Access-Control-Allow-Private-Network: true\r\n"
    "Cross-Origin-Opener-Policy: same-origin\r\n"
    "Cross-Origin-Embedder-Policy: require-corp\r\n";

// The server answers one request per connection and then closes it; saying so keeps
// HTTP/1.1 clients from sending a second request on it.
constexpr std::string_view connection_close = "Connection: close\r\n";

// A content type comes from the editor too: a line break in it must not start a header.
std::string single_line(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (char c : text) {
    // Breaks are dropped rather than replaced: "text/html\r\nX: y" becomes "text/htmlX: y", which
    // stays one header value.
    if (c != '\r' && c != '\n') line += c;
  }
  return line;
}

std::string typed_head(std::string_view status_text, std::string_view content_type, std::uint64_t length,
                       std::string_view extra_header = {}) {
  // The CR LF is added only for a non-empty header; an empty one must add nothing, since a bare CR
  // LF here would end the head early.
  const auto extra = extra_header.empty() ? std::string() : single_line(extra_header) + "\r\n";
  // For example, "404 Not Found", "text/plain" and length 5 give "HTTP/1.1 404 Not
  // Found\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n", then the block, then "Connection:
  // close\r\n", then the closing "\r\n".
  return fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}{}{}\r\n", status_text,
                     single_line(content_type), length, extra, common_block, connection_close);
}

HttpResponse with_type(std::string_view status_text, std::string_view content_type, std::string body,
                       std::string_view extra_header = {}) {
  // The length is read here, on its own line, before the body is moved into the response.
  auto head = typed_head(status_text, content_type, body.size(), extra_header);
  return {std::move(head), std::move(body), std::nullopt};
}

// "Created", "Not Found", ...; "OK" for every code without a phrase of its own.
std::string_view reason_phrase(std::uint16_t code) {
  switch (code) {
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // So 202 is sent as "202 OK", and 418 as "418 OK".
    default: return "OK";
  }
}

std::string status_text(std::uint16_t code) { return fmt::format("{} {}", code, reason_phrase(code)); }

}  // namespace

HttpResponse preflight_response() {
  // There is no Content-Type, an explicit zero length, and neither a body nor a file.
  return {fmt::format("HTTP/1.1 204 No Content\r\n{}Content-Length: 0\r\n{}\r\n", common_block, connection_close),
          {},
          std::nullopt};
}

HttpResponse forbidden_response(std::string body) {
  return with_type("403 Forbidden", "application/json", std::move(body));
}

HttpResponse fixed_json_response(std::string body) {
  return with_type("200 OK", "application/json", std::move(body));
}

HttpResponse json_response(std::uint16_t code, std::string body) {
  return with_type(status_text(code), "application/json", std::move(body));
}

HttpResponse typed_response(std::uint16_t code, std::string_view content_type, std::string body,
                            std::string_view extra_header) {
  return with_type(status_text(code), content_type, std::move(body), extra_header);
}

HttpResponse status_text_response(std::string_view status_text, std::string_view content_type,
                                  std::string body) {
  return with_type(status_text, content_type, std::move(body));
}

HttpResponse status_text_response(std::string_view status_text, std::string_view content_type, OpenFile file) {
  // The body string stays empty; the writer sends this head and then file.size() bytes from the
  // file.
  auto head = typed_head(status_text, content_type, file.size());
  return {std::move(head), {}, std::move(file)};
}

HttpResponse status_text_response(std::string_view status_text, std::string_view content_type,
                                  std::shared_ptr<const std::string> body) {
  // The pointer must not be null. The shared string fills the fourth member, so the writer sends
  // it in place of the empty body.
  auto head = typed_head(status_text, content_type, body->size());
  return {std::move(head), {}, std::nullopt, std::move(body)};
}

}  // namespace vorn::bridge
