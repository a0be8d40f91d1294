        .add_systems(Update, gen::gameplay::gltf_animation_setup)
        .add_systems(Update, gen::gameplay::player_anim_system.after(gen::gameplay::gltf_animation_setup))
