    // Joystick virtuel Android
    #[cfg(target_os = "android")]
    {
        app.add_systems(Startup, gen::gameplay::setup_touch_ui);
        app.add_systems(
            Update,
            gen::gameplay::virtual_joystick_system.before(gen::gameplay::player_movement_system),
        );
    }
