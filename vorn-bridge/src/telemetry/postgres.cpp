/*
 * Wraps libpq in move-only owners for a server connection and its results, turning every failure
 * into a one-line text. Connection::open puts fixed defaults ahead of the caller's URI, so any
 * setting the URI carries replaces them. exec_prepared caches one server-side prepared statement
 * per distinct SQL text on each connection, and the cache is emptied whenever the connection is
 * finished or moved from. The free functions check and redact URIs without connecting, and rewrite
 * SQLite-style numbered parameters for PostgreSQL.
 */
#include "telemetry/postgres.hpp"

#include <libpq-fe.h>

#include <array>
#include <memory>
#include <utility>

namespace vorn::bridge::pg {
namespace {

// Settings the URI may override: they come before it in the parameter list.
constexpr std::array<std::pair<const char*, const char*>, 8> connection_defaults = {{
    {"connect_timeout", "10"},
    {"application_name", "vorn-bridge"},
    {"client_encoding", "UTF8"},
    {"keepalives", "1"},
    {"keepalives_idle", "30"},
    {"keepalives_interval", "10"},
    {"keepalives_count", "3"},
    // Data the server never acknowledges (a host that vanished) ends the connection.
    {"tcp_user_timeout", "30000"},
}};

// libpq prints notices ("relation already exists, skipping") on standard error by default.
void ignore_notice(void*, const char*) {}

// The pointers point into the strings held by `params`, so `params` must outlive the call that
// uses them; a missing value becomes a null pointer, which libpq sends as SQL NULL.
std::vector<const char*> raw_values(const Params& params) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& param : params) values.push_back(param ? param->c_str() : nullptr);
  return values;
}

}  // namespace

// A run of newlines, carriage returns and tabs collapses into one space, and runs at the start or
// end are dropped; ordinary spaces are kept. Example: "ERROR:\n\tx\n" gives "ERROR: x".
std::string one_line(std::string_view message) {
  std::string line;
  bool space = false;
  for (const char c : message) {
    if (c == '\n' || c == '\r' || c == '\t') {
      space = !line.empty();
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += c;
  }
  return line;
}

Result::Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

// The old result is freed before the other's is taken; the moved-from object ends up null, and its
// destructor then passes null to PQclear.
Result& Result::operator=(Result&& other) noexcept {
  if (this != &other) {
    PQclear(result_);
    result_ = std::exchange(other.result_, nullptr);
  }
  return *this;
}

Result::~Result() { PQclear(result_); }

bool Result::ok() const {
  const auto status = PQresultStatus(result_);
  return result_ != nullptr && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
}

// Falls back in order: the server's primary message, then libpq's whole message flattened, then
// the bare status name. A null result is reported as "out of memory" because libpq returns no
// result when it cannot allocate one.
std::string Result::error() const {
  if (result_ == nullptr) return "out of memory";
  if (const char* primary = PQresultErrorField(result_, PG_DIAG_MESSAGE_PRIMARY)) return primary;
  const auto message = one_line(PQresultErrorMessage(result_));
  return message.empty() ? std::string(PQresStatus(PQresultStatus(result_))) : message;
}

std::string Result::sqlstate() const {
  const char* state = result_ ? PQresultErrorField(result_, PG_DIAG_SQLSTATE) : nullptr;
  return state ? state : "";
}

std::string Result::command_status() const { return result_ ? PQcmdStatus(result_) : ""; }

int Result::rows() const { return PQntuples(result_); }

int Result::columns() const { return PQnfields(result_); }

bool Result::is_null(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string_view Result::value(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

unsigned Result::type(int column) const { return PQftype(result_, column); }

// expand_dbname = 1 lets the "dbname" entry hold a whole URI, and the URI's settings then override
// the defaults listed before it. The Connection is built before the status check, so a failed
// attempt is still finished by its destructor.
std::expected<Connection, std::string> Connection::open(const std::string& uri) {
  std::vector<const char*> keywords;
  std::vector<const char*> values;
  for (const auto& [keyword, value] : connection_defaults) {
    keywords.push_back(keyword);
    values.push_back(value);
  }
  keywords.push_back("dbname");
  values.push_back(uri.c_str());
  keywords.push_back(nullptr);
  values.push_back(nullptr);
  PGconn* raw = PQconnectdbParams(keywords.data(), values.data(), 1);
  if (raw == nullptr) return std::unexpected("out of memory");
  Connection connection(raw);
  if (PQstatus(raw) != CONNECTION_OK) return std::unexpected(connection.error());
  PQsetNoticeProcessor(raw, ignore_notice, nullptr);
  return connection;
}

// The moved-from map is cleared explicitly because a moved-from container's contents are
// unspecified. Its statement names belong to the other session.
Connection::Connection(Connection&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), prepared_(std::move(other.prepared_)) {
  other.prepared_.clear();
}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    close();
    connection_ = std::exchange(other.connection_, nullptr);
    prepared_ = std::move(other.prepared_);
    other.prepared_.clear();
  }
  return *this;
}

Connection::~Connection() { close(); }

// Prepared statement names exist only on the server session, so they are forgotten when it ends.
void Connection::close() {
  if (connection_ != nullptr) PQfinish(connection_);
  connection_ = nullptr;
  prepared_.clear();
}

Result Connection::exec(const std::string& sql) { return Result(PQexec(connection_, sql.c_str())); }

Result Connection::exec(const std::string& sql, const Params& params) {
  const auto values = raw_values(params);
  return Result(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                             nullptr, nullptr, 0));
}

