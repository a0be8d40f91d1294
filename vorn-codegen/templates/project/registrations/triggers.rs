        .add_systems(Update, gen::gameplay::trigger_detection_system)
