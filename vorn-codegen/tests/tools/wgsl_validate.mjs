// Parses and validates WGSL files with naga (compiled to WebAssembly, installed by
// scripts/install-deps). Usage: node wgsl_validate.mjs <package dir> <file.wgsl>...
// Prints one line per rejected file and exits 1 when any is rejected.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, ...files] = process.argv.slice(2);
const glue = await import(pathToFileURL(join(packageDir, 'wgsl_wasm_transpiler_bg.js')).href);
const wasm = readFileSync(join(packageDir, 'wgsl_wasm_transpiler_bg.wasm'));
const { instance } = await WebAssembly.instantiate(wasm, { './wgsl_wasm_transpiler_bg.js': glue });
glue.__wbg_set_wasm(instance.exports);
instance.exports.__wbindgen_start?.();

let rejected = 0;
for (const file of files) {
  try {
    // Writing WGSL back needs the module to have passed naga's validator.
    glue.compileShader(readFileSync(file, 'utf8'), 'wgsl');
  } catch (error) {
    rejected += 1;
    console.log(`${file}: ${error}`);
  }
}
process.exit(rejected === 0 ? 0 : 1);
