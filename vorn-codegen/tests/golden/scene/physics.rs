use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>, mut meshes: ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>) {
    // --- "Player" ---
    commands.spawn((
        Name::new("Player"),
        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset("models/hero.glb"))),
        Transform {
            translation: Vec3::new(0.000000_f32, 1.000000_f32, 0.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.707107_f32, 0.000000_f32, 0.707107_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
        (
            super::gameplay::PlayerMarker {
                speed: 5.000_f32,
                sprint_speed: 9.000_f32,
                jump_height: 1.200_f32,
                gravity: 20.000_f32,
                mode: "Physics".to_string(),
                key_forward:  "KeyW".to_string(),
                key_backward: "KeyS".to_string(),
                key_left:     "KeyA".to_string(),
                key_right:    "KeyD".to_string(),
                key_jump:     "KeyJ".to_string(),
                key_sprint:   "ShiftLeft".to_string(),
                rotation_speed: 3.000_f32,
                velocity_y: 0.0_f32,
                on_ground: true,
                ground_sensor_distance: 1.700_f32,
                is_moving: false,
                wall_probe_dist: 0.450_f32,
                wall_slope_threshold: 0.400_f32,
                air_slope_threshold: 0.700_f32,
            },
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
        avian3d::prelude::RigidBody::Dynamic,
    ))
    .with_children(|parent| {
        // --- "Player Body" ---
        parent.spawn((
            Name::new("Player Body"),
            Transform {
                translation: Vec3::new(0.000000_f32, -0.900000_f32, 0.000000_f32),
                rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
                scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
            },
            avian3d::prelude::Collider::capsule(0.300_f32, 1.000_f32),
        ))
        .with_children(|parent| {
            // --- "Feet" ---
            parent.spawn((
                Name::new("Feet"),
                (
                    avian3d::prelude::Collider::sphere(0.200_f32),
                    avian3d::prelude::Sensor,
                    avian3d::prelude::CollisionLayers::new(2, 4294967295u32),
                ),
            ));
        });
    });
    // --- "Rover" ---
    commands.spawn((
        Name::new("Rover"),
        (
            super::gameplay::PlayerMarker {
                speed: 3.000_f32,
                sprint_speed: 6.000_f32,
                jump_height: 0.000_f32,
                gravity: 20.000_f32,
                mode: "Physics".to_string(),
                key_forward:  "KeyW".to_string(),
                key_backward: "KeyS".to_string(),
                key_left:     "KeyA".to_string(),
                key_right:    "KeyD".to_string(),
                key_jump:     "Space".to_string(),
                key_sprint:   "ShiftLeft".to_string(),
                rotation_speed: 3.000_f32,
                velocity_y: 0.0_f32,
                on_ground: true,
                ground_sensor_distance: 0.750_f32,
                is_moving: false,
                wall_probe_dist: 0.450_f32,
                wall_slope_threshold: 0.400_f32,
                air_slope_threshold: 0.700_f32,
            },
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Kinematic,
            avian3d::prelude::Collider::cuboid(2.000_f32, 1.500_f32, 4.000_f32),
        ),
    ));
    // --- "Ghost" ---
    commands.spawn((
        Name::new("Ghost"),
        (
            super::gameplay::PlayerMarker {
                speed: 2.000_f32,
                sprint_speed: 2.000_f32,
                jump_height: 0.500_f32,
                gravity: 20.000_f32,
                mode: "Physics".to_string(),
                key_forward:  "KeyW".to_string(),
                key_backward: "KeyS".to_string(),
                key_left:     "KeyA".to_string(),
                key_right:    "KeyD".to_string(),
                key_jump:     "Space".to_string(),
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
            avian3d::prelude::RigidBody::Dynamic,
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
    ));
    // --- "Walker" ---
    commands.spawn((
        Name::new("Walker"),
        super::gameplay::PlayerMarker {
            speed: 4.000_f32,
            sprint_speed: 8.000_f32,
            jump_height: 1.000_f32,
            gravity: 9.810_f32,
            mode: "ThirdPerson".to_string(),
            key_forward:  "ArrowUp".to_string(),
            key_backward: "ArrowDown".to_string(),
            key_left:     "ArrowLeft".to_string(),
            key_right:    "ArrowRight".to_string(),
            key_jump:     "Space".to_string(),
            key_sprint:   "ShiftRight".to_string(),
            rotation_speed: 2.500_f32,
            velocity_y: 0.0_f32,
            on_ground: true,
            ground_sensor_distance: 1.250_f32,
            is_moving: false,
            wall_probe_dist: 0.500_f32,
            wall_slope_threshold: 0.350_f32,
            air_slope_threshold: 0.650_f32,
        },
    ));
    // --- "Mech" ---
    commands.spawn((
        Name::new("Mech"),
        (
            super::gameplay::PlayerMarker {
                speed: 1.000_f32,
                sprint_speed: 2.000_f32,
                jump_height: 0.000_f32,
                gravity: 20.000_f32,
                mode: "Physics".to_string(),
                key_forward:  "KeyW".to_string(),
                key_backward: "KeyS".to_string(),
                key_left:     "KeyA".to_string(),
                key_right:    "KeyD".to_string(),
                key_jump:     "Space".to_string(),
                key_sprint:   "ShiftLeft".to_string(),
                rotation_speed: 3.000_f32,
                velocity_y: 0.0_f32,
                on_ground: true,
                ground_sensor_distance: 1.400_f32,
                is_moving: false,
                wall_probe_dist: 0.450_f32,
                wall_slope_threshold: 0.400_f32,
                air_slope_threshold: 0.700_f32,
            },
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
        avian3d::prelude::RigidBody::Dynamic,
    ))
    .with_children(|parent| {
        // --- "Mech Shell" ---
        parent.spawn((
            Name::new("Mech Shell"),
            Transform {
                translation: Vec3::new(0.000000_f32, 0.400000_f32, 0.000000_f32),
                rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
                scale: Vec3::new(2.000000_f32, 2.000000_f32, 2.000000_f32),
            },
            // TODO: Mesh collider — nécessite un chargement async
        ));
    });
    // --- "Follow Cam" ---
    commands.spawn((
        Name::new("Follow Cam"),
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
        super::gameplay::CameraFollowMarker {
            offset: Vec3::new(0.000_f32, 3.000_f32, -6.000_f32),
            smooth: 5.000_f32,
            look_at_target: true,
            camera_margin: 0.500_f32,
        },
    ));
    // --- "Hound" ---
    commands.spawn((
        Name::new("Hound"),
        (
            Mesh3d(meshes.add(Capsule3d::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.400000_f32, 0.300000_f32, 0.200000_f32, 1.000000_f32),
                ..default()
            })),
        ),
        super::gameplay::NavigationAgent {
            target_entity: "Player".to_string(),
            speed: 2.500_f32,
            stop_distance: 1.000_f32,
            rotate_toward_target: true,
        },
    ));
    // --- "Crate" ---
    commands.spawn((
        Name::new("Crate"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Dynamic,
            avian3d::prelude::Collider::cuboid(1.000_f32, 1.000_f32, 1.000_f32),
        ),
    ));
    // --- "Coin" ---
    commands.spawn((
        Name::new("Coin"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            avian3d::prelude::Collider::sphere(0.250_f32),
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionLayers::new(4, 1u32),
        ),
    ));
    // --- "Pillar" ---
    commands.spawn((
        Name::new("Pillar"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            avian3d::prelude::Collider::cylinder(0.500_f32, 4.000_f32),
            avian3d::prelude::CollisionLayers::new(2, 4294967295u32),
        ),
    ));
    // --- "Rock" ---
    commands.spawn((
        Name::new("Rock"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            // TODO: Mesh collider — nécessite un chargement async
            avian3d::prelude::CollisionLayers::new(2, 3u32),
        ),
    ));
    // --- "Hinge" ---
    commands.spawn((
        Name::new("Hinge"),
    ));
    // --- "Tower" ---
    commands.spawn((
        Name::new("Tower"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            avian3d::prelude::Collider::cuboid(4.000_f32, 20.000_f32, 4.000_f32),
        ),
    ))
    .with_children(|parent| {
        // --- "Tower Floor 1" ---
        parent.spawn((
            Name::new("Tower Floor 1"),
        ))
        .with_children(|parent| {
            // --- "Tower Floor 2" ---
            parent.spawn((
                Name::new("Tower Floor 2"),
                PointLight {
                    color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
                    intensity: 10000.0_f32,
                    range: 20.000_f32,
                    radius: 0.0000_f32,
                    shadows_enabled: true,
                    ..default()
                },
            ))
            .with_children(|parent| {
                // --- "entité #18" ---
                parent.spawn((
                ));
            });
        });
        // --- "Tower Flag" ---
        parent.spawn((
            Name::new("Tower Flag"),
            (
                Mesh3d(meshes.add(Plane3d::default())),
                MeshMaterial3d(materials.add(StandardMaterial {
                    base_color: Color::srgba(1.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
                    ..default()
                })),
            ),
        ));
    });
    commands.insert_resource(bevy::light::GlobalAmbientLight {
        color: Color::srgba(0.900000_f32, 0.900000_f32, 1.000000_f32, 1.000000_f32),
        brightness: 250.0_f32,
        affects_lightmapped_meshes: true,
    });
}
