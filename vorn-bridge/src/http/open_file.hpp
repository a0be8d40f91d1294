// A large file answered straight from its descriptor: the kernel copies it to the socket,
// so it never passes through our memory.
#pragma once

#include <cstdint>
#include <utility>

#include <vorn/base/fd.hpp>

namespace vorn::bridge {

class OpenFile {
 public:
  OpenFile(base::UniqueFd fd, std::uint64_t size) : fd_(std::move(fd)), size_(size) {}

  int fd() const { return fd_.get(); }
  std::uint64_t size() const { return size_; }  // as it was when opened: the Content-Length

 private:
  base::UniqueFd fd_;
  std::uint64_t size_;
};

enum class SendProgress { done, socket_full, failed };

// Sends the file from `offset` to its announced size on a non-blocking socket, as far as
// the socket takes it; `offset` advances. A file that has shrunk meanwhile fails.
// Blocking (the file may have to be read from disk).
SendProgress send_file_part(int socket_fd, const OpenFile& file, std::uint64_t& offset);

}  // namespace vorn::bridge
