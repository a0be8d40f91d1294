/// Commandes tactiles : joystick (axes dans -1..1), B maintenu = sprint, A = saut (vrai une
/// seule frame, à l'appui).
#[derive(Resource, Default)]
pub struct TouchControls {
    pub move_dir: Vec2,
    pub sprint: bool,
    pub jump: bool,
}

/// Doigt qui tient le joystick et centre du joystick à l'écran.
#[cfg(target_os = "android")]
#[derive(Resource, Default)]
pub struct JoystickState {
    pub touch_id: Option<u64>,
    pub origin: Vec2,
}

/// Doigts qui tiennent les boutons A (saut) et B (sprint), et l'état de A à la frame précédente.
#[cfg(target_os = "android")]
#[derive(Resource, Default)]
pub struct ButtonTouches {
    pub jump_id: Option<u64>,
    pub sprint_id: Option<u64>,
    pub jump_was_held: bool,
}

#[cfg(target_os = "android")]
#[derive(Component)]
pub struct JoystickThumbNode;

/// Crée le joystick et les deux boutons (pixels logiques).
#[cfg(target_os = "android")]
pub fn setup_touch_ui(mut commands: Commands) {
    commands.insert_resource(TouchControls::default());
    commands.insert_resource(JoystickState::default());
    commands.insert_resource(ButtonTouches::default());

    // Base du joystick
    commands.spawn((
        Node {
            position_type: PositionType::Absolute,
            left: Val::Px(40.0),
            bottom: Val::Px(40.0),
            width: Val::Px(160.0),
            height: Val::Px(160.0),
            border: UiRect::all(Val::Px(4.0)),
            border_radius: BorderRadius::MAX,
            ..default()
        },
        BackgroundColor(Color::srgba(1.0, 1.0, 1.0, 0.10)),
        BorderColor::all(Color::srgba(1.0, 1.0, 1.0, 0.40)),
    ));
    // Pouce du joystick
    commands.spawn((
        Node {
            position_type: PositionType::Absolute,
            left: Val::Px(90.0),
            bottom: Val::Px(90.0),
            width: Val::Px(60.0),
            height: Val::Px(60.0),
            border_radius: BorderRadius::MAX,
            ..default()
        },
        BackgroundColor(Color::srgba(1.0, 1.0, 1.0, 0.60)),
        JoystickThumbNode,
    ));
    // Bouton A (saut)
    commands
        .spawn((
            Node {
                position_type: PositionType::Absolute,
                right: Val::Px(40.0),
                bottom: Val::Px(40.0),
                width: Val::Px(110.0),
                height: Val::Px(110.0),
                justify_content: JustifyContent::Center,
                align_items: AlignItems::Center,
                border_radius: BorderRadius::MAX,
                ..default()
            },
            BackgroundColor(Color::srgba(0.2, 0.85, 0.35, 0.55)),
        ))
        .with_children(|parent| {
            parent.spawn((
                Text::new("A"),
                TextFont {
                    font_size: 40.0,
                    ..default()
                },
                TextColor(Color::WHITE),
            ));
        });
    // Bouton B (sprint)
    commands
        .spawn((
            Node {
                position_type: PositionType::Absolute,
                right: Val::Px(170.0),
                bottom: Val::Px(40.0),
                width: Val::Px(110.0),
                height: Val::Px(110.0),
                justify_content: JustifyContent::Center,
                align_items: AlignItems::Center,
                border_radius: BorderRadius::MAX,
                ..default()
            },
            BackgroundColor(Color::srgba(0.85, 0.50, 0.10, 0.55)),
        ))
        .with_children(|parent| {
            parent.spawn((
                Text::new("B"),
                TextFont {
                    font_size: 40.0,
                    ..default()
                },
                TextColor(Color::WHITE),
            ));
        });
}

/// Taille logique de la fenêtre (taille physique / facteur d'échelle).
#[cfg(target_os = "android")]
fn logical_window_size(window: &Window) -> Vec2 {
    let scale = window.scale_factor();
    Vec2::new(
        window.physical_width() as f32 / scale,
        window.physical_height() as f32 / scale,
    )
}

