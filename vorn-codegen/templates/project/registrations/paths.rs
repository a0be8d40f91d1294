        .add_systems(Startup, gen::gameplay::setup_path_followers)
        .add_systems(Update, gen::gameplay::follow_path_system)
