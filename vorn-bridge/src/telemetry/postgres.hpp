// A thin RAII layer over libpq: a connection, its results, parameters passed apart from the
// SQL text, errors as one-line texts.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace vorn::bridge::pg {

// Parameter values in PostgreSQL's text form; nothing for NULL.
using Params = std::vector<std::optional<std::string>>;

class Result {
 public:
  Result() = default;
  explicit Result(pg_result* result) : result_(result) {}
  Result(Result&& other) noexcept;
  Result& operator=(Result&& other) noexcept;
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  ~Result();

  // The statement ran (with or without rows).
  bool ok() const;
  // The server's message on one line, or libpq's when the server was not reached.
  std::string error() const;
  // The five-character SQLSTATE of a failure ("" when there is none).
  std::string sqlstate() const;
  // "COMMIT", "ROLLBACK", "INSERT 0 1" ...
  std::string command_status() const;

  int rows() const;
  int columns() const;
  bool is_null(int row, int column) const;
  std::string_view value(int row, int column) const;
  unsigned type(int column) const;  // the column's type OID

 private:
  pg_result* result_ = nullptr;
};

class Connection {
 public:
  // Connects with the URI's settings; unless the URI says otherwise, connecting gives up after
  // 10 s, an unanswered server is noticed through TCP keep-alives, and text is UTF-8.
  static std::expected<Connection, std::string> open(const std::string& uri);

  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // One or more statements without parameters, in one round trip (the last one's result).
  Result exec(const std::string& sql);
  Result exec(const std::string& sql, const Params& params);
  // Prepared once per connection (named after its position in this connection's cache),
  // then executed with `params`.
  Result exec_prepared(const std::string& sql, const Params& params);

  // The connection is gone (the server closed it, or the network failed): throw it away.
  bool broken() const;
  enum class Transaction { idle, active, in_block, failed, unknown };
  Transaction transaction() const;
  // libpq's latest message on one line.
  std::string error() const;

 private:
  explicit Connection(pg_conn* connection) : connection_(connection) {}
  void close();
  pg_conn* connection_ = nullptr;
  std::unordered_map<std::string, std::string> prepared_;  // SQL text -> statement name
};

// The URI's connection parameters are valid (libpq's own check); the error otherwise.
std::optional<std::string> uri_problem(const std::string& uri);

// postgresql://user@host:port/database, without the password or any other setting: what
// the log may show.
std::string redacted_uri(const std::string& uri);

// SQL written with SQLite's ?1, ?2 ... parameters, with PostgreSQL's $1, $2 ... instead
// (quoted text and identifiers left alone).
std::string numbered_parameters(std::string_view sql);

// Whole text on one line: libpq ends its messages with a newline and may span several.
std::string one_line(std::string_view message);

}  // namespace vorn::bridge::pg