// A new statement is named after the cache size plus one, so the third distinct SQL text becomes
// "vorn_3". If preparing fails, that result is returned and nothing is cached, so the next call
// tries again under the same name.
Result Connection::exec_prepared(const std::string& sql, const Params& params) {
  auto found = prepared_.find(sql);
  if (found == prepared_.end()) {
    auto name = "vorn_" + std::to_string(prepared_.size() + 1);
    Result prepared(PQprepare(connection_, name.c_str(), sql.c_str(), 0, nullptr));
    if (!prepared.ok()) return prepared;
    found = prepared_.emplace(sql, std::move(name)).first;
  }
  const auto values = raw_values(params);
  return Result(PQexecPrepared(connection_, found->second.c_str(), static_cast<int>(values.size()), values.data(),
                               nullptr, nullptr, 0));
}

bool Connection::broken() const { return connection_ == nullptr || PQstatus(connection_) == CONNECTION_BAD; }

Connection::Transaction Connection::transaction() const {
  switch (PQtransactionStatus(connection_)) {
    case PQTRANS_IDLE: return Transaction::idle;
    case PQTRANS_ACTIVE: return Transaction::active;
    case PQTRANS_INTRANS: return Transaction::in_block;
    case PQTRANS_INERROR: return Transaction::failed;
    case PQTRANS_UNKNOWN: break;
  }
  return Transaction::unknown;
}

std::string Connection::error() const { return one_line(PQerrorMessage(connection_)); }

// Only parses the text and never connects. A parse failure without a message means libpq could not
// allocate one.
std::optional<std::string> uri_problem(const std::string& uri) {
  char* message = nullptr;
  PQconninfoOption* options = PQconninfoParse(uri.c_str(), &message);
  if (options != nullptr) {
    PQconninfoFree(options);
    return std::nullopt;
  }
  std::string problem = message ? one_line(message) : "out of memory";
  PQfreemem(message);
  return problem;
}

std::string redacted_uri(const std::string& uri) {
  char* message = nullptr;
  std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(PQconninfoParse(uri.c_str(), &message),
                                                                         PQconninfoFree);
  PQfreemem(message);
  if (!options) return "postgresql://(unreadable URI)";
  std::string user, host, port, dbname;
  for (auto* option = options.get(); option->keyword != nullptr; ++option) {
    const std::string_view keyword = option->keyword;
    const std::string value = option->val ? option->val : "";
    if (keyword == "user") user = value;
    if (keyword == "host") host = value;
    if (keyword == "port") port = value;
    if (keyword == "dbname") dbname = value;
  }
  std::string shown = "postgresql://";
  if (!user.empty()) shown += user + "@";
  shown += host;
  if (!port.empty()) shown += ":" + port;
  if (!dbname.empty()) shown += "/" + dbname;
  return shown;
}

// Only the '?' of a '?' followed by a digit is replaced; the digits are copied as they are.
// Example: "a = ?1 AND b = '?2'" becomes "a = $1 AND b = '?2'".
std::string numbered_parameters(std::string_view sql) {
  std::string text;
  text.reserve(sql.size());
  char quote = 0;  // inside '...' or "..."
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote != 0) {
      if (c == quote) quote = 0;  // a doubled quote closes and reopens: same result
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '?' && i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
      text += '$';
      continue;
    }
    text += c;
  }
  return text;
}

}  // namespace vorn::bridge::pg
