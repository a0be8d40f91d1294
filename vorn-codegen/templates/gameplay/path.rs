// ---- Chemin (Path / J52) ----

/// Nom du chemin que suit l'entité.
#[derive(Component)]
pub struct PathFollowerTag(pub String);

/// `current` : point de passage que le suiveur quitte ; `t` : fraction 0..1 du trajet vers le
/// suivant.
#[derive(Component)]
pub struct PathFollower {
    pub points: Vec<Vec3>,
    pub speed: f32,
    pub closed: bool,
    pub current: usize,
    pub t: f32,
}

#[allow(unused_mut, unused_variables)]
pub fn setup_path_followers(mut commands: Commands, query: Query<(Entity, &PathFollowerTag)>) {
@@blocks@@}

/// Avance chaque suiveur à vitesse constante ; un chemin fermé boucle, un chemin ouvert s'arrête
/// sur son dernier point.
pub fn follow_path_system(time: Res<Time>, mut followers: Query<(&mut PathFollower, &mut Transform)>) {
    let dt = time.delta_secs();
    for (mut follower, mut transform) in &mut followers {
        let count = follower.points.len();
        if count < 2 {
            continue;
        }
        let last = count - 1;
        if !follower.closed && follower.current >= last {
            follower.current = last;
            follower.t = 0.0;
            transform.translation = follower.points[last];
            continue;
        }
        let next = (follower.current + 1) % count;
        let segment = follower.points[follower.current].distance(follower.points[next]);
        if segment > 1e-4 {
            follower.t += follower.speed * dt / segment;
        } else {
            // Deux points confondus : le segment est franchi aussitôt.
            follower.t = follower.t.max(1.0);
        }
        if follower.t >= 1.0 {
            // Autant de points franchis que d'unités entières de t.
            let steps = follower.t.floor();
            follower.t -= steps;
            let reached = follower.current.saturating_add(steps as usize);
            if follower.closed {
                follower.current = reached % count;
            } else if reached >= last {
                follower.current = last;
                follower.t = 0.0;
                transform.translation = follower.points[last];
                continue;
            } else {
                follower.current = reached;
            }
        }
        let from = follower.points[follower.current];
        let to = follower.points[(follower.current + 1) % count];
        transform.translation = from.lerp(to, follower.t);
    }
}

