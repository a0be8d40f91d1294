// Request texts are shown in the log when they cannot be parsed; the signing
// passwords they may carry must not be.
#pragma once

#include <string>
#include <string_view>

namespace vorn::bridge {

// The text with the string values of "keystore_password" and "key_password"
// members replaced by "***" (a value cut off at the end of the text included).
std::string redact_secrets(std::string_view text);

}  // namespace vorn::bridge
