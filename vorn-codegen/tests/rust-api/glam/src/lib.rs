//! `glam`
