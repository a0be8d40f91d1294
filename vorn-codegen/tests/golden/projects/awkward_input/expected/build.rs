//! ════════════════════════════════════════════════════════════════════════
//! build.rs — FICHIER GÉNÉRÉ AUTOMATIQUEMENT, réécrit à chaque export depuis Kelvane.
//! Intègre l'icône assets/app_icon.ico dans l'exécutable Windows.
//! ════════════════════════════════════════════════════════════════════════

fn main() {
    println!("cargo:rerun-if-changed=assets/app_icon.ico");

    #[cfg(windows)]
    {
        let icon = "assets/app_icon.ico";
        if std::path::Path::new(icon).exists() {
            let mut res = winresource::WindowsResource::new();
            res.set_icon(icon);
            if let Err(e) = res.compile() {
                eprintln!("build.rs: impossible d'intégrer l'icône Windows : {e}");
            }
        } else {
            println!(
                "cargo:warning=Icône Windows absente ({icon}) — place un fichier .ico pour l'intégrer à l'exécutable."
            );
        }
    }
}
