/*
 * Turns stored values into short display texts and HTML fragments for the admin pages. The
 * functions that return HTML escape every database value with escape_html. format_location,
 * format_duration_s and detect_platform_label return plain text that the caller must escape.
 */
#include "telemetry/page_format.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include <fmt/format.h>

#include <vorn/base/utf8.hpp>

#include "telemetry/html.hpp"

namespace vorn::bridge {
namespace {

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  // Each byte goes through unsigned char, so bytes above 127 reach tolower as valid arguments.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::string format_location(std::string_view city, std::string_view region, std::string_view country) {
  std::string joined;
  for (const auto part : {city, region, country}) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += part;
  }
  // City "", region "", country "C" gives "C"; all three empty gives "?".
  return joined.empty() ? "?" : joined;
}

std::string format_duration_s(std::int64_t seconds) {
  // Worked values: 0 gives "—", 45 gives "45s", 125 gives "2m05s", and 3725 gives "1h02m".
  if (seconds <= 0) return "—";
  if (seconds >= 3600) return fmt::format("{}h{:02}m", seconds / 3600, seconds % 3600 / 60);
  if (seconds >= 60) return fmt::format("{}m{:02}s", seconds / 60, seconds % 60);
  return fmt::format("{}s", seconds);
}

// The browser text is checked first, so an Android or iOS browser decides the label whatever the
// OS says. Otherwise the OS decides, with " (web)" added when platform is "web" in any letter
// case. Example: platform "Web" with os "Windows 10" gives "Windows (web)". An unmatched OS gives
// the raw platform, or "?" when that is empty.
std::string detect_platform_label(std::string_view platform, std::string_view browser, std::string_view os) {
  const auto browser_lower = ascii_lower(browser);
  if (contains(browser_lower, "android")) return "Android (web)";
  if (contains(browser_lower, "iphone") || contains(browser_lower, "ipad") || contains(browser_lower, "ios ") ||
      contains(browser_lower, "ipod")) {
    return "iOS (web)";
  }
  const std::string suffix = ascii_lower(platform) == "web" ? " (web)" : "";
  const auto os_lower = ascii_lower(os);
  // "darwin" contains "win": the Apple names are tested first.
  if (contains(os_lower, "mac") || contains(os_lower, "darwin")) return "macOS" + suffix;
  if (contains(os_lower, "win")) return "Windows" + suffix;
  if (contains(os_lower, "linux")) return "Linux" + suffix;
  return platform.empty() ? "?" : std::string(platform);
}

// Any category other than "bug" or "feature", an empty one included, is grey.
std::string_view category_colour(std::string_view category) {
  if (category == "bug") return "#e74c3c";
  if (category == "feature") return "#3498db";
  return "#95a5a6";
}

std::string_view short_uuid(std::string_view uuid) { return base::utf8::prefix(uuid, 8); }

std::string_view short_timestamp(std::string_view timestamp) { return base::utf8::prefix(timestamp, 16); }

std::string machine_link(std::string_view uuid, std::string_view href_prefix) {
  const auto escaped = escape_html(uuid);
  // The full escaped UUID goes into the link target and its title. The visible text is its first
  // eight bytes followed by an ellipsis.
  return fmt::format("<a href=\"{}{}\" title=\"{}\">{}…</a>", href_prefix, escaped, escaped,
                     escape_html(short_uuid(uuid)));
}

std::string contact_cell(std::string_view email) {
  if (email.empty()) return "—";
  const auto escaped = escape_html(email);
  // The escaped address serves both as the mailto target and as the link text.
  return fmt::format("<a href=\"mailto:{}\">{}</a>", escaped, escaped);
}

std::string text_or_dash(std::string_view text) { return text.empty() ? "—" : escape_html(text); }

std::string ram_cell(std::int64_t ram_mb, std::int64_t ram_gb) {
  // The MiB value wins when it is set: 16384 MiB gives "16.0 GB". With no MiB, 16 GiB gives "≥16
  // GB". When neither is at least 1, the result is "?".
  if (ram_mb >= 1) return fmt::format("{:.1f} GB", static_cast<double>(ram_mb) / 1024.0);
  if (ram_gb >= 1) return fmt::format("≥{} GB", ram_gb);
  return "?";
}

}  // namespace vorn::bridge
