// Identifiers of the generated Rust code made from the user's text (state names, bound HUD
// values, animation names, the crate name): always valid, and unique where they share a scope.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace vorn::codegen {

// A keyword of any Rust edition, reserved words included: it cannot be a plain identifier.
bool is_rust_keyword(std::string_view word);

// `text` as a Rust identifier: every character that cannot continue one becomes an underscore, a
// first character that cannot start one gets an underscore before it, a keyword is written raw
// (r#match), and the four keywords that cannot be raw get a trailing underscore. Empty text and a
// lone underscore give `fallback`. A text that already is an identifier comes back unchanged.
std::string rust_identifier(std::string_view text, std::string_view fallback);

// Names handed out in one scope: a name already taken gets _2, _3, … until it is free.
class UniqueNames {
 public:
  std::string take(std::string name);

 private:
  std::set<std::string, std::less<>> taken_;
};

}  // namespace vorn::codegen
