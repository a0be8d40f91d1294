        .init_state::<AppState>()
        .insert_state(AppState::@@initial@@)
