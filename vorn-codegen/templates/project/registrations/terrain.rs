        .add_systems(Startup, gen::gameplay::setup_terrain.after(gen::scene::setup_scene))
        .add_systems(Update, gen::gameplay::build_pending_terrains)
