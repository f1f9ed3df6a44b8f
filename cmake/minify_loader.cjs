// Shortens the program's loader (emscripten's JavaScript glue) for the browser's download:
//   node cmake/minify_loader.cjs TERSER_BUNDLE IN OUT
// Every top-level name is shortened except Module, the object the page and the program share;
// what the page calls on it are properties, which keep their names.
const { readFileSync, writeFileSync } = require("node:fs");
const [bundle, input, output] = process.argv.slice(2);
const { minify } = require(bundle);

minify(readFileSync(input, "utf8"), {
  ecma: 2019, toplevel: true, mangle: { reserved: ["Module"] }, compress: { passes: 2 },
}).then((result) => writeFileSync(output, result.code), (error) => {
  console.error(`minify_loader: ${input}: ${error.message ?? error}`);
  process.exit(1);
});
