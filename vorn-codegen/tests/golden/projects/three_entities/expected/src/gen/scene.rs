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
use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands, mut meshes: ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>) {
    // --- "Main Camera" ---
    commands.spawn((
        Name::new("Main Camera"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.047198_f32,
                near: 0.100000_f32,
                far: 1000.0_f32,
                ..Default::default()
            }),
            Camera {
                clear_color: ClearColorConfig::Custom(Color::srgba(0.100000_f32, 0.100000_f32, 0.100000_f32, 1.000000_f32)),
                ..Default::default()
            },
            bevy::core_pipeline::tonemapping::Tonemapping::BlenderFilmic,
        ),
        Transform {
            translation: Vec3::new(0.000000_f32, 2.000000_f32, 8.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
    ));
    // --- "Sun" ---
    commands.spawn((
        Name::new("Sun"),
        DirectionalLight {
            color: Color::srgba(1.000000_f32, 0.950000_f32, 0.900000_f32, 1.000000_f32),
            illuminance: 10000.0_f32,
            shadows_enabled: true,
            ..default()
        },
        Transform {
            translation: Vec3::new(0.000000_f32, 10.000000_f32, 0.000000_f32),
            rotation: Quat::from_xyzw(-0.382683_f32, 0.000000_f32, 0.000000_f32, 0.923880_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
    ));
    // --- "Cube" ---
    commands.spawn((
        Name::new("Cube"),
        (
            Mesh3d(meshes.add(Cuboid::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.800000_f32, 0.300000_f32, 0.200000_f32, 1.000000_f32),
                ..default()
            })),
        ),
        Transform {
            translation: Vec3::new(0.000000_f32, 0.500000_f32, 0.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
    ));
}
