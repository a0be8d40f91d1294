@@banner@@//! Systèmes de gameplay de la scène.
