#include "http/response.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "http/failed_route.hpp"

namespace vorn::bridge {
namespace {

constexpr std::string_view block =
    "Access-Control-Allow-Origin: *\r\n"
    "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\n"
    "Access-Control-Allow-Headers: *\r\n"
    "Access-Control-Allow-Private-Network: true\r\n"
    "Cross-Origin-Opener-Policy: same-origin\r\n"
    "Cross-Origin-Embedder-Policy: require-corp\r\n";

// Every answer ends its head saying that the connection closes after it.
std::string with_block(std::string_view before, std::string_view after = "") {
  return std::string(before) + std::string(block) + std::string(after) + "Connection: close\r\n\r\n";
}

TEST(HttpResponse, ShapesAreExact) {
  const std::pair<HttpResponse, std::string> cases[] = {
      {preflight_response(), with_block("HTTP/1.1 204 No Content\r\n", "Content-Length: 0\r\n")},
      {forbidden_response("{}"),
       with_block("HTTP/1.1 403 Forbidden\r\nContent-Type: application/json\r\nContent-Length: 2\r\n")},
      {fixed_json_response("{\"a\":1}"),
       with_block("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 7\r\n")},
      {json_response(405, "{}"),
       with_block("HTTP/1.1 405 Method Not Allowed\r\nContent-Type: application/json\r\nContent-Length: 2\r\n")},
      {typed_response(422, "text/csv", "a,b"),
       with_block("HTTP/1.1 422 OK\r\nContent-Type: text/csv\r\nContent-Length: 3\r\n")},
      {status_text_response("404 Not Found", "text/plain", "Not Found"),
       with_block("HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n")},
      // A line break in a content type from the editor cannot add a header.
      {typed_response(200, "text/html\r\nSet-Cookie: a=b", ""),
       with_block("HTTP/1.1 200 OK\r\nContent-Type: text/htmlSet-Cookie: a=b\r\nContent-Length: 0\r\n")},
  };
  for (const auto& [response, head] : cases) EXPECT_EQ(response.head, head);
  EXPECT_EQ(typed_response(201, "image/png", std::string("\0\x01", 2)).body, std::string("\0\x01", 2));
}

// The statuses the routes answer with read as usual; a status the editor chose that the
// bridge has no phrase for keeps its code and says "OK".
TEST(HttpResponse, StatusLines) {
  const std::pair<std::uint16_t, std::string_view> cases[] = {
      {201, "HTTP/1.1 201 Created\r\n"},      {400, "HTTP/1.1 400 Bad Request\r\n"},
      {401, "HTTP/1.1 401 Unauthorized\r\n"}, {404, "HTTP/1.1 404 Not Found\r\n"},
      {409, "HTTP/1.1 409 Conflict\r\n"},     {413, "HTTP/1.1 413 Content Too Large\r\n"},
      {500, "HTTP/1.1 500 Internal Server Error\r\n"},
      {503, "HTTP/1.1 503 Service Unavailable\r\n"},
      {418, "HTTP/1.1 418 OK\r\n"},           {502, "HTTP/1.1 502 OK\r\n"},
  };
  for (const auto& [code, status_line] : cases) {
    EXPECT_TRUE(typed_response(code, "text/plain", "").head.starts_with(status_line)) << code;
  }
}

// A route that throws is answered, not dropped with the connection.
TEST(HttpResponse, FailedRouteIsAnInternalError) {
  const auto response =
      failed_route_response("GET", "/api/play", std::make_exception_ptr(std::runtime_error("no such thing")));
  EXPECT_EQ(response.head,
            with_block("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/plain\r\nContent-Length: 21\r\n"));
  EXPECT_EQ(response.body, "Internal Server Error");
  EXPECT_EQ(failed_route_response("GET", "/", std::make_exception_ptr(42)).body, "Internal Server Error");
}

}  // namespace
}  // namespace vorn::bridge
