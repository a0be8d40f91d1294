// Recognises an editor's ApiResult frame among incoming text frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "api/proxy.hpp"

namespace vorn::bridge {

struct ApiResultFrame {
  std::uint64_t request_id = 0;
  ApiResultData data;
};

// Nothing unless `text` is a valid ApiResult; its body is decoded leniently.
std::optional<ApiResultFrame> try_parse_api_result(std::string_view text);

}  // namespace vorn::bridge
