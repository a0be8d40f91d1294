/*
 * Reads and parses HTTP request heads. HeadReader collects bytes until the blank line that ends
 * the head, or until the head exceeds max_head_bytes. parse_head then takes the method and path
 * from the first line, and the other helpers scan header lines for Content-Length, a named header
 * or X-Forwarded-For. Every scan goes through for_each_line, which stops at the first line its
 * visitor accepts, so the first matching header decides. HeadReader takes bytes in two ways:
 * append copies bytes the caller already holds, while prepare followed by commit lets the caller
 * read straight into the reader's own buffer.
 */
#include "http_request.hpp"

#include <charconv>
#include <limits>
#include <utility>

#include "process/line_reader.hpp"
#include "unicode_space.hpp"

namespace vorn::bridge {
namespace {

constexpr std::string_view terminator = "\r\n\r\n";

// Calls `visit` with each line (split at LF, a CR before it dropped) until it returns true.
template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
  // An empty text visits no line at all; text without a final LF still visits its last piece, with
  // any CR kept.
  while (!text.empty()) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    if (visit(line)) return;
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

// `lower_prefix` must already be lower case, since only `text` is folded; callers pass "origin",
// "host" and "x-forwarded-for:".
bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view lower_prefix) {
  if (text.size() < lower_prefix.size()) return false;
  for (std::size_t i = 0; i < lower_prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower_prefix[i]) return false;
  }
  return true;
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
  // std::from_chars takes no sign, so a leading '+' is stripped here; a '-' still fails. The whole
  // text must be digits: "+42" gives 42 and "4x" gives nothing, as does a value past 64 bits
  // (result_out_of_range).
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::size_t> find_header_end(std::string_view buffer) {
  const auto found = buffer.find(terminator);
  if (found == std::string_view::npos) return std::nullopt;
  return found;
}

HeadReader::State HeadReader::append(std::string_view bytes) {
  // Once the terminator is found, further bytes are neither kept nor scanned.
  if (end_) return State::complete;
  const std::size_t start = used_;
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
  // Without a prior prepare, buffer_.size() equals used_, so nothing is added.
  used_ += std::min(bytes, buffer_.size() - used_);
  buffer_.resize(used_);
  return scan_from(start);
}

HeadReader::State HeadReader::scan_from(std::size_t start) {
  // Only the new bytes and the three before them can complete the terminator.
  const std::size_t from = start < 3 ? 0 : start - 3;
  if (const auto found = find_header_end(std::string_view(buffer_).substr(from))) {
    end_ = from + *found;
    return State::complete;
  }
  return used_ > max_head_bytes ? State::too_large : State::incomplete;
}

HttpHead parse_head(std::string_view head_bytes) {
  // A request line with no tokens keeps the defaults "GET" and "/".
  HttpHead head{to_utf8_lossy(head_bytes), "GET", "/"};
  std::string_view first_line;
  for_each_line(head.text, [&](std::string_view line) {
    first_line = line;
    return true;
  });
  const auto tokens = split_unicode_space(first_line);
  if (!tokens.empty()) head.method = tokens[0];
  if (tokens.size() >= 2) head.path = tokens[1];
  return head;
}

std::optional<std::uint64_t> parse_content_length(std::string_view head_text) {
  std::optional<std::uint64_t> length;
  for_each_line(head_text, [&](std::string_view line) {
    // Only these two spellings match; the 15 characters of "Content-Length:" are skipped.
    if (!line.starts_with("Content-Length:") && !line.starts_with("content-length:")) return false;
    length = parse_unsigned(trim_unicode_space(line.substr(15)));
    return true;  // the first such line decides, valid or not
  });
  return length;
}

std::uint64_t expected_body_length(std::string_view head_text) {
  // A missing or unparsable length reads no body; any length is capped at max_body_bytes.
  return std::min(parse_content_length(head_text).value_or(0), max_body_bytes);
}

std::optional<std::string_view> find_header(std::string_view head_text, std::string_view name) {
  std::optional<std::string_view> value;
  bool request_line = true;
  for_each_line(head_text, [&](std::string_view line) {
    // The request line is skipped, so it is never taken for a header.
    if (std::exchange(request_line, false)) return false;
    const auto colon = line.find(':');
    // The colon must sit right after the name, so "Hostname:" or "Host :" do not match "host".
    if (colon != name.size() || !starts_with_ignoring_ascii_case(line, name)) return false;
    value = trim_unicode_space(line.substr(colon + 1));
    return true;
  });
  return value;
}

std::string client_address(std::string_view head_text, std::string_view peer_text) {
  // X-Forwarded-For is used only when the peer is local; otherwise the peer address is the answer.
  if (!is_loopback(peer_text)) return std::string(peer_text);
  std::optional<std::string_view> forwarded;
  for_each_line(head_text, [&](std::string_view line) {
    if (!starts_with_ignoring_ascii_case(line, "x-forwarded-for:")) return false;
    auto value = line.substr(line.find(':') + 1);
    forwarded = trim_unicode_space(value.substr(0, value.find(',')));
    return true;
  });
  return std::string(forwarded.value_or(peer_text));
}

bool is_loopback(std::string_view address_text) {
  // A textual check: any address starting with "127." counts, and no name is resolved.
  return address_text == "::1" || address_text == "localhost" ||
         (address_text.size() >= 4 && address_text.starts_with("127."));
}

}  // namespace vorn::bridge
