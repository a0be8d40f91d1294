use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>, mut meshes: ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>) {
    // --- "The "Boss"" ---
    commands.spawn((
        Name::new("The \"Boss\""),
    ));
    // --- "back\slash" ---
    commands.spawn((
        Name::new("back\\slash"),
        super::gameplay::PathFollowerTag("back\\slash".to_string()),
    ));
    // --- "two lines and tab" ---
    commands.spawn((
        Name::new("two\nlines\tand tab"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cuboid(2.0000_f32, 2.0000_f32, 2.0000_f32),
            super::gameplay::TriggerTag("two\nlines\tand tab".to_string()),
        ),
    ));
    // --- "Café ☕ 日本" ---
    commands.spawn((
        Name::new("Café ☕ 日本"),
    ));
    // --- "bidi \u{202e}txt" ---
    commands.spawn((
        Name::new("bidi \u{202e}txt"),
        super::gameplay::ParticleEmitterTag("bidi \u{202e}txt".to_string()),
    ));
    // --- "*/ /* end" ---
    commands.spawn((
        Name::new("*/ /* end"),
        (
            super::gameplay::SplatTag { name: "*/ /* end" },
            Visibility::default(),
        ),
    ));
    // --- "Chaser" ---
    commands.spawn((
        Name::new("Chaser"),
        super::gameplay::NavigationAgent {
            target_entity: "The \"Boss\"".to_string(),
            speed: 1.000_f32,
            stop_distance: 0.500_f32,
            rotate_toward_target: false,
        },
    ));
    // --- "Keys" ---
    commands.spawn((
        Name::new("Keys"),
        super::gameplay::PlayerMarker {
            speed: 1.000_f32,
            sprint_speed: 2.000_f32,
            jump_height: 1.000_f32,
            gravity: 20.000_f32,
            mode: "First\"Person".to_string(),
            key_forward:  "KeyW".to_string(),
            key_backward: "KeyS".to_string(),
            key_left:     "KeyA".to_string(),
            key_right:    "KeyD".to_string(),
            key_jump:     "\\".to_string(),
            key_sprint:   "ShiftLeft".to_string(),
            rotation_speed: 3.000_f32,
            velocity_y: 0.0_f32,
            on_ground: true,
            ground_sensor_distance: 1.000_f32,
            is_moving: false,
            wall_probe_dist: 0.450_f32,
            wall_slope_threshold: 0.400_f32,
            air_slope_threshold: 0.700_f32,
        },
    ));
    // --- "Quoted Asset" ---
    commands.spawn((
        Name::new("Quoted Asset"),
        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset("models/my \"best\" model.glb"))),
    ));
    // --- "Shader" ---
    commands.spawn((
        Name::new("Shader"),
        (
            Mesh3d(meshes.add(Cuboid::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
                metallic: 0.000000_f32,
                perceptual_roughness: 0.500000_f32,
                emissive: LinearRgba::new(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.0),
                reflectance: 0.500000_f32,
                alpha_mode: AlphaMode::Opaque,
                // TODO: custom shader — charger et appliquer 'shaders/a b.wgsl'
                ..default()
            })),
        ),
    ));
    // --- "entité #10" ---
    commands.spawn((
    ));
}
