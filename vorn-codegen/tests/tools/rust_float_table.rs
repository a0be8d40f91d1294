// Prints how Rust formats a fixed pseudo-random set of floats, one value a line:
//   f32 BITS {} {:.0} {:.1} {:.3} {:.4} {:.6}
//   f64 BITS {}
// The C++ formatting tests compare against this output (tests/data/rust_floats.txt).
fn main() {
    let mut state: u64 = 0x1234_5678_9abc_def0;
    let mut next = move || {
        state = state.wrapping_add(0x9E37_79B9_7F4A_7C15);
        let mut z = state;
        z = (z ^ (z >> 30)).wrapping_mul(0xBF58_476D_1CE4_E5B9);
        z = (z ^ (z >> 27)).wrapping_mul(0x94D0_49BB_1331_11EB);
        z ^ (z >> 31)
    };
    let scales = [1.0, 10.0, 100.0, 1000.0, 10000.0, 1e6, 1e9];
    for i in 0..3000u32 {
        let r = next();
        // A quarter are arbitrary bit patterns; the rest look like values typed in an editor.
        let value = if i % 4 == 0 {
            f32::from_bits(r as u32)
        } else {
            (((r % 2_000_001) as f64 - 1_000_000.0) / scales[(r >> 40) as usize % scales.len()]) as f32
        };
        println!("f32 {:08x} {} {:.0} {:.1} {:.3} {:.4} {:.6}", value.to_bits(), value, value, value, value, value, value);
    }
    for i in 0..300u32 {
        let r = next();
        let value = if i % 3 == 0 {
            // Moderate exponents keep the lines short.
            f64::from_bits((r & 0x800F_FFFF_FFFF_FFFF) | ((0x3C0 + (r >> 52) % 0x80) << 52))
        } else {
            ((r % 2_000_000_001) as f64 - 1_000_000_000.0) / scales[(r >> 40) as usize % scales.len()]
        };
        println!("f64 {:016x} {}", value.to_bits(), value);
    }
}
