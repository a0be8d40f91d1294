//! `winresource`
