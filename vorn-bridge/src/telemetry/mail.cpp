/*
 * Turns a feedback notice into a plain-text mail and pipes it to sendmail through `docker exec`,
 * on a bounded work lane so the caller does not wait. send_feedback_notification posts the job.
 * The job reads the settings from the environment, builds the message with mail_message, runs the
 * command and logs one line for its outcome. CR and LF are removed from the subject, From and To
 * values, so notice text cannot add header lines.
 */
#include "telemetry/mail.hpp"

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include <vorn/base/utf8.hpp>

#include "app/log.hpp"
#include "process/child_process.hpp"
#include "process/run_with_input.hpp"

namespace vorn::bridge {
namespace {

// A variable set to an empty text is returned empty, not replaced by the fallback.
std::string env_or(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::string(fallback);
  // Unset and not valid Unicode read alike.
  if (!base::utf8::is_valid(value)) return std::string(fallback);
  return value;
}

// A line break in a header value would start a header of the sender's choosing.
std::string header_value(std::string_view text) {
  // Each CR or LF becomes one space, so the length is unchanged: "a\r\nb" gives "a  b".
  std::string value(text);
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

void deliver(const FeedbackNotice& notice) {
  // Settings are read at each delivery, so a changed environment takes effect on the next notice.
  const auto settings = mail_settings_from_env();
  const auto message = mail_message(notice, settings);
  SpawnOptions options;
  // The message is written to sendmail's stdin; stdout is discarded and stderr is kept for the
  // failure log line.
  options.argv = {"docker", "exec", "-i", settings.container, "sendmail", "-f", settings.from, settings.to};
  options.stdin_setup = StreamSetup::pipe();
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::pipe();
  // Four outcomes are logged: the command could not start, it ran past mail_command_timeout and
  // was stopped, it exited successfully, or it failed and its stderr is logged lossily decoded.
  const auto outcome = run_with_input(options, message, mail_command_timeout);
  if (!outcome) {
    err("[telemetry] Error launching docker: {}", outcome.error());
  } else if (outcome->timed_out) {
    err("[telemetry] sendmail erreur: no answer after {} s, stopped", mail_command_timeout.count());
  } else if (outcome->status.success()) {
    out("[telemetry] Notification feedback envoyee a {}", settings.to);
  } else {
    err("[telemetry] sendmail erreur: {}", base::utf8::to_lossy(outcome->err));
  }
}

}  // namespace

MailSettings mail_settings_from_env() {
  return MailSettings{env_or("NOTIFY_TO", default_notify_address), env_or("NOTIFY_FROM", default_notify_address),
                      env_or("NOTIFY_CONTAINER", "mailserver")};
}

std::string mail_subject(const FeedbackNotice& notice) {
  // header_value runs over the whole formatted subject, so line breaks in the category or in the
  // 60-byte description prefix become spaces.
  return header_value(fmt::format("[Kelvane] {} : {}", notice.category, base::utf8::prefix(notice.description, 60)));
}

std::string mail_message(const FeedbackNotice& notice, const MailSettings& settings) {
  // The body after the blank line takes the notice fields as they are. An absent email shows "—",
  // and an absent platform or version shows "?".
  return fmt::format(
      "Subject: {}\r\nFrom: Kelvane <{}>\r\nTo: {}\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
      "Nouveau feedback Kelvane\r\n\r\nCategorie : {}\r\nEmail : {}\r\nPlateforme : {}\r\nVersion : {}\r\n"
      "Pays : {}\r\n\r\n---\r\n{}\r\n",
      mail_subject(notice), header_value(settings.from), header_value(settings.to), notice.category,
      notice.email.value_or("—"), notice.platform.value_or("?"), notice.editor_version.value_or("?"),
      notice.country, notice.description);
}

void send_feedback_notification(SlowLane& lane, FeedbackNotice notice) {
  // The notice is moved into the job. Standard exceptions thrown during delivery are logged inside
  // the job instead of leaving it.
  const bool started = lane.try_post([notice = std::move(notice)] {
    try {
      deliver(notice);
    } catch (const std::exception& error) {
      err("[telemetry] spawn_blocking erreur: {}", error.what());
    }
  });
  // try_post refused the job because the lane is at capacity, and the notice is not kept for
  // later.
  if (!started) {
    err("[telemetry] spawn_blocking erreur: {} mail commands already running or waiting, notice dropped",
        lane.capacity());
  }
}

}  // namespace vorn::bridge