/// Joystick et boutons tactiles ; l'axe Y de l'écran descend.
#[cfg(target_os = "android")]
pub fn virtual_joystick_system(
    touches: Res<Touches>,
    windows: Query<&Window, With<bevy::window::PrimaryWindow>>,
    mut controls: ResMut<TouchControls>,
    mut joystick: ResMut<JoystickState>,
    mut buttons: ResMut<ButtonTouches>,
    mut thumbs: Query<&mut Node, With<JoystickThumbNode>>,
) {
    let Ok(window) = windows.single() else {
        return;
    };
    let size = logical_window_size(window);
    let (w, h) = (size.x, size.y);

    for touch in touches.iter_just_pressed() {
        let position = touch.position();
        if position.x < 0.45 * w && joystick.touch_id.is_none() {
            joystick.touch_id = Some(touch.id());
            joystick.origin = Vec2::new(120.0, h - 120.0);
        } else if position.y >= 0.55 * h {
            if position.x >= w - 160.0 {
                if buttons.jump_id.is_none() {
                    buttons.jump_id = Some(touch.id());
                }
            } else if position.x >= w - 290.0 && buttons.sprint_id.is_none() {
                buttons.sprint_id = Some(touch.id());
            }
        }
    }

    if let Some(id) = joystick.touch_id {
        if touches.get_pressed(id).is_none() {
            joystick.touch_id = None;
            controls.move_dir = Vec2::ZERO;
            for mut thumb in &mut thumbs {
                thumb.left = Val::Px(90.0);
                thumb.bottom = Val::Px(90.0);
            }
        }
    }
    if let Some(id) = buttons.jump_id {
        if touches.get_pressed(id).is_none() {
            buttons.jump_id = None;
        }
    }
    if let Some(id) = buttons.sprint_id {
        if touches.get_pressed(id).is_none() {
            buttons.sprint_id = None;
        }
    }

    if let Some(touch) = joystick.touch_id.and_then(|id| touches.get_pressed(id)) {
        let delta = (touch.position() - joystick.origin).clamp_length_max(70.0);
        controls.move_dir = Vec2::new(delta.x, -delta.y) / 70.0;
        for mut thumb in &mut thumbs {
            thumb.left = Val::Px(90.0 + delta.x);
            thumb.bottom = Val::Px(90.0 - delta.y);
        }
    }

    let jump_held = buttons.jump_id.is_some();
    controls.jump = jump_held && !buttons.jump_was_held;
    buttons.jump_was_held = jump_held;
    controls.sprint = buttons.sprint_id.is_some();
}

/// Orbite de la caméra autour du joueur (radians).
#[derive(Resource, Default)]
pub struct CameraOrbit {
    pub yaw: f32,
    pub pitch: f32,
    pub touch_id: Option<u64>,
    pub last_pos: Vec2,
}

/// Clic droit maintenu : la souris fait tourner la caméra.
#[cfg(not(target_os = "android"))]
pub fn camera_orbit_system(
    mouse: Res<ButtonInput<MouseButton>>,
    mut motion: MessageReader<MouseMotion>,
    mut orbit: ResMut<CameraOrbit>,
) {
    if !mouse.pressed(MouseButton::Right) {
        motion.clear();
        return;
    }
    for event in motion.read() {
        orbit.yaw -= event.delta.x * 0.005;
        orbit.pitch -= event.delta.y * 0.005;
        orbit.pitch = orbit.pitch.clamp(-0.2, 1.3);
    }
}

/// Glisser dans le quart haut droit de l'écran fait tourner la caméra.
#[cfg(target_os = "android")]
pub fn camera_orbit_system(
    touches: Res<Touches>,
    windows: Query<&Window, With<bevy::window::PrimaryWindow>>,
    mut orbit: ResMut<CameraOrbit>,
) {
    let Ok(window) = windows.single() else {
        return;
    };
    let size = logical_window_size(window);

    if let Some(id) = orbit.touch_id {
        match touches.get_pressed(id) {
            Some(touch) => {
                let position = touch.position();
                let delta = position - orbit.last_pos;
                orbit.last_pos = position;
                orbit.yaw -= delta.x * 0.005;
                orbit.pitch -= delta.y * 0.005;
                orbit.pitch = orbit.pitch.clamp(-0.2, 1.3);
            }
            None => orbit.touch_id = None,
        }
    }
    if orbit.touch_id.is_none() {
        for touch in touches.iter_just_pressed() {
            let position = touch.position();
            if position.x > 0.50 * size.x && position.y < 0.55 * size.y {
                orbit.touch_id = Some(touch.id());
                orbit.last_pos = position;
                break;
            }
        }
    }
}

