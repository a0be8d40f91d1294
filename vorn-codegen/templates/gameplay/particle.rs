// ---- Particules CPU (J53) ----

/// Nom de l'émetteur porté par l'entité.
#[derive(Component)]
pub struct ParticleEmitterTag(pub String);

/// Émetteur de particules ; couleurs en RGBA linéaire.
#[derive(Component)]
pub struct ParticleEmitter {
    pub rate: f32,
    pub lifetime: f32,
    pub speed: f32,
    pub spread_rad: f32,
    pub color_start: LinearRgba,
    pub color_end: LinearRgba,
    pub size_start: f32,
    pub size_end: f32,
    pub gravity: f32,
    timer: f32,
    counter: u32,
}

#[derive(Component)]
pub struct Particle {
    pub velocity: Vec3,
    pub lifetime: f32,
    pub age: f32,
    pub color_start: LinearRgba,
    pub color_end: LinearRgba,
    pub size_start: f32,
    pub size_end: f32,
    pub gravity: f32,
}

/// Pseudo-aléatoire dans 0..1 tiré du compteur de l'émetteur.
fn particle_cheap_rand(seed: u32) -> f32 {
    seed.wrapping_mul(2654435761) as f32 / u32::MAX as f32
}

/// Vitesse initiale dans un cône autour de +Y d'ouverture `spread_rad`.
fn particle_spawn_velocity(counter: u32, spread_rad: f32, speed: f32) -> Vec3 {
    let theta = particle_cheap_rand(counter) * std::f32::consts::TAU;
    let phi = particle_cheap_rand(counter.wrapping_add(1)) * spread_rad;
    Vec3::new(phi.sin() * theta.cos(), phi.cos(), phi.sin() * theta.sin()) * speed
}

#[allow(unused_mut, unused_variables)]
pub fn setup_particle_emitters(mut commands: Commands, query: Query<(Entity, &ParticleEmitterTag)>) {
@@blocks@@}

/// Vieillit, déplace et réduit les particules ; chaque émetteur en crée `rate` par seconde.
pub fn particle_system(
    mut commands: Commands,
    time: Res<Time>,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<StandardMaterial>>,
    mut particles: Query<(Entity, &mut Particle, &mut Transform)>,
    mut emitters: Query<(&mut ParticleEmitter, &GlobalTransform)>,
) {
    let dt = time.delta_secs();
    for (entity, mut particle, mut transform) in &mut particles {
        particle.age += dt;
        if particle.age >= particle.lifetime {
            commands.entity(entity).despawn();
            continue;
        }
        particle.velocity.y += particle.gravity * dt;
        transform.translation += particle.velocity * dt;
        let progress = (particle.age / particle.lifetime).clamp(0.0, 1.0);
        let size = particle.size_start + (particle.size_end - particle.size_start) * progress;
        transform.scale = Vec3::splat(size.max(0.001));
    }

    for (mut emitter, global) in &mut emitters {
        if emitter.rate <= 0.0 {
            continue;
        }
        emitter.timer += dt;
        let interval = 1.0 / emitter.rate;
        while emitter.timer >= interval {
            emitter.timer -= interval;
            let velocity = particle_spawn_velocity(emitter.counter, emitter.spread_rad, emitter.speed);
            commands.spawn((
                Mesh3d(meshes.add(Sphere::new(0.1))),
                MeshMaterial3d(materials.add(StandardMaterial {
                    base_color: emitter.color_start.into(),
                    unlit: true,
                    ..default()
                })),
                Transform::from_translation(global.translation())
                    .with_scale(Vec3::splat(emitter.size_start.max(0.001))),
                Particle {
                    velocity,
                    lifetime: emitter.lifetime,
                    age: 0.0,
                    color_start: emitter.color_start,
                    color_end: emitter.color_end,
                    size_start: emitter.size_start,
                    size_end: emitter.size_end,
                    gravity: emitter.gravity,
                },
            ));
            emitter.counter = emitter.counter.wrapping_add(7);
        }
    }
}

