//! Buffered messages (crates/bevy_ecs/src/message/).

use core::marker::PhantomData;

pub use bevy_ecs_macros::Message;

use crate::change_detection::{Res, ResMut, Tick};
use crate::resource::Resource;
use crate::system::{Local, ReadOnlySystemParam, SystemMeta, SystemParam};
use crate::world::{UnsafeWorldCell, World};

// crates/bevy_ecs/src/message/mod.rs:91
#[diagnostic::on_unimplemented(
    message = "`{Self}` is not an `Message`",
    label = "invalid `Message`",
    note = "consider annotating `{Self}` with `#[derive(Message)]`"
)]
pub trait Message: Send + Sync + 'static {}

// crates/bevy_ecs/src/message/mod.rs:116
pub struct MessageId<M: Message> {
    pub id: usize,
    pub(super) _marker: PhantomData<M>,
}

// crates/bevy_ecs/src/message/messages.rs:95 (derives `Resource`)
#[derive(Debug)]
pub struct Messages<E: Message> {
    _marker: PhantomData<E>,
}
impl<E: Message> Resource for Messages<E> {}

impl<E: Message> Default for Messages<E> {
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/message/message_cursor.rs:54
#[derive(Debug)]
pub struct MessageCursor<E: Message> {
    _marker: PhantomData<E>,
}

impl<E: Message> Default for MessageCursor<E> {
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/message/message_reader.rs:17 (derives `SystemParam` from its fields)
#[derive(Debug)]
pub struct MessageReader<'w, 's, E: Message> {
    pub(super) reader: Local<'s, MessageCursor<E>>,
    messages: Res<'w, Messages<E>>,
}

// The `SystemParam` derive: the state and item are the fields'.
unsafe impl<E: Message> SystemParam for MessageReader<'_, '_, E> {
    type State = (
        <Local<'static, MessageCursor<E>> as SystemParam>::State,
        <Res<'static, Messages<E>> as SystemParam>::State,
    );
    type Item<'w, 's> = MessageReader<'w, 's, E>;
    fn init_state(_world: &mut World) -> Self::State {
        todo!()
    }
    unsafe fn get_param<'w, 's>(
        _state: &'s mut Self::State,
        _system_meta: &SystemMeta,
        _world: UnsafeWorldCell<'w>,
        _change_tick: Tick,
    ) -> Self::Item<'w, 's> {
        todo!()
    }
}
unsafe impl<E: Message> ReadOnlySystemParam for MessageReader<'_, '_, E> {}

// crates/bevy_ecs/src/message/message_reader.rs:23
impl<'w, 's, E: Message> MessageReader<'w, 's, E> {
    // crates/bevy_ecs/src/message/message_reader.rs:27
    pub fn read(&mut self) -> MessageIterator<'_, E> {
        todo!()
    }

    // crates/bevy_ecs/src/message/message_reader.rs:77
    pub fn len(&self) -> usize {
        todo!()
    }

    // crates/bevy_ecs/src/message/message_reader.rs:102
    pub fn is_empty(&self) -> bool {
        todo!()
    }

    // crates/bevy_ecs/src/message/message_reader.rs:112
    pub fn clear(&mut self) {
        todo!()
    }
}

// crates/bevy_ecs/src/message/iterators.rs:8
#[derive(Debug)]
pub struct MessageIterator<'a, M: Message> {
    _marker: PhantomData<&'a M>,
}

// crates/bevy_ecs/src/message/iterators.rs:12
impl<'a, M: Message> Iterator for MessageIterator<'a, M> {
    type Item = &'a M;
    fn next(&mut self) -> Option<Self::Item> {
        todo!()
    }
}

// crates/bevy_ecs/src/message/iterators.rs:38
impl<'a, M: Message> ExactSizeIterator for MessageIterator<'a, M> {}

// crates/bevy_ecs/src/message/message_writer.rs:57 (derives `SystemParam`)
pub struct MessageWriter<'w, E: Message> {
    messages: ResMut<'w, Messages<E>>,
}

unsafe impl<E: Message> SystemParam for MessageWriter<'_, E> {
    type State = (<ResMut<'static, Messages<E>> as SystemParam>::State,);
    type Item<'w, 's> = MessageWriter<'w, E>;
    fn init_state(_world: &mut World) -> Self::State {
        todo!()
    }
    unsafe fn get_param<'w, 's>(
        _state: &'s mut Self::State,
        _system_meta: &SystemMeta,
        _world: UnsafeWorldCell<'w>,
        _change_tick: Tick,
    ) -> Self::Item<'w, 's> {
        todo!()
    }
}

// crates/bevy_ecs/src/message/message_writer.rs:62
impl<'w, E: Message> MessageWriter<'w, E> {
    // crates/bevy_ecs/src/message/message_writer.rs:69
    pub fn write(&mut self, message: E) -> MessageId<E> {
        let _ = message;
        todo!()
    }

    // crates/bevy_ecs/src/message/message_writer.rs:90
    pub fn write_default(&mut self) -> MessageId<E>
    where
        E: Default,
    {
        todo!()
    }
}
