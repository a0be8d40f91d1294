@@banner@@//! @@display_name@@ — logique principale (desktop + Android).
//! Utilisé comme bibliothèque par `examples/desktop.rs` et via `#[bevy_main]` sur Android.

use bevy::prelude::*;
use vorn_debug::VornDebugPlugin;
@@imports@@
@@state_enum@@pub mod gen {
    pub mod hooks;
    pub mod scene;
    pub mod user_plugins;
@@modules@@}

#[bevy_main]
pub fn main() {
    let mut app = App::new();
    app.add_plugins(DefaultPlugins.set(AssetPlugin {
            // Les assets peuvent venir de chemins absolus choisis dans l'éditeur.
            unapproved_path_mode: bevy::asset::UnapprovedPathMode::Allow,
            ..default()
        }))
        // Plugin Kelvane — connexion WebSocket avec l'éditeur (port 9090)
        .add_plugins(VornDebugPlugin::default())
@@ocean@@        .add_systems(Startup, setup_world)
        .add_systems(Startup, gen::scene::setup_scene.after(setup_world))
        .add_systems(Startup, gen::hooks::on_start.after(gen::scene::setup_scene))
        .add_systems(Update, gen::hooks::on_update)
        .add_systems(Update, toggle_fullscreen)
@@registrations@@;
@@after_chain@@
    // Plugins utilisateur (src/gen/user_plugins.rs), enregistrés juste avant app.run()
    gen::user_plugins::register(&mut app);
@@hooks_wiring@@
    app.run();
}

/// Alt+Entrée : bascule entre fenêtré et plein écran sans bordure sur l'écran courant.
fn toggle_fullscreen(
    keys: Res<ButtonInput<KeyCode>>,
    mut windows: Query<(&mut Window, &mut bevy::window::CursorOptions)>,
) {
    let alt = keys.pressed(KeyCode::AltLeft) || keys.pressed(KeyCode::AltRight);
    if !alt || !keys.just_pressed(KeyCode::Enter) {
        return;
    }
    let Ok((mut window, mut cursor)) = windows.single_mut() else {
        return;
    };
    let to_windowed = !matches!(window.mode, bevy::window::WindowMode::Windowed);
    window.mode = if to_windowed {
        bevy::window::WindowMode::Windowed
    } else {
        bevy::window::WindowMode::BorderlessFullscreen(bevy::window::MonitorSelection::Current)
    };
    // Curseur visible seulement en mode fenêtré.
    cursor.visible = to_windowed;
}

/// Lumière directionnelle par défaut, avec ombres.
fn setup_world(mut commands: Commands) {
    commands.spawn((
        DirectionalLight {
            illuminance: 10_000.0,
            shadows_enabled: true,
            ..default()
        },
        Transform::from_rotation(Quat::from_euler(EulerRot::XYZ, -0.5, -0.5, 0.0)),
    ));
}
