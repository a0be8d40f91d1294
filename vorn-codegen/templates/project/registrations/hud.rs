        .init_resource::<gen::gameplay::HudState>()
        .add_systems(Startup, gen::gameplay::setup_hud)
