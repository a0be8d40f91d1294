// A game's app: plugins, resources, messages, states, observers, systems of every usual
// parameter kind, ordering and run conditions.
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_state", "bevy_window"] }
use bevy::prelude::*;

#[derive(Component, Default, Clone, Copy)]
pub struct Player {
    pub speed: f32,
}

#[derive(Component)]
pub struct Enemy;

// Reflected data may hold Bevy's own reflected types, such as an entity set.
#[derive(Component, Reflect, Default)]
#[reflect(Component)]
pub struct Watched {
    pub entities: bevy::ecs::entity::EntityHashSet,
}

#[derive(Resource, Default)]
pub struct Score(pub u32);

#[derive(Message, Clone, Copy)]
pub struct Scored(pub u32);

#[derive(States, Default, Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum GameState {
    #[default]
    Menu,
    Playing,
}

#[derive(Debug, Hash, PartialEq, Eq, Clone, SystemSet)]
pub struct Gameplay;

pub fn plugin(app: &mut App) {
    app.add_plugins(MinimalPlugins)
        .init_resource::<Score>()
        .insert_resource(Time::<Fixed>::from_hz(60.0))
        .add_message::<Scored>()
        .init_state::<GameState>()
        .configure_sets(Update, Gameplay.run_if(in_state(GameState::Playing)))
        .add_systems(Startup, setup)
        .add_systems(OnEnter(GameState::Playing), start)
        .add_systems(
            Update,
            (move_player, (score, report).chain(), follow)
                .in_set(Gameplay)
                .run_if(resource_exists::<Score>),
        )
        .add_systems(FixedUpdate, tick.run_if(|score: Res<Score>| score.0 < 10))
        .add_observer(on_enemy_added);
}

fn setup(mut commands: Commands) {
    commands.spawn((Player { speed: 2.0 }, Transform::default(), Name::new("player")));
    commands
        .spawn((Enemy, Transform::from_xyz(1.0, 0.0, 0.0)))
        .with_children(|parent| {
            parent.spawn(Transform::default());
        });
}

fn start(mut next: ResMut<NextState<GameState>>) {
    next.set(GameState::Playing);
}

fn move_player(time: Res<Time>, keys: Res<ButtonInput<KeyCode>>, mut players: Query<(&Player, &mut Transform)>) {
    for (player, mut transform) in &mut players {
        if keys.pressed(KeyCode::KeyW) {
            transform.translation.z -= player.speed * time.delta_secs();
        }
    }
}

fn score(mut writer: MessageWriter<Scored>, enemies: Query<Entity, (With<Enemy>, Without<Player>)>) {
    for _ in &enemies {
        writer.write(Scored(1));
    }
}

fn report(mut reader: MessageReader<Scored>, mut total: ResMut<Score>, mut seen: Local<u32>) {
    for scored in reader.read() {
        total.0 += scored.0;
        *seen += 1;
    }
    info!("score {} after {} messages", total.0, *seen);
}

fn follow(
    player: Single<&Transform, With<Player>>,
    mut others: Query<&mut Transform, (Without<Player>, With<Enemy>)>,
    children: Query<&Children>,
    names: Query<&Name>,
    score: Option<Res<Score>>,
) {
    for mut transform in &mut others {
        transform.translation = transform.translation.lerp(player.translation, 0.1);
    }
    for kids in &children {
        for child in kids.iter() {
            let _ = names.get(child);
        }
    }
    let _ = score.map(|s| s.0);
}

fn tick(mut commands: Commands, enemies: Query<Entity, With<Enemy>>) {
    for enemy in &enemies {
        commands.entity(enemy).insert(Name::new("gone")).remove::<Enemy>();
    }
}

fn on_enemy_added(add: On<Add, Enemy>, mut score: ResMut<Score>) {
    let _ = add.entity;
    score.0 += 1;
}
