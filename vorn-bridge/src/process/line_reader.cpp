#include "line_reader.hpp"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace vorn::bridge {
namespace {

constexpr std::size_t chunk_bytes = 8192;

std::string_view without_line_end(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// Length of the valid UTF-8 sequence at `i`, or the negated length of the maximal
// invalid subpart to replace (at least 1).
int sequence_length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return -1;
  }
  for (int k = 1; k < length; ++k) {
    if (i + static_cast<std::size_t>(k) >= text.size()) return -k;
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    const unsigned char min = k == 1 ? low : 0x80;
    const unsigned char max = k == 1 ? high : 0xBF;
    if (next < min || next > max) return -k;
  }
  return length;
}

}  // namespace

std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
  const int length = sequence_length(text, i);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const int length = sequence_length(text, i);
    if (length < 0) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string to_utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const int length = sequence_length(bytes, i);
    if (length > 0) {
      text.append(bytes.substr(i, static_cast<std::size_t>(length)));
      i += static_cast<std::size_t>(length);
    } else {
      text.append("\xEF\xBF\xBD");
      i += static_cast<std::size_t>(-length);
    }
  }
  return text;
}

void read_lines(int fd, const std::function<bool(std::string_view line)>& on_line) {
  std::string pending;
  char chunk[chunk_bytes];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const std::size_t scan_from = pending.size();
    pending.append(chunk, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (auto end = pending.find('\n', scan_from); end != std::string::npos;
         end = pending.find('\n', start)) {
      if (!on_line(without_line_end(std::string_view(pending).substr(start, end - start)))) return;
      start = end + 1;
    }
    pending.erase(0, start);
  }
  if (!pending.empty()) on_line(pending);  // no line feed: nothing to strip
}

}  // namespace vorn::bridge
