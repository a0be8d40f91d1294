/*
 * Builds the HTML page for one machine UUID from three database reads. The machines row becomes a
 * grid of hardware items. The usage rows become table rows, newest first. The feedback tickets
 * become rows, each with its replies and a reply form. render_machine_page runs the three readers
 * in that order on one connection and places their fragments in the page template's slots; every
 * stored text is escaped before it reaches the HTML. A query that cannot be prepared gives the
 * same output as one that returns no rows.
 */
#include "telemetry/machine_page.hpp"

#include <vector>

#include <fmt/format.h>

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

// Every column except the two timestamps is COALESCEd, so an unset value reads as an empty text or
// 0 rather than NULL; ?1 takes the UUID.
constexpr std::string_view hardware_query =
    "SELECT COALESCE(gpus,''), COALESCE(cpu,''), COALESCE(ram_gb,0), COALESCE(screens,''),\n"
    "COALESCE(os,''), COALESCE(browser,''), COALESCE(platform,''), COALESCE(editor_version,''),\n"
    "COALESCE(country,''), COALESCE(region,''), COALESCE(city,''), first_seen, last_seen\n"
    "FROM machines WHERE uuid = ?1";

// One label/value cell of the hardware grid. Both label and html_value are inserted unescaped, so
// callers escape any stored value first. full_width adds the class "full", used here only for the
// screens item.
std::string item(std::string_view label, std::string_view html_value, bool full_width = false) {
  return fmt::format("<div class=\"item{}\"><div class=\"k\">{}</div><div class=\"v\">{}</div></div>",
                     full_width ? " full" : "", label, html_value);
}

// Joins the non-empty parts with ", ": city "", region "R", country "C" gives "R, C". When all
// three are empty the result is "", so the location cell is left blank.
std::string place(std::string_view city, std::string_view region, std::string_view country) {
  std::string joined;
  for (const auto part : {city, region, country}) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += part;
  }
  return joined;
}

// Only the first row read without error fills the block. If no row does, the page says the machine
// is unknown and shows the escaped UUID.
std::string hardware_block(Connection& connection, std::string_view uuid) {
  std::optional<std::string> block;
  each_row(
      connection, hardware_query, [&](Statement& statement) { statement.bind(1, uuid); },
      [&](Statement& statement) {
        // Once a block exists, any further rows for the same UUID are ignored.
        if (block) return;
        Row row(statement);
        const auto gpus = row.text(0), cpu = row.text(1);
        const auto ram_gb = row.integer(2);
        const auto screens = row.text(3), os = row.text(4), browser = row.text(5), platform = row.text(6);
        const auto version = row.text(7), country = row.text(8), region = row.text(9), city = row.text(10);
        const auto first_seen = row.text(11), last_seen = row.text(12);
        // All columns are read before row.ok() is checked, so a failed read on any one column
        // skips the whole row.
        if (!row.ok()) return;
        // A RAM of 0 (also the COALESCE default) or below shows "?"; the formatted number needs no
        // escaping.
        const auto ram = ram_gb >= 1 ? fmt::format("{} GB", ram_gb) : std::string("?");
        block = "<div class=\"hw\">\n" + item("GPU", escape_html(gpus)) + "\n" + item("CPU", escape_html(cpu)) +
                "\n" + item("RAM", ram) + "\n" + item("OS", escape_html(os)) + "\n" +
                item("Navigateur", escape_html(browser)) + "\n" + item("Plateforme", escape_html(platform)) +
                "\n" + item("Version", escape_html(version)) + "\n" +
                item("Localisation", escape_html(place(city, region, country))) + "\n" +
                item("Première vue", escape_html(short_timestamp(first_seen))) + "\n" +
                item("Dernière vue", escape_html(short_timestamp(last_seen))) + "\n" +
                item("Écrans", escape_html(screens), true) + "\n</div>";
      });
  if (block) return *block;
  return fmt::format("<p style=\"color:#e74c3c\">Machine <code>{}</code> inconnue — pas encore enregistrée.</p>",
                     escape_html(uuid));
}

// Like the dashboard's durations, except that short sessions read as minutes ("0m45s").
std::string session_duration(std::int64_t seconds) {
  // Zero or negative seconds show a dash. Worked values: 45 gives "0m45s" and 3725 gives "1h02m",
  // since seconds are dropped once an hour is reached.
  if (seconds < 1) return "—";
  if (seconds >= 3600) return fmt::format("{}h{:02}m", seconds / 3600, seconds % 3600 / 60);
  return fmt::format("{}m{:02}s", seconds / 60, seconds % 60);
}

// Newest date first; NULL counters read as 0 and NULL texts as empty.
constexpr std::string_view usage_query =
    "SELECT date, COALESCE(session_duration_s,0), COALESCE(build_count,0),\n"
    "COALESCE(entity_types,''), COALESCE(backend,''), COALESCE(errors,'')\n"
    "FROM usage WHERE uuid = ?1 ORDER BY date DESC";

