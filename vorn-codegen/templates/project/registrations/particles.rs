        .add_systems(Startup, gen::gameplay::setup_particle_emitters)
        .add_systems(Update, gen::gameplay::particle_system)
