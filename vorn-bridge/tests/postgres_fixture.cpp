// The PostgreSQL server that a ctest run shares among its tests (fixture "postgres"):
//
//   vorn_postgres_fixture start STATE   starts one and describes it in STATE
//   vorn_postgres_fixture stop STATE    stops it and removes its folder
//
// Without the postgresql package, start says so and succeeds: the tests then skip.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "postgres_server.hpp"

namespace {

namespace fs = std::filesystem;
using vorn::testing::PostgresServer;

// A server left by a run that was interrupted goes first.
void stop_described(const fs::path& state) {
  if (!fs::exists(state)) return;
  auto left = PostgresServer::adopt(state);
  fs::remove(state);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string_view(argv[1]) != "start" && std::string_view(argv[1]) != "stop")) {
    std::fputs("usage: vorn_postgres_fixture start|stop STATE\n", stderr);
    return 2;
  }
  const fs::path state = argv[2];
  try {
    if (std::string_view(argv[1]) == "stop") {
      stop_described(state);
      return 0;
    }
    stop_described(state);
    if (!vorn::testing::postgres_binaries()) {
      std::puts(vorn::testing::postgres_missing);
      return 0;
    }
    auto server = PostgresServer::start();
    server->save(state);
    std::printf("PostgreSQL test server on 127.0.0.1:%u\n", server->port());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorn_postgres_fixture %s: %s\n", argv[1], error.what());
    return 1;
  }
}
