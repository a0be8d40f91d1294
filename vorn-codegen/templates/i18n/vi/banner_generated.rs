//! ════════════════════════════════════════════════════════════════════════
//! ⚠  TỆP ĐƯỢC TẠO TỰ ĐỘNG — KHÔNG ĐƯỢC CHỈNH SỬA
//!
//! Tệp này được ghi lại sau mỗi lần xuất từ Kelvane:
//! mọi thay đổi thủ công sẽ bị mất.
//!
//! Hãy đặt mã của bạn vào các tệp người dùng (không bao giờ bị ghi đè):
//!   • src/gen/hooks.rs         — các hook gameplay (on_start, on_update, on_trigger_*)
//!   • src/gen/user_plugins.rs  — plugin, tài nguyên và hệ thống
//!   • Cargo.user.toml          — các phụ thuộc Cargo bổ sung
//!
//! Xem README.md để biết chi tiết.
//! ════════════════════════════════════════════════════════════════════════

