//! `avian3d`
