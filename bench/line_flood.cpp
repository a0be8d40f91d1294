// A stand-in for a chatty compiler: prints COUNT short lines on standard output and
// COUNT on standard error, alternating. "line" mode writes each line as it is made
// (as a compiler streaming its diagnostics does); "block" mode fills 64 KiB buffers.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class Stream {
 public:
  Stream(int fd, bool buffered) : fd_(fd), buffered_(buffered) { pending_.reserve(65536); }
  bool line(std::string_view text) {
    pending_.append(text);
    if (!buffered_ || pending_.size() >= 65000) return flush();
    return true;
  }
  bool flush() {
    const bool ok = write_all(fd_, pending_);
    pending_.clear();
    return ok;
  }

 private:
  int fd_;
  bool buffered_;
  std::string pending_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: line_flood COUNT [line|block]\n");
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  const bool buffered = argc > 2 && std::strcmp(argv[2], "block") == 0;
  Stream out(1, buffered);
  Stream err(2, buffered);
  char text[64];
  for (long i = 0; i < count; ++i) {
    const int length = std::snprintf(text, sizeof text, "   Compiling crate-%07ld v0.1.0\n", i);
    const std::string_view line(text, static_cast<std::size_t>(length));
    if (!out.line(line) || !err.line(line)) return 1;
  }
  return out.flush() && err.flush() ? 0 : 1;
}
