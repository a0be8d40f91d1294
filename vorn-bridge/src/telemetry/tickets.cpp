/*
 * Reads feedback tickets as JSON text and builds the jobs that reply to, archive and delete them.
 * Each reader prepares a query, steps through its rows and writes one object per row with the JSON
 * Writer. A row that fails to read is skipped, while a failed prepare or step gives nothing at
 * all. my_tickets_json nests each ticket's replies through replies_of on the same connection. The
 * write functions only capture their arguments; the statements run when the store calls the
 * returned job.
 */
#include "telemetry/tickets.hpp"

#include <charconv>
#include <vector>

#include <vorn/motor/json_writer.hpp>

#include "telemetry/row.hpp"

namespace vorn::bridge {
namespace {

using motor::json::Writer;

// Rows of equal time come from SQLite in the order they were written; PostgreSQL is told so.
constexpr store::Sql feedback_list_query{
    "SELECT id,uuid,category,description,email,editor_version,platform,country,created_at\n"
    "FROM feedback ORDER BY created_at DESC LIMIT 100",
    "SELECT id,uuid,category,description,email,editor_version,platform,country,created_at\n"
    "FROM feedback ORDER BY created_at DESC, id LIMIT 100"};
// A machine's newest 50 tickets, with the same tie-break by id in the second text.
constexpr store::Sql my_tickets_query{
    "SELECT id, category, description, created_at FROM feedback WHERE uuid = ?1 ORDER BY created_at DESC "
    "LIMIT 50",
    "SELECT id, category, description, created_at FROM feedback WHERE uuid = ?1 ORDER BY created_at DESC, id "
    "LIMIT 50"};

// Keeps the key present, with a JSON null, when the column is NULL.
void nullable(Writer& writer, std::string_view name, const std::optional<std::string>& value) {
  writer.key(name);
  if (value) {
    writer.string(*value);
  } else {
    writer.null();
  }
}

struct Reply {
  std::string author, message, created_at;
};

// Gives nothing on a failed prepare or step, and an empty vector when the ticket has no replies.
// Rows whose columns fail to read are dropped rather than treated as a failure.
std::optional<std::vector<Reply>> replies_of(store::Connection& connection, std::int64_t ticket) {
  auto statement = connection.prepare(replies_query);
  if (!statement) return std::nullopt;
  statement->bind(1, ticket);
  std::vector<Reply> replies;
  for (;;) {
    const auto more = statement->step();
    if (!more) return std::nullopt;
    if (!*more) return replies;
    Row row(*statement);
    Reply reply{row.text(0), row.text(1), row.text(2)};
    if (row.ok()) replies.push_back(std::move(reply));
  }
}

// A failed prepare becomes the job's error text; otherwise the outcome of the run is returned.
WriteJob single_statement(store::Sql sql, std::int64_t ticket) {
  return [sql, ticket](store::Connection& connection) {
    auto statement = connection.prepare_cached(sql);
    if (!statement) return WriteOutcome(std::unexpected(statement.error().message));
    statement->bind(1, ticket);
    return outcome_of(statement->run());
  };
}

}  // namespace

// from_chars takes a minus but not a plus, so the plus is stripped here. "+42" gives 42 and "-7"
// gives -7, while "+-7", "++7", "+", "-", "", "12a" and values beyond 64 signed bits give nothing.
std::optional<std::int64_t> parse_ticket_number(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  if (text.empty() || text == "-") return std::nullopt;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<std::string> feedback_list_json(store::Connection& connection) {
  auto statement = connection.prepare(feedback_list_query);
  if (!statement) return std::nullopt;
  Writer writer;
  writer.begin_array();
  for (;;) {
    const auto more = statement->step();
    // A failed step drops the partial array instead of returning a shortened list.
    if (!more) return std::nullopt;
    if (!*more) break;
    Row row(*statement);
    const auto id = row.integer(0);
    const auto uuid = row.nullable_text(1);
    const auto category = row.text(2);
    const auto description = row.text(3);
    const auto email = row.nullable_text(4);
    const auto editor_version = row.nullable_text(5);
    const auto platform = row.nullable_text(6);
    const auto country = row.nullable_text(7);
    const auto created_at = row.text(8);
    // All columns are read before row.ok() is checked, so one bad column drops the whole row.
    if (!row.ok()) continue;
    writer.begin_object().key("id").number(id);
    nullable(writer, "uuid", uuid);
    writer.key("category").string(category).key("description").string(description);
    nullable(writer, "email", email);
    nullable(writer, "editor_version", editor_version);
    nullable(writer, "platform", platform);
    nullable(writer, "country", country);
    writer.key("created_at").string(created_at).end_object();
  }
  writer.end_array();
  return writer.take();
}

std::optional<std::string> my_tickets_json(store::Connection& connection, std::string_view machine_uuid) {
  auto statement = connection.prepare(my_tickets_query);
  if (!statement) return std::nullopt;
  statement->bind(1, machine_uuid);
  Writer writer;
  writer.begin_array();
  for (;;) {
    const auto more = statement->step();
    if (!more) return std::nullopt;
    if (!*more) break;
    Row row(*statement);
    const auto id = row.integer(0);
    const auto category = row.text(1);
    const auto description = row.text(2);
    const auto created_at = row.text(3);
    if (!row.ok()) continue;
    const auto replies = replies_of(connection, id);
    // A failure while reading any ticket's replies fails the whole answer.
    if (!replies) return std::nullopt;
    writer.begin_object()
        .key("id").number(id)
        .key("category").string(category)
        .key("description").string(description)
        .key("created_at").string(created_at)
        .key("replies").begin_array();
    for (const auto& reply : *replies) {
      writer.begin_object()
          .key("author").string(reply.author)
          .key("message").string(reply.message)
          .key("created_at").string(reply.created_at)
          .end_object();
    }
    writer.end_array().end_object();
  }
  writer.end_array();
  return writer.take();
}

// The job owns its copies, so a rerun in a new transaction binds the same values.
WriteJob reply_write(std::int64_t ticket, std::string author, std::string message, std::string created_at) {
  return [ticket, author = std::move(author), message = std::move(message),
          created_at = std::move(created_at)](store::Connection& connection) {
    auto statement = connection.prepare_cached(
        "INSERT INTO feedback_replies (feedback_id, author, message, created_at) VALUES (?1,?2,?3,?4)");
    if (!statement) return WriteOutcome(std::unexpected(statement.error().message));
    statement->bind(1, ticket).bind(2, author).bind(3, message).bind(4, created_at);
    return outcome_of(statement->run());
  };
}

WriteJob archive_write(std::int64_t ticket) {
  // 0 becomes 1, 1 becomes 0, and NULL counts as 0, so each run flips the state.
  return single_statement("UPDATE feedback SET archived = 1 - COALESCE(archived,0) WHERE id = ?1", ticket);
}

WriteJob delete_write(std::int64_t ticket) {
  return [ticket](store::Connection& connection) {
    // Each statement on its own: on SQLite a failure of the first does not keep the second from
    // running (PostgreSQL rolls the job back whole).
    auto replies = single_statement("DELETE FROM feedback_replies WHERE feedback_id = ?1", ticket);
    auto ticket_row = single_statement("DELETE FROM feedback WHERE id = ?1", ticket);
    // Both deletes run before either outcome is looked at. The replies error is returned if there
    // is one; otherwise the ticket delete's outcome is returned.
    const auto replies_deleted = replies(connection);
    const auto ticket_deleted = ticket_row(connection);
    return replies_deleted ? ticket_deleted : replies_deleted;
  };
}

}  // namespace vorn::bridge
