/*
 * Starts the bridge: parses the command line, which can instead end at once with a status or
 * branch off to a telemetry copy, checks that both listening ports can be bound, then builds the
 * shared pools, proxy, telemetry database and machine identity. Two server coroutines, WebSocket
 * and HTTP, are spawned on one io_context that one thread per available CPU runs. Each reports
 * through record_outcome into one shared FirstOutcome, and the main thread blocks until the first
 * of them ends. The log is then flushed and the process leaves with _exit, with status 1 when that
 * server failed.
 */
#include "app/startup.hpp"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

#include <vorn/motor/bridge_protocol.hpp>

#include "app/cli.hpp"
#include "app/log.hpp"
#include "app/work_pools.hpp"
#include "host/machine_uuid.hpp"
#include "host/port_check.hpp"
#include "host/public_ip.hpp"
#include "http/server.hpp"
#include "telemetry/copy_to_postgres.hpp"
#include "telemetry/db.hpp"
#include "ws/server.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;

constexpr const char* default_web_dir = "vorn-editor-web/web";

// The outcome of whichever server task ends first.
class FirstOutcome {
 public:
  // Only the first call counts; a later call, from the server that ends second, returns without
  // touching the stored error.
  void set(std::optional<std::string> error) {
    const std::lock_guard lock(mutex_);
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    ready_.notify_all();
  }
  std::optional<std::string> wait() {
    std::unique_lock lock(mutex_);
    // The predicate covers both spurious wake-ups and a set that happened before wait was called.
    ready_.wait(lock, [&] { return done_; });
    return error_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  bool done_ = false;
  std::optional<std::string> error_;
};

auto record_outcome(std::shared_ptr<FirstOutcome> outcome) {
  // This is the completion handler co_spawn calls. A null exception_ptr means the task returned
  // normally; that is stored as no error, and main then exits with status 0.
  return [outcome](std::exception_ptr failure) {
    if (!failure) return outcome->set(std::nullopt);
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      outcome->set(error.what());
    } catch (...) {
      // An exception not derived from std::exception carries no message, so a fixed one is stored.
      outcome->set("server task failed");
    }
  };
}

// One worker per CPU this process may run on (its affinity mask, as `taskset` or a
// container sets it), not per CPU of the machine.
unsigned available_cpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Pid 0 reads the calling thread's mask. On failure or a zero count it falls back to
  // hardware_concurrency, which may itself return 0, hence the max with 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// Many editor tabs, tools and benchmarks may hold connections at once.
void raise_open_file_limit() {
  rlimit limit{};
  // Only the soft limit is raised, up to the hard one; if setrlimit fails it is ignored and the
  // old limit stays.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

int run_bridge(int argc, const char* const* argv) {
  auto parsed = parse_cli(argc, argv);
  // parse_cli yields one of three alternatives: an exit status, a telemetry copy job, or the
  // settings for running the bridge.
  if (auto* exit = std::get_if<CliExit>(&parsed)) return exit->status;
  if (auto* copy = std::get_if<TelemetryCopyCli>(&parsed)) {
    return run_telemetry_copy(copy->sqlite_file, copy->postgres_uri, copy->replace);
  }
  const Cli cli = std::get<Cli>(std::move(parsed));

  // Bind address and port are joined and parsed back into one endpoint. A parse error ends with
  // status 1 before the log writer starts or any port is probed.
  const auto ws_address = parse_socket_address(fmt::format("{}:{}", cli.bind, cli.port));
  if (!ws_address) {
    err("Error: {}", ws_address.error());
    return 1;
  }
  const auto http_address = parse_socket_address(fmt::format("{}:{}", cli.bind, cli.http_port));
  if (!http_address) {
    err("Error: {}", http_address.error());
    return 1;
  }
  const std::string web_dir = cli.web_dir.value_or(default_web_dir);
  // Threads that log no longer wait for the console.
  start_log_writer();

  out("=== vorn-bridge v{} (protocol v{}) ===", motor::bridge_version, motor::protocol_version);
  // Each check ends the process itself when its port cannot be bound, so reaching the next line
  // means both ports were free.
  ensure_port_free(*ws_address, "WebSocket", cli);
  ensure_port_free(*http_address, "HTTP", cli);

  // Writes to a vanished peer or child must fail as errors, not kill the bridge.
  std::signal(SIGPIPE, SIG_IGN);
  raise_open_file_limit();
  init_http_client();

  const auto threads = available_cpus();
  // The concurrency hint matches the number of threads that will call run below.
  asio::io_context io(static_cast<int>(threads));
  WorkPools pools(threads);

  const AccessPolicy policy{cli.bind, cli.allow_origins, cli.dangerously_allow_remote};
  auto proxy = std::make_shared<ApiProxy>();
  auto db = open_telemetry_db(cli.telemetry_db);
  auto machine_uuid = get_or_create_machine_uuid();
  out("{}", telemetry_db_banner(cli.telemetry_db));
  out("Machine UUID: {}", machine_uuid);

  auto outcome = std::make_shared<FirstOutcome>();
  auto ws_context = std::make_shared<WsServerContext>(WsServerContext{proxy, policy, &pools});
  // Runs on an io thread when the WebSocket server ends; whichever of the two servers reaches the
  // shared outcome first decides the exit.
  asio::co_spawn(io, run_ws_server(*ws_address, ws_context), record_outcome(outcome));

  if (cli.dangerously_allow_remote) {
    err("⚠️  --dangerously-allow-remote enabled: any machine that can reach");
    err("⚠️  this port can read/write files and launch processes.");
  }
  auto telemetry = make_telemetry_context(db, machine_uuid, pools, telemetry_settings_from_env());
  auto http_context = std::make_shared<HttpServerContext>(HttpServerContext{
      web_dir, proxy, std::make_shared<GameProcess>(), std::make_shared<GameDebugState>(io.get_executor()),
      std::move(telemetry), policy, &pools, public_ip_urls_from_env(), http_idle_limit_from_env()});
  asio::co_spawn(io, serve_static(*http_address, http_context), record_outcome(outcome));
  out("Open http://{} in your browser", to_string(*http_address));

  std::vector<std::thread> workers;
  // The servers are spawned first, so each worker finds work waiting and does not return from run
  // at once.
  for (unsigned i = 0; i < threads; ++i) workers.emplace_back([&io] { io.run(); });

  // Blocks the main thread; the workers are never joined.
  const auto error = outcome->wait();
  // The other server, connections, jobs and children are abandoned as they are.
  if (error) {
    err("Error: {}", *error);
    // _exit skips destructors and atexit handlers, so pending log lines are written by hand first
    // or they would be lost.
    flush_log();
    ::_exit(1);
  }
  flush_log();
  ::_exit(0);
}

}  // namespace vorn::bridge
