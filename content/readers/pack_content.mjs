// Writes OUT: a C++ source holding every JSON file under ROOT in the packed form of
// content/readers/content_pack.h, by its path relative to ROOT. Run by the browser build.
//   node content/readers/pack_content.mjs ROOT OUT
import { readdirSync, readFileSync, writeFileSync, existsSync } from "node:fs";
import { join, relative } from "node:path";

const [root, out] = process.argv.slice(2);

function jsonFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return jsonFiles(path);
    return entry.name.endsWith(".json") ? [path] : [];
  });
}

function varint(bytes, value) {
  let rest = BigInt(value);
  do {
    let byte = Number(rest & 0x7fn);
    rest >>= 7n;
    if (rest > 0n) byte |= 0x80;
    bytes.push(byte);
  } while (rest > 0n);
}
const zigzag = (value) => (value >= 0n ? value << 1n : (-value << 1n) - 1n);
const utf8 = (text) => [...Buffer.from(text, "utf8")];

// A decimal m / 10^e that divides back to exactly this double, or null.
function decimal(value) {
  for (let places = 1; places <= 22; ++places) {
    const mantissa = Math.round(value * 10 ** places);
    if (Math.abs(mantissa) < 2 ** 53 && mantissa / 10 ** places === value) return [BigInt(mantissa), places];
  }
  return null;
}

function pack(bytes, value) {
  if (value === null) bytes.push(0);
  else if (value === false) bytes.push(1);
  else if (value === true) bytes.push(2);
  else if (typeof value === "number") {
    const asDecimal = Number.isInteger(value) ? null : decimal(value);
    if (Number.isSafeInteger(value)) {
      bytes.push(3);
      varint(bytes, zigzag(BigInt(value)));
    } else if (asDecimal) {
      bytes.push(4);
      varint(bytes, zigzag(asDecimal[0]));
      bytes.push(asDecimal[1]);
    } else {
      bytes.push(5);
      const buffer = Buffer.alloc(8);
      buffer.writeDoubleLE(value);
      bytes.push(...buffer);
    }
  } else if (typeof value === "string") {
    bytes.push(6);
    const text = utf8(value);
    varint(bytes, text.length);
    bytes.push(...text);
  } else if (Array.isArray(value)) {
    bytes.push(7);
    varint(bytes, value.length);
    for (const item of value) pack(bytes, item);
  } else {
    bytes.push(8);
    const members = Object.keys(value).map((key) => [Buffer.from(key, "utf8"), value[key]]);
    members.sort((a, b) => Buffer.compare(a[0], b[0]));
    varint(bytes, members.length);
    for (const [name, member] of members) {
      varint(bytes, name.length);
      bytes.push(...name);
      pack(bytes, member);
    }
  }
}

const files = jsonFiles(root).map((path) => relative(root, path).split("\\").join("/")).sort();
let arrays = "";
let entries = "";
files.forEach((name, index) => {
  const bytes = [..."SDP1"].map((c) => c.charCodeAt(0));
  try {
    pack(bytes, JSON.parse(readFileSync(join(root, name), "utf8")));
  } catch (error) {
    console.error(`${name}: ${error.message}`);
    process.exit(1);
  }
  arrays += `const unsigned char kFile${index}[] = {${bytes.join(",")}};\n`;
  entries += `      {"${name}", {reinterpret_cast<const char*>(kFile${index}), sizeof kFile${index}}},\n`;
});
const source = `// Generated from content/data by content/readers/pack_content.mjs; do not edit.
#include "content/readers/embedded_files.h"

namespace content {
namespace {

${arrays}
}  // namespace

const std::map<std::string, std::string_view>& EmbeddedFiles() {
  static const std::map<std::string, std::string_view> files{
${entries}  };
  return files;
}

}  // namespace content
`;
if (!existsSync(out) || readFileSync(out, "utf8") !== source) writeFileSync(out, source);
