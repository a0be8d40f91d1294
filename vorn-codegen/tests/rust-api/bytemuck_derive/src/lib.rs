//! `bytemuck_derive`
