#include "api/result.hpp"

#include <vorn/motor/base64.hpp>

namespace vorn::bridge {

std::optional<ApiResultFrame> try_parse_api_result(std::string_view text) {
  // Cheap test first: almost every frame is a request. The type name can only be
  // missing from the raw text of an ApiResult when it is written with escapes.
  if (text.find("ApiResult") == std::string_view::npos &&
      text.find('\\') == std::string_view::npos) {
    return std::nullopt;
  }
  auto parsed = motor::parse_bridge_response(text);
  if (!parsed) return std::nullopt;
  auto* result = std::get_if<motor::response::ApiResult>(&*parsed);
  if (result == nullptr) return std::nullopt;
  return ApiResultFrame{
      result->request_id,
      ApiResultData{result->status, std::move(result->content_type),
                    motor::decode_base64_lenient(result->body_base64)}};
}

}  // namespace vorn::bridge
