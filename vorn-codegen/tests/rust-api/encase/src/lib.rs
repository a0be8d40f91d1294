//! `encase`
