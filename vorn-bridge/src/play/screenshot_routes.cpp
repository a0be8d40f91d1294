/*
 * Turns the game debug state into HTTP answers: POST asks for a capture and returns at once, and
 * GET serves the newest PNG or reports a pending capture or an error.
 */
#include "play/screenshot_routes.hpp"

#include <boost/json/object.hpp>

#include "http/json_body.hpp"

namespace vorn::bridge {
namespace {

namespace bj = boost::json;

HttpResponse request_capture(GameDebugState& debug) {
  // false means a capture is already in flight; the answer is still 200, with status "pending".
  const bool started = debug.trigger_screenshot();
  bj::object body;
  body["message"] = started ? "Screenshot requested via vorn-debug" : "A previous screenshot is still in flight";
  body["pending"] = debug.is_pending();
  body["status"] = started ? "ok" : "pending";
  return typed_response(200, "application/json", json_body(body));
}

HttpResponse latest_image(GameDebugState& debug) {
  if (const auto png = debug.get_latest_png()) return typed_response(200, "image/png", *png);
  // 503 only while a capture runs and no image exists yet; otherwise 404 with the last error, or a
  // hint to POST first.
  if (debug.is_pending()) {
    bj::object body;
    body["message"] = "Screenshot in flight — retry in a moment";
    body["status"] = "pending";
    return typed_response(503, "application/json", json_body(body));
  }
  bj::object body;
  body["error"] = debug.last_error().value_or(
      "No game screenshot available. POST /api/screenshot/game first, then GET.");
  body["status"] = "error";
  return typed_response(404, "application/json", json_body(body));
}

}  // namespace

HttpResponse handle_screenshot_route(std::string_view method, GameDebugState& debug) {
  // Any method other than POST is served as a GET.
  return method == "POST" ? request_capture(debug) : latest_image(debug);
}

}  // namespace vorn::bridge
