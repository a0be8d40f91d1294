/*
 * Turns arbitrary UTF-8 text into a valid Rust identifier, and hands out names that are unique
 * within a set. rust_identifier walks the code points, keeps those with the XID_Continue property,
 * replaces all others with an underscore and adds a leading underscore when the first code point
 * cannot start an identifier. It then settles keywords: crate, self, super and Self get a trailing
 * underscore, and other keywords get the r# prefix. UniqueNames::take appends _2, _3 and so on
 * until it finds a name not yet taken, then records it.
 */
#include "rust_ident.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <iterator>

#include <vorn/base/utf8.hpp>

namespace vorn::codegen {
namespace {

// Strict and reserved keywords of every edition, 2018's async/await/dyn/try and 2024's gen. Weak
// keywords (union, macro_rules, safe, raw) are ordinary identifiers where names are written.
constexpr std::string_view keywords[] = {
    "Self",    "abstract", "as",     "async",   "await",  "become",  "box",     "break",  "const",
    "continue", "crate",   "do",     "dyn",     "else",   "enum",    "extern",  "false",  "final",
    "fn",      "for",      "gen",    "if",      "impl",   "in",      "let",     "loop",   "macro",
    "match",   "mod",      "move",   "mut",     "override", "priv",  "pub",     "ref",    "return",
    "self",    "static",   "struct", "super",   "trait",  "true",    "try",     "type",   "typeof",
    "unsafe",  "unsized",  "use",    "virtual", "where",  "while",   "yield",
};

// Keywords that r#… cannot escape.
constexpr std::string_view unraw_keywords[] = {"crate", "self", "super", "Self"};

// The underscore is allowed explicitly because it lacks the XID_Start property.
bool starts_identifier(char32_t c) {
  return c == U'_' || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_START);
}

bool continues_identifier(char32_t c) {
  return c == U'_' || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_CONTINUE);
}

}  // namespace

bool is_rust_keyword(std::string_view word) { return std::ranges::find(keywords, word) != std::end(keywords); }

std::string rust_identifier(std::string_view text, std::string_view fallback) {
  std::string out;
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t c = base::utf8::next_code_point(text, pos);
    // Examples: "3d" becomes "_3d", and "a-b" becomes "a_b".
    if (first && !starts_identifier(c)) out += '_';
    first = false;
    if (continues_identifier(c)) {
      out.append(text.substr(start, pos - start));
    } else {
      out += '_';
    }
  }
  // Empty text, or text that reduces to a single underscore such as "_" itself, yields the
  // fallback.
  if (out.empty() || out == "_") return std::string(fallback);
  if (std::ranges::find(unraw_keywords, out) != std::end(unraw_keywords)) return out + "_";
  if (is_rust_keyword(out)) return "r#" + out;
  return out;
}

std::string UniqueNames::take(std::string name) {
  std::string candidate = name;
  // Example: if "x" and "x_2" are both taken, "x_3" is returned; the suffix is added to the
  // original name, not to the previous candidate.
  for (int n = 2; taken_.contains(candidate); ++n) candidate = name + "_" + std::to_string(n);
  taken_.insert(candidate);
  return candidate;
}

}  // namespace vorn::codegen
