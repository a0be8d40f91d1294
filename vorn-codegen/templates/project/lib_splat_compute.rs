    // Compute shader splat renderer (toutes plateformes — F9 pour toggle)
    {
        app.add_plugins(gen::splat_compute::SplatComputePlugin);
        app.add_systems(
            Startup,
            gen::splat_compute::add_depth_prepass.after(gen::scene::setup_scene),
        );
        app.add_systems(
            Update,
            (
                gen::splat_compute::setup_compute_output,
                gen::splat_compute::project_and_sort_splats,
                gen::splat_compute::toggle_splat_method,
            ),
        );
    }
