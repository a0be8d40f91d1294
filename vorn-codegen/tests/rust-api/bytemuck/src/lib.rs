//! `bytemuck`
