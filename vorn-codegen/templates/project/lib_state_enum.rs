/// États du jeu définis dans l'éditeur.
#[derive(States, Debug, Clone, PartialEq, Eq, Hash, Default)]
pub enum AppState {
@@variants@@}

