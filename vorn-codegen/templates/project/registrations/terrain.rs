        .add_systems(Startup, gen::gameplay::setup_terrain.after(gen::scene::setup_scene))
