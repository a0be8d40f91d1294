//! `bevy_diagnostic` 0.18.1: the diagnostics plugins.

use bevy_app::{App, Plugin};

macro_rules! unit_plugin {
    ($name:ident) => {
        #[derive(Default)]
        pub struct $name;

        impl Plugin for $name {
            fn build(&self, _app: &mut App) {
                todo!()
            }
        }
    };
}

// crates/bevy_diagnostic/src/lib.rs:39
unit_plugin!(DiagnosticsPlugin);
// crates/bevy_diagnostic/src/frame_count_diagnostics_plugin.rs:25
unit_plugin!(FrameCountPlugin);

// crates/bevy_diagnostic/src/frame_time_diagnostics_plugin.rs:14
pub struct FrameTimeDiagnosticsPlugin {
    pub max_history_length: usize,
    pub smoothing_factor: f64,
}

impl Default for FrameTimeDiagnosticsPlugin {
    fn default() -> Self {
        todo!()
    }
}

impl Plugin for FrameTimeDiagnosticsPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_diagnostic/src/log_diagnostics_plugin.rs:17
pub struct LogDiagnosticsPlugin {
    pub debug: bool,
    pub wait_duration: core::time::Duration,
    pub filter: Option<std::collections::HashSet<DiagnosticPath>>,
}

impl Default for LogDiagnosticsPlugin {
    fn default() -> Self {
        todo!()
    }
}

impl Plugin for LogDiagnosticsPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_diagnostic/src/diagnostic.rs: the path naming a diagnostic.
#[derive(Debug, Clone, PartialEq, Eq, Hash)]
pub struct DiagnosticPath {
    path: std::borrow::Cow<'static, str>,
}
