// POST /api/screenshot/game starts a capture of the running game; GET returns the newest
// image, or says why there is none.
#pragma once

#include <string_view>

#include "http/response.hpp"
#include "play/game_debug.hpp"

namespace vorn::bridge {

// `method` is "GET" or "POST"; the answer never waits for a capture.
HttpResponse handle_screenshot_route(std::string_view method, GameDebugState& debug);

}  // namespace vorn::bridge
