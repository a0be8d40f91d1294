// How the administrator's pages show stored values. Every function returns HTML: values
// from the database are escaped here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn::bridge {

// Non-empty ones of city, region, country joined with ", "; "?" when none (plain text).
std::string format_location(std::string_view city, std::string_view region, std::string_view country);
// "—", "{}h{:02}m", "{}m{:02}s" or "{}s".
std::string format_duration_s(std::int64_t seconds);
// One label from the platform, browser and OS texts a machine reported (plain text).
std::string detect_platform_label(std::string_view platform, std::string_view browser, std::string_view os);
std::string_view category_colour(std::string_view category);

// First 8 bytes (never splitting a character) and first 16 bytes of a timestamp.
std::string_view short_uuid(std::string_view uuid);
std::string_view short_timestamp(std::string_view timestamp);

// HTML fragments.
std::string machine_link(std::string_view uuid, std::string_view href_prefix = "machine/");
std::string contact_cell(std::string_view email);
// The escaped text, or "—" when it is empty.
std::string text_or_dash(std::string_view text);
// "{:.1} GB" of the MiB, else "≥{} GB" of the GiB, else "?".
std::string ram_cell(std::int64_t ram_mb, std::int64_t ram_gb);

}  // namespace vorn::bridge
