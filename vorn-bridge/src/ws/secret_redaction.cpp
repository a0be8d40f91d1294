#include "ws/secret_redaction.hpp"

#include <array>

namespace vorn::bridge {
namespace {

constexpr std::array<std::string_view, 2> secret_members = {"\"keystore_password\"",
                                                            "\"key_password\""};

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skip_spaces(std::string_view text, std::size_t i) {
  while (i < text.size() && is_json_space(text[i])) ++i;
  return i;
}

// End of the string literal whose opening quote is at `open` (the closing quote's
// index, or the text's size when it is cut off).
std::size_t string_end(std::string_view text, std::size_t open) {
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i;
    }
  }
  return text.size();
}

}  // namespace

std::string redact_secrets(std::string_view text) {
  std::string redacted(text);
  for (const auto member : secret_members) {
    for (auto at = redacted.find(member); at != std::string::npos;
         at = redacted.find(member, at + 1)) {
      auto i = skip_spaces(redacted, at + member.size());
      if (i >= redacted.size() || redacted[i] != ':') continue;
      i = skip_spaces(redacted, i + 1);
      if (i >= redacted.size() || redacted[i] != '"') continue;
      const auto end = string_end(redacted, i);
      redacted.replace(i + 1, end - i - 1, "***");
    }
  }
  return redacted;
}

}  // namespace vorn::bridge
