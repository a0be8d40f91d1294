// Feedback tickets: the administrator's list, a machine's own tickets with their replies,
// and the reply, archive and delete operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "telemetry/payloads.hpp"
#include "telemetry/store.hpp"
#include "telemetry/write_job.hpp"

namespace vorn::bridge {

// A ticket's replies, oldest first (the pages show them too).
inline constexpr store::Sql replies_query{
    "SELECT author, message, created_at FROM feedback_replies WHERE feedback_id = ?1 ORDER BY created_at ASC",
    "SELECT author, message, created_at FROM feedback_replies WHERE feedback_id = ?1 ORDER BY created_at ASC, id"};

// Decimal, with an optional single leading sign, nothing else, within 64 signed bits.
std::optional<std::int64_t> parse_ticket_number(std::string_view text);

// The JSON answers; nothing when a statement could not run.
std::optional<std::string> feedback_list_json(store::Connection& connection);
std::optional<std::string> my_tickets_json(store::Connection& connection, std::string_view machine_uuid);

WriteJob reply_write(std::int64_t ticket, std::string author, std::string message, std::string created_at);
// Toggles the ticket between active and archived.
WriteJob archive_write(std::int64_t ticket);
// The ticket's replies first, then the ticket.
WriteJob delete_write(std::int64_t ticket);

}  // namespace vorn::bridge
