        // Océan (bevy_water)
        .add_plugins(WaterPlugin)
        .insert_resource(WaterSettings {
            height: @@height@@,
            amplitude: @@amplitude@@,
            spawn_tiles: Some(bevy::math::UVec2::new(@@tiles_x@@, @@tiles_z@@)),
            alpha_mode: bevy::render::alpha::AlphaMode::Opaque,
            deep_color: bevy::prelude::Color::srgba(@@deep_color@@),
            shallow_color: bevy::prelude::Color::srgba(@@shallow_color@@),
            clarity: @@clarity@@,
            ..default()
        })
