        .add_systems(Startup, gen::gameplay::auto_load_startup.before(gen::scene::setup_scene))
