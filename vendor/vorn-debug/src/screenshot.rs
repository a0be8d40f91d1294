//! Screenshots for the editor: one capture of the primary window at a time, shared by every
//! request that arrives while it is under way; the PNG is encoded off the game's schedule.

use std::io::Cursor;
use std::time::Duration;

use base64::engine::general_purpose::STANDARD;
use base64::Engine as _;
use bevy::prelude::*;
use bevy::render::view::screenshot::{Capturing, Screenshot, ScreenshotCaptured};
use bevy::tasks::AsyncComputeTaskPool;
use image::ImageFormat;
use vorn_debug_link::Reply;

// A shown window renders many frames a second; past this the window is taken to render none.
const CAPTURE_LIMIT: Duration = Duration::from_secs(5);

#[derive(Resource, Default)]
pub(crate) struct ScreenshotCaptures {
    in_flight: Option<InFlight>,
}

struct InFlight {
    entity: Entity,
    started: Duration,
    waiting: Vec<Reply>,
}

impl ScreenshotCaptures {
    /// Answers `reply` with the next capture, starting one unless one is under way.
    pub(crate) fn request(&mut self, reply: Reply, now: Duration, commands: &mut Commands) {
        if let Some(in_flight) = &mut self.in_flight {
            in_flight.waiting.push(reply);
            return;
        }
        let entity = commands
            .spawn(Screenshot::primary_window())
            .observe(deliver_screenshot)
            .id();
        self.in_flight = Some(InFlight {
            entity,
            started: now,
            waiting: vec![reply],
        });
    }
}

fn deliver_screenshot(captured: On<ScreenshotCaptured>, mut captures: ResMut<ScreenshotCaptures>) {
    // A capture that was already given up on answers nobody.
    let waiting = match captures.in_flight.take() {
        Some(in_flight) if in_flight.entity == captured.entity => in_flight.waiting,
        other => {
            captures.in_flight = other;
            return;
        }
    };
    let image = captured.image.clone();
    AsyncComputeTaskPool::get()
        .spawn(async move {
            let result = encode_png_base64(image);
            for reply in waiting {
                reply.screenshot(result.clone());
            }
        })
        .detach();
}

/// Fails the capture under way once it is overdue, so that the next request starts afresh.
pub(crate) fn expire_screenshots(
    time: Res<Time<Real>>,
    mut captures: ResMut<ScreenshotCaptures>,
    capturing: Query<(), With<Capturing>>,
    mut commands: Commands,
) {
    let overdue = match &captures.in_flight {
        Some(in_flight) => time.elapsed().saturating_sub(in_flight.started) >= CAPTURE_LIMIT,
        None => false,
    };
    if !overdue {
        return;
    }
    let Some(in_flight) = captures.in_flight.take() else {
        return;
    };
    let failure = format!(
        "No frame of the game's window was captured within {} s",
        CAPTURE_LIMIT.as_secs()
    );
    for reply in in_flight.waiting {
        reply.screenshot(Err(failure.clone()));
    }
    // Once the renderer has taken the request it finishes and removes the entity itself; before
    // that (no window to capture), the request would otherwise be retried every frame.
    if capturing.get(in_flight.entity).is_err() {
        commands.entity(in_flight.entity).try_despawn();
    }
}

// The window's alpha channel holds no transparency (with HDR it holds brightness): dropped, as
// Bevy's own screenshot saving does.
fn encode_png_base64(image: Image) -> Result<String, String> {
    let rgb = image
        .try_into_dynamic()
        .map_err(|e| format!("Screenshot conversion failed: {e}"))?
        .to_rgb8();
    let mut png = Cursor::new(Vec::new());
    rgb.write_to(&mut png, ImageFormat::Png)
        .map_err(|e| format!("PNG encoding failed: {e}"))?;
    Ok(STANDARD.encode(png.into_inner()))
}
