        .add_systems(Startup, gen::gameplay::apply_custom_shader_@@index@@.after(gen::scene::setup_scene))