// Returns one table row per usage row that reads without error, joined with newlines. When there
// are none, it returns a single centered row spanning the table's six columns.
std::string usage_rows(Connection& connection, std::string_view uuid) {
  std::vector<std::string> rows;
  each_row(
      connection, usage_query, [&](Statement& statement) { statement.bind(1, uuid); },
      [&](Statement& statement) {
        Row row(statement);
        const auto date = row.text(0);
        const auto duration = row.integer(1), builds = row.integer(2);
        const auto entities = row.text(3), backend = row.text(4), errors = row.text(5);
        if (!row.ok()) return;
        // Escaped once and used twice: as the title attribute and as the cell text.
        const auto entities_html = escape_html(entities);
        // An empty errors text or the empty JSON object "{}" shows as a dash instead of the
        // escaped text.
        const auto errors_cell = errors.empty() || errors == "{}"
                                     ? std::string("<td>—</td>")
                                     : fmt::format("<td class=\"cut\" title=\"{0}\">{0}</td>", escape_html(errors));
        // A build count of 0 or below shows as a dash, like a zero duration.
        rows.push_back(fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td><td class=\"cut\" title=\"{}\">{}</td>"
                                   "<td>{}</td>{}</tr>",
                                   escape_html(date), session_duration(duration),
                                   builds < 1 ? std::string("—") : std::to_string(builds), entities_html,
                                   entities_html, escape_html(backend), errors_cell));
      });
  if (rows.empty()) {
    return "<tr><td colspan=\"6\" style=\"text-align:center;color:#555\">Aucune session enregistrée</td></tr>";
  }
  return fmt::format("{}", fmt::join(rows, "\n"));
}

// Concatenates one ticket's replies as divs, each with the escaped author, the timestamp cut to 16
// bytes and the message. A ticket without replies gives an empty string.
std::string replies_html(Connection& connection, std::int64_t ticket) {
  std::string html;
  each_row(
      connection,
      replies_query,
      [&](Statement& statement) { statement.bind(1, ticket); },
      [&](Statement& statement) {
        Row row(statement);
        const auto author = row.text(0), message = row.text(1), created_at = row.text(2);
        if (!row.ok()) return;
        html += fmt::format("<div class=\"reply\"><b>{}</b> <span class=\"rdate\">{}</span><br>{}</div>",
                            escape_html(author), escape_html(short_timestamp(created_at)), escape_html(message));
      });
  return html;
}

// Tickets of equal time in the order they were written, as SQLite gives them.
constexpr store::Sql feedback_query{
    "SELECT id, category, description, COALESCE(email,''), COALESCE(editor_version,''),\n"
    "COALESCE(platform,''), COALESCE(country,''), created_at\n"
    "FROM feedback WHERE uuid = ?1 ORDER BY created_at DESC",
    "SELECT id, category, description, COALESCE(email,''), COALESCE(editor_version,''),\n"
    "COALESCE(platform,''), COALESCE(country,''), created_at\n"
    "FROM feedback WHERE uuid = ?1 ORDER BY created_at DESC, id"};

// Tickets are collected first and rendered afterwards, so each replies_html query runs only after
// the feedback statement has been stepped to its end.
std::string feedback_rows(Connection& connection, std::string_view uuid) {
  struct Ticket {
    std::int64_t id;
    std::string category, description, email, version, platform, country, created_at;
  };
  std::vector<Ticket> tickets;
  each_row(
      connection, feedback_query, [&](Statement& statement) { statement.bind(1, uuid); },
      [&](Statement& statement) {
        Row row(statement);
        Ticket ticket{row.integer(0), row.text(1), row.text(2), row.text(3),
                      row.text(4),    row.text(5), row.text(6), row.text(7)};
        // A ticket is kept only when row.ok() holds after all eight reads.
        if (row.ok()) tickets.push_back(std::move(ticket));
      });
  if (tickets.empty()) {
    // Eight columns, matching the eight cells of a ticket row.
    return "<tr><td colspan=\"8\" style=\"text-align:center;color:#555\">Aucun feedback</td></tr>";
  }
  std::vector<std::string> rows;
  for (const auto& t : tickets) {
    // Argument {0}, the numeric id, appears twice: in the first cell and in the form's
    // replyFeedback call, which ties a reply to its ticket. The description cell also holds the
    // ticket's replies and that form.
    rows.push_back(fmt::format(
        "<tr><td>{0}</td><td><b style=\"color:{1}\">{2}</b></td><td>{3}{4}<form class=\"reply-form\" "
        "onsubmit=\"replyFeedback(event, {0})\"><input type=\"text\" name=\"msg\" placeholder=\"Répondre...\">"
        "<button type=\"submit\">Envoyer</button></form></td><td>{5}</td><td>{6}</td><td>{7}</td><td>{8}</td>"
        "<td>{9}</td></tr>",
        t.id, category_colour(t.category), escape_html(t.category), escape_html(t.description),
        replies_html(connection, t.id), contact_cell(t.email), escape_html(t.version), escape_html(t.platform),
        escape_html(t.country), escape_html(short_timestamp(t.created_at))));
  }
  return fmt::format("{}", fmt::join(rows, "\n"));
}

}  // namespace

// Slot names must match the @@name@@ markers of the machine template: a value with no marker is
// ignored, and a marker with no value stays in the output. The style and script texts are inserted
// raw; the UUID is escaped for its slot.
std::string render_machine_page(Connection& connection, std::string_view uuid, SystemTime now) {
  const auto hardware = hardware_block(connection, uuid);
  const auto usage = usage_rows(connection, uuid);
  const auto feedback = feedback_rows(connection, uuid);
  return fill_page(pages::machine_html, PageSlots{
                                            {"style", std::string(pages::machine_css)},
                                            {"uuid", escape_html(uuid)},
                                            {"hardware", hardware},
                                            {"usage", usage},
                                            {"feedback", feedback},
                                            {"script", std::string(pages::machine_js)},
                                            {"generated_at", format_footer_time(now)},
                                        });
}

}  // namespace vorn::bridge
