// The telemetry service's text rules: page formats, labels, cuts, escaping, addresses,
// ticket numbers, tile paths, the heatmap window, timestamps and the mail text.
#include <gtest/gtest.h>

#include "telemetry/anonymize_ip.hpp"
#include "telemetry/heatmap.hpp"
#include "telemetry/html.hpp"
#include "telemetry/mail.hpp"
#include "telemetry/page_format.hpp"
#include "telemetry/page_template.hpp"
#include "telemetry/tickets.hpp"
#include "telemetry/tiles.hpp"
#include "telemetry/timestamps.hpp"

namespace vorn::bridge {
namespace {

TEST(TelemetryFormat, Durations) {
  // Zero and negative values show a dash. Under a minute shows seconds, and under an hour shows
  // minutes with two-digit seconds. From an hour on it shows hours and two-digit minutes with
  // seconds dropped: 90060 s is 25h 1m 0s, shown as "25h01m" without wrapping into days.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {-5, "—"}, {0, "—"}, {59, "59s"}, {60, "1m00s"}, {61, "1m01s"}, {3599, "59m59s"}, {3600, "1h00m"}, {90060, "25h01m"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(format_duration_s(seconds), text) << seconds;
}

TEST(TelemetryFormat, Locations) {
  // Empty parts are skipped and the rest joined with ", ". If all are empty the result is "?".
  EXPECT_EQ(format_location("Paris", "Île-de-France", "France"), "Paris, Île-de-France, France");
  EXPECT_EQ(format_location("", "Bavaria", "Germany"), "Bavaria, Germany");
  EXPECT_EQ(format_location("Lyon", "", ""), "Lyon");
  EXPECT_EQ(format_location("", "", ""), "?");
}

TEST(TelemetryFormat, PlatformLabels) {
  struct Case {
    std::string platform, browser, os, label;
  };
  // platform matches case-insensitively. For web the browser text decides before os, so Android
  // wins over Windows 11, and an iOS mention without a version is not recognised. Darwin and Mac
  // OS X map to macOS, an unknown os keeps the platform text, and all-empty gives "?".
  const std::vector<Case> cases = {
      {"web", "Chrome 120", "Windows 11", "Windows (web)"},
      {"WEB", "Mozilla/5.0 (Linux; Android 14)", "Windows 11", "Android (web)"},
      {"web", "Safari (iPhone; CPU iPhone OS 17)", "macOS", "iOS (web)"},
      {"web", "Mozilla (iOS 17)", "", "iOS (web)"},
      {"web", "Mozilla (iOS)", "", "web"},
      {"desktop", "", "Darwin 23.1", "macOS"},
      {"", "", "Mac OS X 14", "macOS"},
      {"web", "", "Ubuntu Linux 22.04", "Linux (web)"},
      {"desktop", "", "Windows 10", "Windows"},
      {"desktop", "", "FreeBSD", "desktop"},
      {"", "", "", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(detect_platform_label(c.platform, c.browser, c.os), c.label) << c.platform << "|" << c.browser << "|" << c.os;
  }
}

TEST(TelemetryFormat, CategoryColoursContactRamAndLinks) {
  EXPECT_EQ(category_colour("bug"), "#e74c3c");
  EXPECT_EQ(category_colour("feature"), "#3498db");
  // Category names match exactly, so "Bug" gets the fallback colour.
  EXPECT_EQ(category_colour("Bug"), "#95a5a6");
  EXPECT_EQ(contact_cell(""), "—");
  // The address is escaped both in the href and in the link text.
  EXPECT_EQ(contact_cell("a<b>@c"), "<a href=\"mailto:a&lt;b&gt;@c\">a&lt;b&gt;@c</a>");
  // Megabytes win and are shown as GB with one decimal: 16384 gives 16.0 and 1536 gives 1.5. With
  // no megabytes the GB figure gets a "≥" prefix, and with neither the cell shows "?".
  EXPECT_EQ(ram_cell(16384, 8), "16.0 GB");
  EXPECT_EQ(ram_cell(1536, 0), "1.5 GB");
  EXPECT_EQ(ram_cell(0, 8), "≥8 GB");
  EXPECT_EQ(ram_cell(0, 0), "?");
  // The link text is the first 8 bytes plus an ellipsis, and the full uuid goes in the title.
  EXPECT_EQ(machine_link("0123456789abcdef"),
            "<a href=\"machine/0123456789abcdef\" title=\"0123456789abcdef\">01234567…</a>");
  // The 8-byte cut steps back rather than split "é" (bytes 8 and 9).
  EXPECT_EQ(short_uuid("abcdefgé-123"), "abcdefg");
}

TEST(TelemetryFormat, HtmlEscapingAndPageSlots) {
  // Both quote kinds and <, > and & are escaped, and an existing entity is escaped again.
  EXPECT_EQ(escape_html("<a href=\"x\" title='y'>&amp;</a>"),
            "&lt;a href=&quot;x&quot; title=&#39;y&#39;&gt;&amp;amp;&lt;/a&gt;");
  // Slots are filled in one pass: the value "@@b@@" is not expanded again, a lone trailing @@
  // stays, and unknown names stay as written.
  EXPECT_EQ(fill_page("<p>@@a@@ and @@b@@</p>@@", PageSlots{{"a", "@@b@@"}, {"b", "2"}}), "<p>@@b@@ and 2</p>@@");
  EXPECT_EQ(fill_page("@@unknown@@", PageSlots{}), "@@unknown@@");
}

TEST(TelemetryFormat, AnonymizedAddresses) {
  // The last IPv4 part is set to 0, also inside the ::ffff: form. IPv6 addresses and text without
  // dots come back unchanged.
  EXPECT_EQ(anonymize_ip("198.51.100.7"), "198.51.100.0");
  EXPECT_EQ(anonymize_ip("2001:db8::1"), "2001:db8::1");
  EXPECT_EQ(anonymize_ip("::ffff:198.51.100.7"), "::ffff:198.51.100.0");
  EXPECT_EQ(anonymize_ip("no-dots"), "no-dots");
  EXPECT_EQ(anonymize_ip(""), "");
}

TEST(TelemetryFormat, TicketNumbers) {
  // The whole text must be one signed 64-bit decimal. One leading sign and leading zeros are
  // allowed, while spaces, extra characters and anything past INT64_MAX are refused.
  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
      {"7", 7},
      {"+7", 7},
      {"-7", -7},
      {"007", 7},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-7", std::nullopt},
      {"--7", std::nullopt},
      {"7x", std::nullopt},
      {" 7", std::nullopt},
      {"7?a=1", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(parse_ticket_number(text), number) << text;
}

TEST(TelemetryFormat, TilePaths) {
  struct Case {
    std::string tail;
    std::string key_or_error;
  };
  // Z runs from 0 to 22 and a leading "+" is allowed. A repeated ".png" is stripped and exactly
  // three parts are required. X and Y must be non-negative, and 4294967295 passes without a range
  // check against Z.
  const std::vector<Case> cases = {
      {"3/4/2.png", "3/4/2"},         {"3/4/2", "3/4/2"},          {"3/4/2.png.png", "3/4/2"},
      {"+3/+4/+2.png", "3/4/2"},      {"22/0/0.png", "22/0/0"},    {"23/0/0.png", "invalid Z"},
      {"x/0/0", "invalid Z"},         {"3/x/2.png", "invalid X"},  {"3/4/y.png", "invalid Y"},
      {"3/4.png", "expected /tile/Z/X/Y.png"}, {"3/4/2/1.png", "expected /tile/Z/X/Y.png"},
      {"3//2.png", "invalid X"},      {"3/-4/2", "invalid X"},     {"3/4/4294967295", "3/4/4294967295"},
  };
  for (const auto& c : cases) {
    const auto key = parse_tile_path(c.tail);
    EXPECT_EQ(key ? key->text() : std::string(key.error()), c.key_or_error) << c.tail;
  }
  // The first base gets the dark_all path and the second gets osmfr, each followed by Z/X/Y.png.
  EXPECT_EQ(tile_urls({"https://a.example", "https://b.example"}, TileKey{3, 4, 2}),
            (std::vector<std::string>{"https://a.example/dark_all/3/4/2.png", "https://b.example/osmfr/3/4/2.png"}));
}

TEST(TelemetryFormat, HeatmapWindow) {
  // The first window= parameter wins, matched only as a whole name. The value is not
  // percent-decoded, a missing parameter gives "all", and an empty value stays empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/heatmap", "all"},
      {"/heatmap?window=7d", "7d"},
      {"/heatmap?window=7d&x=1", "7d"},
      {"/heatmap?x=1&window=24h&window=30d", "24h"},
      {"/heatmap?window=30d?window=7d", "30d"},
      {"/heatmap?xwindow=7d", "all"},
      {"/heatmap?window=%37d", "%37d"},
      {"/heatmap?window=", ""},
  };
  for (const auto& [sub_path, window] : cases) EXPECT_EQ(heatmap_window(sub_path), window) << sub_path;
}

TEST(TelemetryFormat, Timestamps) {
  using namespace std::chrono;
  const SystemTime base = sys_days{year{2025} / 3 / 1} + hours{9} + minutes{30} + seconds{12};
  // Whole seconds have no fraction. Otherwise the fraction uses 3, 6 or 9 digits, the fewest that
  // hold it exactly: 345 ms gives ".345" and 5 ns gives nine digits. The offset is always +00:00.
  EXPECT_EQ(format_timestamp(base), "2025-03-01T09:30:12+00:00");
  EXPECT_EQ(format_timestamp(base + milliseconds{345}), "2025-03-01T09:30:12.345+00:00");
  EXPECT_EQ(format_timestamp(base + microseconds{345678}), "2025-03-01T09:30:12.345678+00:00");
  EXPECT_EQ(format_timestamp(base + nanoseconds{5}), "2025-03-01T09:30:12.000000005+00:00");
  EXPECT_EQ(format_day(base), "2025-03-01");
  EXPECT_EQ(format_footer_time(base), "2025-03-01 09:30 UTC");
  // Text order is time order, with or without a fraction.
  EXPECT_LT(format_timestamp(base), format_timestamp(base + milliseconds{1}));
  EXPECT_LT(format_timestamp(base + microseconds{999999}), format_timestamp(base + seconds{1}));
}

TEST(TelemetryMail, MessageSubjectAndHeaders) {
  const MailSettings settings{"to@example.org", "from@example.org", "mailserver"};
  FeedbackNotice notice{"bug", std::string(200, 'x'), std::nullopt, std::nullopt, std::nullopt, "France"};
  // The description is cut to 60 bytes in the subject.
  EXPECT_EQ(mail_subject(notice), "[Kelvane] bug : " + std::string(60, 'x'));
  // A nullopt email shows "—", and a nullopt platform and version show "?". The body repeats the
  // full description after "---".
  EXPECT_EQ(mail_message(notice, settings),
            "Subject: [Kelvane] bug : " + std::string(60, 'x') +
                "\r\nFrom: Kelvane <from@example.org>\r\nTo: to@example.org\r\nContent-Type: text/plain; "
                "charset=utf-8\r\n\r\nNouveau feedback Kelvane\r\n\r\nCategorie : bug\r\nEmail : —\r\nPlateforme : "
                "?\r\nVersion : ?\r\nPays : France\r\n\r\n---\r\n" +
                std::string(200, 'x') + "\r\n");
  // The 58 'd' plus "€" (3 bytes) is 61 bytes, so the 60-byte subject cut steps back before "€".
  // CR and LF in the category become spaces: "a\r\nBcc" gives "a  Bcc".
  notice = {"a\r\nBcc: x@y", std::string(58, 'd') + "€\nTo: z", "", "web", "1.0", ""};
  EXPECT_EQ(mail_subject(notice), "[Kelvane] a  Bcc: x@y : " + std::string(58, 'd'));
  const auto message = mail_message(notice, MailSettings{"t\r\nBcc: v@w", "f", "c"});
  // The To address from the settings gets the same CR/LF-to-space rule, so the head keeps its four
  // lines.
  EXPECT_EQ(message.substr(0, message.find("\r\n\r\n")),
            "Subject: [Kelvane] a  Bcc: x@y : " + std::string(58, 'd') +
                "\r\nFrom: Kelvane <f>\r\nTo: t  Bcc: v@w\r\nContent-Type: text/plain; charset=utf-8");
  // The body keeps the description whole, line breaks included.
  EXPECT_NE(message.find("\r\nEmail : \r\nPlateforme : web\r\nVersion : 1.0\r\n"), std::string::npos);
  EXPECT_TRUE(message.ends_with("---\r\n" + std::string(58, 'd') + "€\nTo: z\r\n"));
}

}  // namespace
}  // namespace vorn::bridge
