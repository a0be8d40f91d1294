/*
 * Builds the admin dashboard HTML from the telemetry store. render_dashboard runs one query after
 * another on the same connection. Each helper turns the result rows into table rows, and the
 * results fill the named slots of the page template. Queries come in pairs, the second form for
 * PostgreSQL, which adds casts and tie-breaking orders so that both databases list equal figures
 * the same way. Rows whose columns do not all read back are skipped, and texts from the store pass
 * through escape_html or a formatting helper before they reach the page.
 */
#include "telemetry/dashboard_page.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include <vorn/base/utf8.hpp>

#include "telemetry/html.hpp"
#include "telemetry/page_format.hpp"
#include "telemetry/page_queries.hpp"
#include "telemetry/page_template.hpp"
#include "telemetry/row.hpp"
#include "telemetry/tickets.hpp"
#include "telemetry_pages.hpp"

namespace vorn::bridge {
namespace {

using store::Connection;
using store::Statement;

// One two-column table row: the name escaped, the count printed as a number.
std::string two_cells(std::string_view name, std::int64_t count) {
  return fmt::format("<tr><td>{}</td><td>{}</td></tr>", escape_html(name), count);
}

// Rows are joined with newlines; an empty vector yields an empty string, which leaves the table
// body empty.
std::string join_rows(const std::vector<std::string>& rows) { return fmt::format("{}", fmt::join(rows, "\n")); }

// With no attempts this shows a dash instead of dividing by zero; otherwise it rounds to a whole
// percent, so 7 builds of 9 attempts gives 78%.
std::string success_rate(std::int64_t builds, std::int64_t attempts) {
  if (attempts < 1) return "—";
  return fmt::format("{:.0f}%", 100.0 * static_cast<double>(builds) / static_cast<double>(attempts));
}

// Expects a query with a name in column 0 and a count in column 1; rows that fail to read are
// dropped.
std::string name_count_rows(Connection& connection, const store::Sql& sql) {
  std::vector<std::string> rows;
  each_row(connection, sql, [&](Statement& statement) {
    Row row(statement);
    const auto name = row.text(0);
    const auto count = row.integer(1);
    if (row.ok()) rows.push_back(two_cells(name, count));
  });
  return join_rows(rows);
}

// PostgreSQL sums integers as numerics: cast back.
constexpr store::Sql build_attempts_query{"SELECT COALESCE(SUM(build_attempts),0) FROM usage",
                                          "SELECT COALESCE(SUM(build_attempts),0)::bigint FROM usage"};
// The same pairing for each sum: COALESCE turns an empty table's NULL sum into 0.
constexpr store::Sql build_count_query{"SELECT COALESCE(SUM(build_count),0) FROM usage",
                                       "SELECT COALESCE(SUM(build_count),0)::bigint FROM usage"};
constexpr store::Sql build_failures_query{"SELECT COALESCE(SUM(build_failures),0) FROM usage",
                                          "SELECT COALESCE(SUM(build_failures),0)::bigint FROM usage"};

// SQLite lists groups of equal count by their key, highest first.
constexpr store::Sql countries_query{
    "SELECT COALESCE(country,'?'),COUNT(*) FROM machines WHERE country != '' GROUP BY country ORDER BY "
    "COUNT(*) DESC LIMIT 15",
    "SELECT COALESCE(country,'?'),COUNT(*) FROM machines WHERE country != '' GROUP BY country ORDER BY "
    "COUNT(*) DESC, country DESC LIMIT 15"};
// GPUs are grouped by their whole stored text, so machines share a row only when their lists match
// exactly; NULL and "[]" are left out.
constexpr store::Sql gpus_query{
    "SELECT COALESCE(gpus,'?'),COUNT(*) FROM machines WHERE gpus IS NOT NULL AND gpus != '[]' GROUP BY gpus "
    "ORDER BY COUNT(*) DESC LIMIT 15",
    "SELECT COALESCE(gpus,'?'),COUNT(*) FROM machines WHERE gpus IS NOT NULL AND gpus != '[]' GROUP BY gpus "
    "ORDER BY COUNT(*) DESC, gpus DESC LIMIT 15"};

// Counted in the order labels first appear; equal counts keep that order.
std::vector<std::pair<std::string, std::int64_t>> sorted_counts(std::vector<std::pair<std::string, std::int64_t>> counts) {
  // stable_sort keeps first-seen order among equal counts, and the PostgreSQL queries' ORDER BY id
  // makes that order match SQLite's row order.
  std::ranges::stable_sort(counts, [](const auto& a, const auto& b) { return a.second > b.second; });
  return counts;
}

// Finds the label by linear search. A total that would pass the int64 maximum stops at that
// maximum instead of overflowing, so max−1 plus 5 gives max.
void add_count(std::vector<std::pair<std::string, std::int64_t>>& counts, std::string name, std::int64_t amount) {
  const auto found = std::ranges::find(counts, name, &std::pair<std::string, std::int64_t>::first);
  if (found == counts.end()) {
    counts.emplace_back(std::move(name), amount);
  } else if (found->second > std::numeric_limits<std::int64_t>::max() - amount) {
    found->second = std::numeric_limits<std::int64_t>::max();
  } else {
    found->second += amount;
  }
}

// SQLite reads the table in row order; labels of equal count keep the order they first appear in.
constexpr store::Sql platforms_query{
    "SELECT COALESCE(platform,''),COALESCE(os,''),COALESCE(browser,'') FROM machines",
    "SELECT COALESCE(platform,''),COALESCE(os,''),COALESCE(browser,'') FROM machines ORDER BY id"};

// Counts machines per platform label, computed in C++ from three columns, so the grouping cannot
// happen in SQL; each machine adds 1.
std::string platform_rows(Connection& connection) {
  std::vector<std::pair<std::string, std::int64_t>> counts;
  each_row(connection, platforms_query,
           [&](Statement& statement) {
             Row row(statement);
             // detect_platform_label takes platform, browser and os in that order, which is not
             // the query's column order.
             const auto platform = row.text(0);
             const auto os = row.text(1);
             const auto browser = row.text(2);
             if (row.ok()) add_count(counts, detect_platform_label(platform, browser, os), 1);
           });
  // Every distinct label gets a row, in sorted order, with no limit.
  std::vector<std::string> rows;
  for (const auto& [label, count] : sorted_counts(std::move(counts))) rows.push_back(two_cells(label, count));
  return join_rows(rows);
}

// Attempts, successes and failures as coloured spans; a machine with all three at zero shows a
// dash.
std::string builds_cell(std::int64_t attempts, std::int64_t builds, std::int64_t failures) {
  if (attempts == 0 && builds == 0 && failures == 0) return "—";
  return fmt::format(
      "<span title=\"tentatives\">{}</span> / <span style=\"color:#6bdb7c\" title=\"succes\">{}</span> / "
      "<span style=\"color:#e07070\" title=\"echecs\">{}</span>",
      attempts, builds, failures);
}

// PostgreSQL sums integers as numerics (cast back), wants the machine's columns grouped (its
// id, unique per UUID), and is told SQLite's order for equal figures: by UUID.
constexpr store::Sql top_users_query{
    "SELECT u.uuid, COUNT(*) as sessions,\n"
    "COALESCE(SUM(u.build_attempts),0) as attempts,\n"
    "COALESCE(SUM(u.build_count),0) as builds,\n"
    "COALESCE(SUM(u.build_failures),0) as failures,\n"
    "COALESCE(SUM(u.session_duration_s),0) as total_dur,\n"
    "COALESCE(m.city,''), COALESCE(m.region,''), COALESCE(m.country,''),\n"
    "COALESCE(m.os,''), COALESCE(m.browser,''), COALESCE(m.platform,''),\n"
    "COALESCE(m.username,''), COALESCE(m.hostname,''),\n"
    "COALESCE(m.last_seen,'')\n"
    "FROM usage u LEFT JOIN machines m ON u.uuid = m.uuid\n"
    "GROUP BY u.uuid ORDER BY sessions DESC, total_dur DESC LIMIT 20",
    "SELECT u.uuid, COUNT(*) as sessions,\n"
    "COALESCE(SUM(u.build_attempts),0)::bigint as attempts,\n"
    "COALESCE(SUM(u.build_count),0)::bigint as builds,\n"
    "COALESCE(SUM(u.build_failures),0)::bigint as failures,\n"
    "COALESCE(SUM(u.session_duration_s),0)::bigint as total_dur,\n"
    "COALESCE(m.city,''), COALESCE(m.region,''), COALESCE(m.country,''),\n"
    "COALESCE(m.os,''), COALESCE(m.browser,''), COALESCE(m.platform,''),\n"
    "COALESCE(m.username,''), COALESCE(m.hostname,''),\n"
    "COALESCE(m.last_seen,'')\n"
    "FROM usage u LEFT JOIN machines m ON u.uuid = m.uuid\n"
    "GROUP BY u.uuid, m.id ORDER BY sessions DESC, total_dur DESC, u.uuid LIMIT 20"};

// One row per uuid for the 20 with the most sessions. The LEFT JOIN keeps usage from uuids that
// have no machines row, and their machine columns then read as empty text.
std::string top_user_rows(Connection& connection) {
  std::vector<std::string> rows;
  each_row(connection, top_users_query, [&](Statement& statement) {
    Row row(statement);
    // Column indices follow the SELECT list of top_users_query; changing one means changing the
    // other.
    const auto uuid = row.text(0);
    const auto sessions = row.integer(1);
    const auto attempts = row.integer(2);
    const auto builds = row.integer(3);
    const auto failures = row.integer(4);
    // The summed session_duration_s, shown through format_duration_s.
    const auto total = row.integer(5);
    const auto city = row.text(6), region = row.text(7), country = row.text(8);
    const auto os = row.text(9), browser = row.text(10), platform = row.text(11);
    const auto username = row.text(12), hostname = row.text(13), last_seen = row.text(14);
    // A row with any unreadable column is dropped whole, never shown half-filled.
    if (!row.ok()) return;
    rows.push_back(fmt::format(
        "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>",
        machine_link(uuid), sessions, builds_cell(attempts, builds, failures), text_or_dash(username),
        text_or_dash(hostname), escape_html(format_location(city, region, country)),
        escape_html(detect_platform_label(platform, browser, os)), format_duration_s(total),
        escape_html(short_timestamp(last_seen))));
  });
  return join_rows(rows);
}

// Only usage rows received after the cutoff bound to ?1, newest first, ties broken by id, at most
// 50.
constexpr store::Sql recent_sessions_query{
    "SELECT u.uuid, u.received_at,\n"
    "COALESCE(u.session_duration_s,0),\n"
    "COALESCE(u.build_count,0),\n"
    "COALESCE(m.city,''), COALESCE(m.region,''), COALESCE(m.country,''),\n"
    "COALESCE(m.os,''), COALESCE(m.browser,''), COALESCE(m.platform,''),\n"
    "COALESCE(m.username,''), COALESCE(m.hostname,'')\n"
    "FROM usage u LEFT JOIN machines m ON u.uuid = m.uuid\n"
    "WHERE u.received_at > ?1\n"
    "ORDER BY u.received_at DESC, u.id LIMIT 50"};

// An empty window yields one placeholder row spanning all eight columns instead of an empty table
// body.
std::string recent_session_rows(Connection& connection, const std::string& cutoff) {
  std::vector<std::string> rows;
  each_row(
      connection, recent_sessions_query, [&](Statement& statement) { statement.bind(1, cutoff); },
      [&](Statement& statement) {
        Row row(statement);
        const auto uuid = row.text(0), received_at = row.text(1);
        const auto duration = row.integer(2), builds = row.integer(3);
        const auto city = row.text(4), region = row.text(5), country = row.text(6);
        const auto os = row.text(7), browser = row.text(8), platform = row.text(9);
        const auto username = row.text(10), hostname = row.text(11);
        if (!row.ok()) return;
        // Zero builds show a dash rather than 0.
        rows.push_back(fmt::format(
            "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>",
            escape_html(short_timestamp(received_at)), machine_link(uuid), text_or_dash(username),
            text_or_dash(hostname), escape_html(format_location(city, region, country)),
            escape_html(detect_platform_label(platform, browser, os)), format_duration_s(duration),
            builds < 1 ? std::string("—") : std::to_string(builds)));
      });
  if (rows.empty()) {
    return "<tr><td colspan=\"8\" style=\"text-align:center;color:#555\">Aucune session dans les dernieres 24h</td></tr>";
  }
  return join_rows(rows);
}

// Each member's value adds to its name's total when it is a non-negative integer; any
// other value still lists the name.
void add_entity_counts(std::vector<std::pair<std::string, std::int64_t>>& totals, std::string_view text) {
  boost::system::error_code error;
  const auto value = boost::json::parse(text, error);
  // Invalid JSON or any value that is not an object, such as an array, adds nothing.
  if (error || !value.is_object()) return;
  for (const auto& member : value.get_object()) {
    std::int64_t amount = 0;
    // For example {"a":3,"b":-1,"c":"x"} adds 3 to a and lists b and c with 0; unsigned values
    // above the int64 maximum are clamped to it.
    if (const auto* u = member.value().if_uint64()) {
      amount = *u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(*u);
    } else if (const auto* i = member.value().if_int64(); i && *i >= 0) {
      amount = *i;
    }
    // add_count merges repeated keys across usage rows, so a name's total sums every session that
    // reported it.
    add_count(totals, std::string(member.key()), amount);
  }
}

// The PostgreSQL form orders by id so that names first appear in the same order as in SQLite's
// table scan, which sorted_counts keeps for ties.
constexpr store::Sql entities_query{
    "SELECT entity_types FROM usage WHERE entity_types IS NOT NULL AND entity_types != '{}'",
    "SELECT entity_types FROM usage WHERE entity_types IS NOT NULL AND entity_types != '{}' ORDER BY id"};

std::string entity_rows(Connection& connection) {
  std::vector<std::pair<std::string, std::int64_t>> totals;
  each_row(connection, entities_query,
           [&](Statement& statement) {
             Row row(statement);
             const auto text = row.text(0);
             if (row.ok()) add_entity_counts(totals, text);
           });
  std::vector<std::string> rows;
  for (const auto& [name, total] : sorted_counts(std::move(totals))) {
    // All totals are sorted first; only the 15 largest are shown.
    if (rows.size() == 15) break;
    rows.push_back(two_cells(name, total));
  }
  return join_rows(rows);
}

// The replies to one ticket as stacked blocks, each field escaped; the ticket id is bound to the
// first parameter of replies_query.
std::string replies_html(Connection& connection, std::int64_t ticket) {
  std::string html;
  each_row(
      connection,
      replies_query,
      [&](Statement& statement) { statement.bind(1, ticket); },
      [&](Statement& statement) {
        Row row(statement);
        const auto author = row.text(0), message = row.text(1), created_at = row.text(2);
        // A reply missing any of its three fields is left out.
        if (!row.ok()) return;
        html += fmt::format(
            "<div style=\"margin:4px 0;padding:4px 8px;background:#151530;border-radius:4px;font-size:0.8rem\">"
            "<b>{}</b> <span style=\"color:#666\">{}</span><br>{}</div>",
            escape_html(author), escape_html(short_timestamp(created_at)), escape_html(message));
      });
  return html;
}

// The newest 50 tickets; the PostgreSQL form breaks equal created_at values by id.
constexpr store::Sql active_feedback_query{
    "SELECT id,COALESCE(uuid,''),category,description,COALESCE(email,''),COALESCE(country,''),created_at FROM "
    "feedback WHERE COALESCE(archived,0)=0 ORDER BY created_at DESC LIMIT 50",
    "SELECT id,COALESCE(uuid,''),category,description,COALESCE(email,''),COALESCE(country,''),created_at FROM "
    "feedback WHERE COALESCE(archived,0)=0 ORDER BY created_at DESC, id LIMIT 50"};
// Matches the active query except for archived=1; through COALESCE, a NULL archived counts as
// active.
constexpr store::Sql archived_feedback_query{
    "SELECT id,COALESCE(uuid,''),category,description,COALESCE(email,''),COALESCE(country,''),created_at FROM "
    "feedback WHERE COALESCE(archived,0)=1 ORDER BY created_at DESC LIMIT 50",
    "SELECT id,COALESCE(uuid,''),category,description,COALESCE(email,''),COALESCE(country,''),created_at FROM "
    "feedback WHERE COALESCE(archived,0)=1 ORDER BY created_at DESC, id LIMIT 50"};

// Active and archived tickets share this builder. Archived rows are dimmed and offer restore and
// delete. Active rows add their replies, a reply form, and archive and delete buttons.
std::string feedback_rows(Connection& connection, bool archived) {
  std::vector<std::string> rows;
  // Replies are read after the ticket list: one statement at a time on the connection.
  struct Ticket {
    std::int64_t id;
    std::string uuid, category, description, email, country, created_at;
  };
  std::vector<Ticket> tickets;
  each_row(connection, archived ? archived_feedback_query : active_feedback_query, [&](Statement& statement) {
    Row row(statement);
    // All seven columns are read before row.ok() is checked, so a failure in any of them drops the
    // ticket.
    Ticket ticket{row.integer(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.text(6)};
    if (row.ok()) tickets.push_back(std::move(ticket));
  });
  for (const auto& t : tickets) {
    const auto colour = category_colour(t.category);
    // A ticket without a machine uuid shows a dash instead of a link.
    const auto machine = t.uuid.empty() ? std::string("—") : machine_link(t.uuid);
    // Archived rows stop here; the active layout below is never built for them.
    if (archived) {
      // Positional arguments let {0}, the ticket id, appear both in the cell and in each button's
      // handler call.
      rows.push_back(fmt::format(
          "<tr style=\"opacity:0.6\"><td>{0}</td><td><span style=\"color:{1}\">{2}</span></td><td>{3}</td>"
          "<td>{4}</td><td>{5}</td><td>{6}</td><td>{7}</td><td><button type=\"button\" "
          "onclick=\"archiveFeedback({0})\">Restaurer</button> <button type=\"button\" class=\"danger\" "
          "onclick=\"deleteFeedback({0})\">Supprimer</button></td></tr>",
          t.id, colour, escape_html(t.category), escape_html(t.description), contact_cell(t.email), machine,
          escape_html(t.country), escape_html(short_timestamp(t.created_at))));
      continue;
    }
    // Each active row runs its replies query here, so there is one extra query per ticket, at most
    // 50.
    rows.push_back(fmt::format(
        "<tr><td>{0}</td><td><b style=\"color:{1}\">{2}</b></td><td>{3}{4}<form class=\"reply-form\" "
        "onsubmit=\"replyFeedback(event, {0})\"><input type=\"text\" name=\"msg\" placeholder=\"Repondre...\">"
        "<button type=\"submit\">Envoyer</button></form></td><td>{5}</td><td>{6}</td><td>{7}</td><td>{8}</td>"
        "<td><button type=\"button\" onclick=\"archiveFeedback({0})\">Archiver</button> <button type=\"button\" "
        "class=\"danger\" onclick=\"deleteFeedback({0})\">Supprimer</button></td></tr>",
        t.id, colour, escape_html(t.category), escape_html(t.description), replies_html(connection, t.id),
        contact_cell(t.email), machine, escape_html(t.country), escape_html(short_timestamp(t.created_at))));
  }
  return join_rows(rows);
}

// PostgreSQL orders equal last_seen values by id; a missing ram_gb or ram_mb reads as 0.
constexpr store::Sql recent_machines_query{
    "SELECT uuid,COALESCE(gpus,''),COALESCE(cpu,''),COALESCE(ram_gb,0),COALESCE(os,''),\n"
    "COALESCE(browser,''),\n"
    "COALESCE(city,''),COALESCE(region,''),COALESCE(country,''),\n"
    "COALESCE(platform,''),COALESCE(editor_version,''),last_seen,\n"
    "COALESCE(username,''),COALESCE(hostname,''),COALESCE(ram_mb,0)\n"
    "FROM machines ORDER BY last_seen DESC LIMIT 20",
    "SELECT uuid,COALESCE(gpus,''),COALESCE(cpu,''),COALESCE(ram_gb,0),COALESCE(os,''),\n"
    "COALESCE(browser,''),\n"
    "COALESCE(city,''),COALESCE(region,''),COALESCE(country,''),\n"
    "COALESCE(platform,''),COALESCE(editor_version,''),last_seen,\n"
    "COALESCE(username,''),COALESCE(hostname,''),COALESCE(ram_mb,0)\n"
    "FROM machines ORDER BY last_seen DESC, id LIMIT 20"};

// The most recently seen machines, 20 at most. The browser cell shows a 40-length UTF-8 prefix of
// the browser text and keeps the full text in its title.
std::string recent_machine_rows(Connection& connection) {
  std::vector<std::string> rows;
  each_row(connection, recent_machines_query, [&](Statement& statement) {
    Row row(statement);
    const auto uuid = row.text(0), gpus = row.text(1), cpu = row.text(2);
    const auto ram_gb = row.integer(3);
    const auto os = row.text(4), browser = row.text(5);
    const auto city = row.text(6), region = row.text(7), country = row.text(8);
    const auto platform = row.text(9), version = row.text(10), last_seen = row.text(11);
    const auto username = row.text(12), hostname = row.text(13);
    const auto ram_mb = row.integer(14);
    // A machine with an unreadable column is left out of the list.
    if (!row.ok()) return;
    rows.push_back(fmt::format(
        "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td title=\"{}\">{}</td>"
        "<td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>",
        machine_link(uuid), text_or_dash(username), text_or_dash(hostname), escape_html(gpus), escape_html(cpu),
        escape_html(ram_cell(ram_mb, ram_gb)), escape_html(os), escape_html(browser),
        escape_html(base::utf8::prefix(browser, 40)), escape_html(format_location(city, region, country)),
        escape_html(detect_platform_label(platform, browser, os)), escape_html(version),
        escape_html(short_timestamp(last_seen))));
  });
  return join_rows(rows);
}

}  // namespace

// Gathers every figure and table in sequence on the one connection, and only then fills the
// template's named slots.
std::string render_dashboard(Connection& connection, SystemTime now) {
  // Overview counts come first; the build sums use the paired queries so that PostgreSQL's numeric
  // sums come back as bigint.
  const auto machines = count_or_zero(connection, "SELECT COUNT(*) FROM machines");
  const auto sessions = count_or_zero(connection, "SELECT COUNT(*) FROM usage");
  const auto attempts = count_or_zero(connection, build_attempts_query);
  const auto builds = count_or_zero(connection, build_count_query);
  const auto failures = count_or_zero(connection, build_failures_query);
  const auto feedbacks = count_or_zero(connection, "SELECT COUNT(*) FROM feedback");
  // The country and GPU tables show the 15 most frequent values, and the PostgreSQL form breaks
  // ties by the key in descending order.
  const auto countries = name_count_rows(connection, countries_query);
  const auto platforms = platform_rows(connection);
  const auto gpus = name_count_rows(connection, gpus_query);
  const auto top_users = top_user_rows(connection);
  // The recent window is the 86,400 seconds, 24 hours, before now. The same cutoff text feeds both
  // the distinct-machine count and the session list, so both cover the same window.
  const auto cutoff = format_timestamp(now - std::chrono::seconds(86'400));
  const auto recent_count =
      count_or_zero(connection, "SELECT COUNT(DISTINCT uuid) FROM usage WHERE received_at > ?1", cutoff);
  const auto recent_sessions = recent_session_rows(connection, cutoff);
  const auto entities = entity_rows(connection);
  const auto active = feedback_rows(connection, false);
  // Archived tickets are counted separately because their table lists at most 50 of them.
  const auto archived_count = count_or_zero(connection, "SELECT COUNT(*) FROM feedback WHERE COALESCE(archived,0)=1");
  const auto archived = feedback_rows(connection, true);
  const auto recent_machines = recent_machine_rows(connection);

  // Each key names a slot in dashboard_html; "recent_plural" adds an s from two machines on, so 1
  // gives none.
  return fill_page(pages::dashboard_html,
                   PageSlots{
                       {"style", std::string(pages::dashboard_css)},
                       {"machines", std::to_string(machines)},
                       {"sessions", std::to_string(sessions)},
                       {"build_attempts", std::to_string(attempts)},
                       {"builds_ok", std::to_string(builds)},
                       {"builds_failed", std::to_string(failures)},
                       {"success_rate", success_rate(builds, attempts)},
                       {"feedbacks", std::to_string(feedbacks)},
                       {"countries", countries},
                       {"platforms", platforms},
                       {"gpus", gpus},
                       {"top_users", top_users},
                       {"recent_count", std::to_string(recent_count)},
                       {"recent_plural", recent_count >= 2 ? "s" : ""},
                       {"recent_sessions", recent_sessions},
                       {"entities", entities},
                       {"active_feedback", active},
                       {"archived_count", std::to_string(archived_count)},
                       {"archived_feedback", archived},
                       {"recent_machines", recent_machines},
                       {"script", std::string(pages::dashboard_js)},
                       {"generated_at", format_footer_time(now)},
                   });
}

}  // namespace vorn::bridge
