//! `bevy_tasks` 0.18.1: the task pools (crates/bevy_tasks/src/lib.rs).

use core::future::Future;
use core::ops::Deref;

// crates/bevy_tasks/src/task_pool.rs:135
pub struct TaskPool {
    _private: (),
}

impl TaskPool {
    // crates/bevy_tasks/src/task_pool.rs:559
    pub fn spawn<T>(&self, future: impl Future<Output = T> + Send + 'static) -> Task<T>
    where
        T: Send + 'static,
    {
        let _ = future;
        todo!()
    }
}

// crates/bevy_tasks/src/task.rs:19
pub struct Task<T>(core::marker::PhantomData<T>);

impl<T> Task<T> {
    // crates/bevy_tasks/src/task.rs:63
    pub fn detach(self) {
        todo!()
    }
}

// crates/bevy_tasks/src/usages.rs `taskpool!`: a global pool, `get()` and `Deref` to `TaskPool`.
macro_rules! taskpool {
    ($type:ident) => {
        pub struct $type(TaskPool);

        impl $type {
            pub fn get_or_init(f: impl FnOnce() -> TaskPool) -> &'static Self {
                let _ = f;
                todo!()
            }

            pub fn try_get() -> Option<&'static Self> {
                todo!()
            }

            pub fn get() -> &'static Self {
                todo!()
            }
        }

        impl Deref for $type {
            type Target = TaskPool;
            fn deref(&self) -> &Self::Target {
                todo!()
            }
        }
    };
}

// crates/bevy_tasks/src/usages.rs:52, 62, 70
taskpool!(ComputeTaskPool);
taskpool!(AsyncComputeTaskPool);
taskpool!(IoTaskPool);

// crates/bevy_tasks/src/lib.rs:49 (`conditional_send!`; outside WebAssembly the bound is `Send`)
pub trait ConditionalSend: Send {}
impl<T: Send> ConditionalSend for T {}

// crates/bevy_tasks/src/lib.rs:65
pub trait ConditionalSendFuture: Future + ConditionalSend {}
// crates/bevy_tasks/src/lib.rs:67
impl<T: Future + ConditionalSend> ConditionalSendFuture for T {}

// crates/bevy_tasks/src/lib.rs:72
pub type BoxedFuture<'a, T> = core::pin::Pin<Box<dyn ConditionalSendFuture<Output = T> + 'a>>;
