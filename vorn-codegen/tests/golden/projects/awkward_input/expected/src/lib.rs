//! ════════════════════════════════════════════════════════════════════════
//! ⚠  FICHIER GÉNÉRÉ AUTOMATIQUEMENT — NE PAS MODIFIER
//!
//! Ce fichier est réécrit à chaque export depuis Kelvane :
//! toute modification manuelle sera perdue.
//!
//! Place ton code dans les fichiers utilisateur (jamais écrasés) :
//!   • src/gen/hooks.rs         — hooks de gameplay (on_start, on_update, on_trigger_*)
//!   • src/gen/user_plugins.rs  — plugins, ressources et systèmes
//!   • Cargo.user.toml          — dépendances Cargo supplémentaires
//!
//! Voir README.md pour les détails.
//! ════════════════════════════════════════════════════════════════════════

//! 3D "Quoted" Été — logique principale (desktop + Android).
//! Utilisé comme bibliothèque par `examples/desktop.rs` et via `#[bevy_main]` sur Android.

use bevy::prelude::*;
use vorn_debug::VornDebugPlugin;
use bevy_water::{WaterPlugin, WaterSettings};
use bevy::state::app::AppExtStates;

/// États du jeu définis dans l'éditeur.
#[derive(States, Debug, Clone, PartialEq, Eq, Hash, Default)]
pub enum AppState {
    #[default]
    Main_Menu,
    Game__Over_,
    Main_Menu_2,
    _2nd_Level,
    r#type,
}

pub mod gen {
    pub mod hooks;
    pub mod scene;
    pub mod user_plugins;
    pub mod gameplay;
    pub mod splat_compute;
}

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
        // Océan (bevy_water)
        .add_plugins(WaterPlugin)
        .insert_resource(WaterSettings {
            height: 0.000_f32,
            amplitude: f32::NAN,
            spawn_tiles: Some(bevy::math::UVec2::new(2, 2)),
            alpha_mode: bevy::render::alpha::AlphaMode::Opaque,
            deep_color: bevy::prelude::Color::srgba(0.000000_f32, 0.100000_f32, 0.300000_f32, 1.000000_f32),
            shallow_color: bevy::prelude::Color::srgba(0.000000_f32, 0.500000_f32, 0.600000_f32, 1.000000_f32),
            clarity: f32::INFINITY,
            ..default()
        })
        .add_systems(Startup, setup_world)
        .add_systems(Startup, gen::scene::setup_scene.after(setup_world))
        .add_systems(Startup, gen::hooks::on_start.after(gen::scene::setup_scene))
        .add_systems(Update, gen::hooks::on_update)
        .add_systems(Update, toggle_fullscreen)
        // Systèmes de gameplay (déplacement joueur, suivi caméra)
        .init_resource::<gen::gameplay::TouchControls>()
        .init_resource::<gen::gameplay::CameraOrbit>()
        .add_systems(Update, gen::gameplay::player_movement_system)
        .add_systems(Update, (gen::gameplay::camera_orbit_system, gen::gameplay::camera_follow_system).chain().after(gen::gameplay::player_movement_system))
        .add_systems(Update, gen::gameplay::gltf_animation_setup)
        .add_systems(Update, gen::gameplay::player_anim_system.after(gen::gameplay::gltf_animation_setup))
        .init_resource::<gen::gameplay::HudState>()
        .add_systems(Startup, gen::gameplay::setup_hud)
        .add_systems(Update, gen::gameplay::trigger_detection_system)
        .add_systems(Update, gen::gameplay::navigation_system)
        .add_plugins(gen::gameplay::RawAssetBytesPlugin)
        .add_systems(Startup, gen::gameplay::setup_terrain.after(gen::scene::setup_scene))
        .add_systems(Update, gen::gameplay::build_pending_terrains)
        .add_systems(Startup, gen::gameplay::setup_splat.after(gen::scene::setup_scene))
        .add_systems(bevy::app::Update, gen::gameplay::update_splat_billboards)
        .add_systems(Update, gen::gameplay::load_pending_splats)
        .init_state::<AppState>()
        .insert_state(AppState::Main_Menu)
;
    app.add_plugins(avian3d::prelude::PhysicsPlugins::default());
    app.add_plugins(gen::gameplay::SplatPlugin);
    // Compute shader splat renderer (toutes plateformes — F9 pour toggle)
    {
        app.add_plugins(gen::splat_compute::SplatComputePlugin);
        app.add_systems(
            Startup,
            gen::splat_compute::add_depth_prepass.after(gen::scene::setup_scene),
        );
        app.add_systems(
            Update,
            (
                gen::splat_compute::setup_compute_output,
                gen::splat_compute::project_and_sort_splats,
                gen::splat_compute::toggle_splat_method,
            ),
        );
    }
    // Joystick virtuel Android
    #[cfg(target_os = "android")]
    {
        app.add_systems(Startup, gen::gameplay::setup_touch_ui);
        app.add_systems(
            Update,
            gen::gameplay::virtual_joystick_system.before(gen::gameplay::player_movement_system),
        );
    }

    // Plugins utilisateur (src/gen/user_plugins.rs), enregistrés juste avant app.run()
    gen::user_plugins::register(&mut app);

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
