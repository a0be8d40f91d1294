        .add_systems(Update, gen::gameplay::navigation_system)
