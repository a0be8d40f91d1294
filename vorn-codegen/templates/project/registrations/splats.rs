        .add_systems(Startup, gen::gameplay::setup_splat.after(gen::scene::setup_scene))
        .add_systems(bevy::app::Update, gen::gameplay::update_splat_billboards)
        .add_systems(Update, gen::gameplay::load_pending_splats)
