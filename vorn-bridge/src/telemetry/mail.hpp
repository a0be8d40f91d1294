// New feedback is announced by mail: the message goes to sendmail inside the mail
// container through `docker exec`. The outcome only shows in the log.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "app/work_pools.hpp"

namespace vorn::bridge {

struct FeedbackNotice {
  std::string category;
  std::string description;
  std::optional<std::string> email;
  std::optional<std::string> platform;
  std::optional<std::string> editor_version;
  std::string country;
};

struct MailSettings {
  std::string to;
  std::string from;
  std::string container;
};

inline constexpr const char* default_notify_address = "telemetry@kelvane.invalid";
inline constexpr std::chrono::seconds mail_command_timeout{60};

// NOTIFY_TO, NOTIFY_FROM, NOTIFY_CONTAINER, read at each notification.
MailSettings mail_settings_from_env();

// "[Kelvane] {category} : {description cut to 60 bytes}", with line breaks as spaces.
std::string mail_subject(const FeedbackNotice& notice);
std::string mail_message(const FeedbackNotice& notice, const MailSettings& settings);

// Starts the notification on the mail lane and returns at once; when the lane is full
// (mail commands that do not end), the notice is dropped and that is logged.
void send_feedback_notification(SlowLane& lane, FeedbackNotice notice);

}  // namespace vorn::bridge
