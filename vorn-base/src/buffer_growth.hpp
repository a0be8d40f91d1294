// Growing a read buffer in place: the reads of file_io and regular_file fill the new room
// directly, so that a whole file is never copied from one buffer to another.
#pragma once

#include <cstdint>
#include <string>

#include "vorn/base/file_io.hpp"

namespace vorn::base::detail {

// Grows `out` by `room` bytes, of which `fill(data)` writes the first ones and says how many;
// a string's new bytes are not zeroed first (large files would pay for it).
template <class Fill>
void grow(std::string& out, std::size_t room, Fill fill) {
  const std::size_t used = out.size();
  out.resize_and_overwrite(used + room, [&](char* data, std::size_t) { return used + fill(data + used); });
}

template <class Fill>
void grow(ByteVector& out, std::size_t room, Fill fill) {
  const std::size_t used = out.size();
  out.resize(used + room);
  out.resize(used + fill(reinterpret_cast<char*>(out.data() + used)));
}

inline void append(std::string& out, const char* bytes, std::size_t size) { out.append(bytes, size); }
inline void append(ByteVector& out, const char* bytes, std::size_t size) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes);
  out.insert(out.end(), first, first + size);
}

}  // namespace vorn::base::detail
