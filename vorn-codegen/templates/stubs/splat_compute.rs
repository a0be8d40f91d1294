//! Rendu des splats gaussiens par compute shader (texte fixe, réécrit à chaque export).
