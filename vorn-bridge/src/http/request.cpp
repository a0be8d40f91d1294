/*
 * Reads and parses the head of an HTTP request: HeadReader gathers bytes, either copied in by
 * append or written in place after prepare and commit, until the blank line ends the head. Free
 * functions then take the request line, single headers, the body length and the client address
 * from the head text. find_header and came_through_proxy skip the request line.
 */
#include "http/request.hpp"

#include <array>
#include <charconv>
#include <limits>

#include <vorn/base/text.hpp>
#include <vorn/base/unicode.hpp>
#include <vorn/base/utf8.hpp>


namespace vorn::bridge {
namespace {

constexpr std::string_view terminator = "\r\n\r\n";

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
  // A leading plus is accepted; empty text, a lone sign, trailing characters or a value above
  // 2^64-1 give nothing.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Header names of every line after the request line, as written before the colon.
template <class Visit>
void each_header_name(std::string_view head, Visit visit) {
  base::text::Lines lines(head);
  lines.next();  // the request line
  while (const auto line = lines.next()) {
    const auto colon = line->find(':');
    if (colon != std::string_view::npos) visit(base::text::trim(line->substr(0, colon)));
  }
}

}  // namespace

std::optional<std::size_t> find_header_end(std::string_view buffer) {
  const auto found = buffer.find(terminator);
  if (found == std::string_view::npos) return std::nullopt;
  return found;
}

HeadReader::State HeadReader::append(std::string_view bytes) {
  if (end_) return State::complete;
  const std::size_t start = used_;
  // Resizing to used_ first drops any prepared but uncommitted space, so appended bytes follow the
  // committed ones directly.
  buffer_.resize(used_);
  buffer_.append(bytes);
  used_ = buffer_.size();
  return scan_from(start);
}

std::span<char> HeadReader::prepare() {
  buffer_.resize(used_ + http_read_chunk);
  return std::span(buffer_.data() + used_, http_read_chunk);
}

HeadReader::State HeadReader::commit(std::size_t bytes) {
  if (end_) return State::complete;
  const std::size_t start = used_;
  // The count is clamped to the prepared space, so a larger report cannot move used_ past the
  // buffer.
  used_ += std::min(bytes, buffer_.size() - used_);
  buffer_.resize(used_);
  return scan_from(start);
}

HeadReader::State HeadReader::scan_from(std::size_t start) {
  // Only the new bytes and the three before them can complete the terminator.
  const std::size_t from = start < 3 ? 0 : start - 3;
  if (const auto found = find_header_end(std::string_view(buffer_).substr(from))) {
    // A previous chunk ending in "\r\n\r" followed by a new one starting with "\n" is found by
    // scanning from three bytes back; end_ is the terminator's offset from the start of the
    // buffer, where the head stops.
    end_ = from + *found;
    return State::complete;
  }
  // The size limit is checked only when no terminator was found, so a head completed in the same
  // chunk is accepted even past the limit.
  return used_ > max_head_bytes ? State::too_large : State::incomplete;
}

HttpHead parse_head(std::string_view head_bytes) {
  // Method and path default to GET and / when the request line has fewer tokens.
  HttpHead head{base::utf8::to_lossy(head_bytes), "GET", "/"};
  const auto first_line = base::text::Lines(head.text).next().value_or(std::string_view{});
  const auto tokens = base::unicode::split_white_space(first_line);
  if (!tokens.empty()) head.method = tokens[0];
  if (tokens.size() >= 2) head.path = tokens[1];
  return head;
}

std::optional<std::uint64_t> parse_content_length(std::string_view head_text) {
  for (base::text::Lines lines(head_text); const auto line = lines.next();) {
    // Only these two spellings are matched; the value after the 15-character name is trimmed and
    // parsed.
    if (!line->starts_with("Content-Length:") && !line->starts_with("content-length:")) continue;
    return parse_unsigned(base::unicode::trim_white_space(line->substr(15)));  // the first such line decides
  }
  return std::nullopt;
}

std::uint64_t expected_body_length(std::string_view head_text) {
  return std::min(parse_content_length(head_text).value_or(0), max_body_bytes);
}

std::optional<std::string_view> find_header(std::string_view head_text, std::string_view name) {
  base::text::Lines lines(head_text);
  lines.next();  // the request line
  while (const auto line = lines.next()) {
    const auto colon = line->find(':');
    // The colon must sit right after the name: "Host: a:80" matches the name "host" (colon at 4)
    // and yields "a:80".
    if (colon != name.size() || !base::text::istarts_with(*line, name)) continue;
    return base::unicode::trim_white_space(line->substr(colon + 1));
  }
  return std::nullopt;
}

bool came_through_proxy(std::string_view head_text) {
  constexpr std::array<std::string_view, 3> forwarding = {"x-forwarded-for", "forwarded", "x-real-ip"};
  bool found = false;
  each_header_name(head_text, [&](std::string_view name) {
    // Presence of the header alone counts, whatever its value.
    for (const auto header : forwarding) found = found || base::text::iequals(name, header);
  });
  return found;
}

std::string client_address(std::string_view head_text, std::string_view peer_text) {
  if (!is_unmapped_loopback_text(peer_text)) return std::string(peer_text);
  for (base::text::Lines lines(head_text); const auto line = lines.next();) {
    if (!base::text::istarts_with(*line, "x-forwarded-for:")) continue;
    const auto value = line->substr(line->find(':') + 1);
    return std::string(base::unicode::trim_white_space(value.substr(0, value.find(','))));
  }
  return std::string(peer_text);
}

bool is_unmapped_loopback_text(std::string_view address_text) {
  return address_text == "::1" || address_text == "localhost" ||
         (address_text.size() >= 4 && address_text.starts_with("127."));
}

}  // namespace vorn::bridge
