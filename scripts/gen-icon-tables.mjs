#!/usr/bin/env node
// Builds the built-in icon tables (Font Awesome 7, Font Awesome 4.7 and
// Material Icons) from the metadata of the npm packages installed in
// resources/node_modules, and writes them as C++ data for core/icons.
//
// usage: gen-icon-tables.mjs <node_modules folder> <output .inc file>
//
// The names and code points come from the packages; the few choices that the
// packages cannot make (which of several old aliases a table keeps, the extra
// "-o" names that older projects may store) are listed below.

import fs from "node:fs";
import path from "node:path";

const [modules, output] = process.argv.slice(2);
if (!modules || !output) {
  console.error("usage: gen-icon-tables.mjs <node_modules folder> <output .inc file>");
  process.exit(2);
}

const read = (rel) => fs.readFileSync(path.join(modules, rel), "utf8");
const fail = (message) => {
  console.error(`gen-icon-tables: ${message}`);
  process.exit(1);
};
const byName = (a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0);

// ---------------------------------------------------------------------------
// Font Awesome 7 metadata: free icons only, with their aliases.

const families = JSON.parse(read("@fortawesome/fontawesome-free/metadata/icon-families.json"));
const fa7 = new Map(); // name -> { unicode, styles }
const fa7Alias = new Map(); // alias name -> icon name
for (const [name, icon] of Object.entries(families)) {
  const free = (icon.familyStylesByLicense && icon.familyStylesByLicense.free) || [];
  const styles = new Set(free.filter((s) => s.family === "classic").map((s) => s.style));
  if (styles.size === 0) continue;
  fa7.set(name, { unicode: parseInt(icon.unicode, 16), styles });
  for (const alias of (icon.aliases && icon.aliases.names) || []) fa7Alias.set(alias, name);
}
const resolveFa7 = (name) => (fa7.has(name) ? name : fa7Alias.get(name));
const defaultStyle = (styles) => (styles.has("solid") ? 0 : styles.has("brands") ? 2 : 1);
// A style the free fonts actually draw the icon in, preferring the wanted one.
const availableStyle = (styles, wanted) => {
  const names = ["solid", "regular", "brands"];
  return styles.has(names[wanted]) ? wanted : defaultStyle(styles);
};

// The compatibility list for version-4 names: old name -> { style, name }.
const shimSource = read("@fortawesome/fontawesome-free/js/v4-shims.js");
const shims = new Map();
for (const m of shimSource.matchAll(/\["([a-z0-9-]+)",\s*(null|"fa[srb]"),\s*(null|"[a-z0-9-]+")\]/g)) {
  const prefix = m[2] === "null" ? "fas" : JSON.parse(m[2]);
  shims.set(m[1], {
    style: { fas: 0, far: 1, fab: 2 }[prefix],
    name: m[3] === "null" ? m[1] : JSON.parse(m[3]),
  });
}
if (shims.size < 300) fail(`only ${shims.size} version-4 compatibility entries found`);

// ---------------------------------------------------------------------------
// Font Awesome 4.7: one name per icon.

// Where 4.7 has several names for one icon, the table keeps the last name of
// its style sheet's selector group (the icon's own name), except these.
const fa4Preferred = new Set([
  "gear", "save", "edit", "unlink", "rouble", "sheqel", "dollar", "y-combinator",
  "cut", "copy", "paste", "facebook", "rupee",
]);
// Kept beside the preferred name of their icon.
const fa4AlsoKept = new Set(["facebook-f", "inr"]);
// Brand icons added after 4.7, with their newer code points.
const fa4Later = ["square-threads", "square-x-twitter", "threads", "tiktok", "x-twitter"];

const fa4Css = read("font-awesome/css/font-awesome.css");
const fa4 = [];
for (const m of fa4Css.matchAll(/((?:\.fa-[a-z0-9-]+:before,?\s*)+)\{\s*content:\s*"\\([0-9a-f]+)";/g)) {
  const names = [...m[1].matchAll(/\.fa-([a-z0-9-]+):before/g)].map((n) => n[1]);
  const code = parseInt(m[2], 16);
  const chosen = names.find((n) => fa4Preferred.has(n)) || names[names.length - 1];
  fa4.push({ name: chosen, code });
  for (const n of names) if (n !== chosen && fa4AlsoKept.has(n)) fa4.push({ name: n, code });
}
for (const name of fa4Later) {
  const icon = fa7.get(name);
  if (!icon) fail(`${name} is not in the Font Awesome 7 metadata`);
  fa4.push({ name, code: icon.unicode });
}
fa4.sort(byName);

// ---------------------------------------------------------------------------
// Font Awesome 7: every 4.7 name, then the free icons that no 4.7 name stands
// for, then a few extra names that older projects store.

const fa7Rows = [];
const fa7RowNames = new Set();
const coveredIcons = new Set();
for (const { name, code } of fa4) {
  // A name that is still a free icon's own name keeps that icon, and so does
  // an alias whose compatibility entry leads to the same icon (the style
  // sheets know it); other names follow the compatibility list.
  const shim = shims.get(name);
  const direct = resolveFa7(name);
  const renamed = shim && !fa7.has(name) && resolveFa7(shim.name) !== direct;
  const restyled = shim && shim.name === name;
  const icon = renamed ? resolveFa7(shim.name) : direct;
  if (!icon) {
    // Not in the free set any more (e.g. "meanpath"): keeps its old code point.
    fa7Rows.push({ name, code, current: null, style: shim ? shim.style : 0 });
  } else {
    const info = fa7.get(icon);
    coveredIcons.add(icon);
    fa7Rows.push({
      name,
      code: info.unicode,
      current: renamed || restyled ? shim.name : null,
      style: renamed || restyled ? availableStyle(info.styles, shim.style) : defaultStyle(info.styles),
    });
  }
  fa7RowNames.add(name);
}

// Extra names with the name that the style sheets know them by.
const fa7Extras = [
  ["alarm-clock-o", 1, "alarm-clock"], ["clipboard-o", 1, "clipboard"], ["clone-o", 1, "clone"],
  ["closed-captioning", 1, "closed-captioning"], ["code-branch", 0, "code-branch"],
  ["comment-dots-o", 1, "comment-dots"], ["compass-o", 1, "compass"], ["copy-o", 1, "copy"],
  ["copyright-o", 1, "copyright"], ["edit-o", 1, "edit"], ["eye-o", 1, "eye"],
  ["eye-slash-o", 1, "eye-slash"], ["floppy-disk-o", 1, "floppy-disk"],
  ["folder-closed-o", 1, "folder-closed"], ["id-badge-o", 1, "id-badge"], ["image-o", 1, "image"],
  ["images-o", 1, "images"], ["mobile-vibrate", 1, "mobile-vibrate"], ["registered-o", 1, "registered"],
  ["tablet-button", 0, "tablet-screen-button"],
];
const extras = [];
for (const [name, style, current] of fa7Extras) {
  const icon = resolveFa7(current);
  if (!icon) fail(`extra name ${name}: ${current} is not a free Font Awesome 7 icon`);
  const info = fa7.get(icon);
  extras.push({ name, code: info.unicode, current, style: availableStyle(info.styles, style) });
}
const extraNames = new Set(extras.map((e) => e.name));

for (const [name, info] of fa7) {
  if (fa7RowNames.has(name) || extraNames.has(name) || coveredIcons.has(name)) continue;
  const style = info.styles.has("brands") && !info.styles.has("solid") ? 2 : info.styles.has("regular") ? 1 : 0;
  fa7Rows.push({ name, code: info.unicode, current: null, style });
  fa7RowNames.add(name);
}
for (const e of extras) fa7Rows.push(e);

// The digits first, then by name.
const isDigit = (r) => /^[0-9]$/.test(r.name);
fa7Rows.sort((a, b) => (isDigit(a) !== isDigit(b) ? (isDigit(a) ? -1 : 1) : byName(a, b)));

// ---------------------------------------------------------------------------
// Material Icons: the code points of the font that is shipped.

// The code points that a TrueType font maps to glyphs (cmap formats 4 and 12).
function fontCodePoints(file) {
  const buf = fs.readFileSync(file);
  const tables = buf.readUInt16BE(4);
  let cmap = -1;
  for (let i = 0; i < tables; i++) {
    const rec = 12 + 16 * i;
    if (buf.toString("latin1", rec, rec + 4) === "cmap") cmap = buf.readUInt32BE(rec + 8);
  }
  if (cmap < 0) fail(`${file} has no cmap table`);
  const codes = new Set();
  const subtables = buf.readUInt16BE(cmap + 2);
  for (let i = 0; i < subtables; i++) {
    const at = cmap + buf.readUInt32BE(cmap + 4 + 8 * i + 4);
    const format = buf.readUInt16BE(at);
    if (format === 4) {
      const segs = buf.readUInt16BE(at + 6) / 2;
      const ends = at + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, offsets = deltas + 2 * segs;
      for (let s = 0; s < segs; s++) {
        const end = buf.readUInt16BE(ends + 2 * s), start = buf.readUInt16BE(starts + 2 * s);
        const delta = buf.readUInt16BE(deltas + 2 * s), offset = buf.readUInt16BE(offsets + 2 * s);
        for (let c = start; c <= end && c !== 0xffff; c++) {
          let glyph;
          if (offset === 0) glyph = (c + delta) & 0xffff;
          else {
            glyph = buf.readUInt16BE(offsets + 2 * s + offset + 2 * (c - start));
            if (glyph !== 0) glyph = (glyph + delta) & 0xffff;
          }
          if (glyph !== 0) codes.add(c);
        }
      }
    } else if (format === 12) {
      const groups = buf.readUInt32BE(at + 12);
      for (let g = 0; g < groups; g++) {
        const start = buf.readUInt32BE(at + 16 + 12 * g), end = buf.readUInt32BE(at + 20 + 12 * g);
        const glyph = buf.readUInt32BE(at + 24 + 12 * g);
        for (let c = start; c <= end; c++) if (glyph + (c - start) !== 0) codes.add(c);
      }
    }
  }
  return codes;
}

// A name whose code point the font does not draw (the list and the font of
// the package disagree on a few) is left out.
const materialFont = fontCodePoints(path.join(modules, "material-design-icons-iconfont/dist/fonts/MaterialIcons-Regular.ttf"));
const materialCodes = JSON.parse(read("material-design-icons-iconfont/dist/fonts/MaterialIcons-Regular.json"));
const material = Object.entries(materialCodes)
  .map(([name, hex]) => ({ name: name.replace(/_/g, " "), code: parseInt(hex, 16) }))
  .filter((r) => materialFont.has(r.code));
material.sort(byName);

// ---------------------------------------------------------------------------
// Checks and output.

const unique = (rows, label) => {
  const seen = new Set();
  for (const r of rows) {
    if (seen.has(r.name)) fail(`${label}: ${r.name} is listed twice`);
    if (!/^[a-z0-9 -]+$/.test(r.name)) fail(`${label}: unexpected name ${JSON.stringify(r.name)}`);
    if (!(r.code > 0 && r.code <= 0x10ffff)) fail(`${label}: ${r.name} has no code point`);
    seen.add(r.name);
  }
};
unique(fa4, "Font Awesome 4.7");
unique(fa7Rows, "Font Awesome 7");
unique(material, "Material Icons");

const versions = ["@fortawesome/fontawesome-free", "font-awesome", "material-design-icons-iconfont"].map(
  (p) => `${p} ${JSON.parse(read(`${p}/package.json`)).version}`,
);
const str = (s) => (s === null ? "nullptr" : JSON.stringify(s));
const hex = (n) => `0x${n.toString(16).toUpperCase().padStart(4, "0")}`;
const lines = [
  "// Generated by scripts/gen-icon-tables.mjs from " + versions.join(", ") + ".",
  "// Do not edit: run scripts/install-deps to build it again.",
  "",
  `#define CORVELA_FONTAWESOME7_ICON_COUNT ${fa7Rows.length}`,
  `#define CORVELA_FONTAWESOME_ICON_COUNT ${fa4.length}`,
  `#define CORVELA_MATERIAL_ICON_COUNT ${material.length}`,
  "",
  "const FontAwesome7Icon FontAwesome7IconTable[] = {",
  ...fa7Rows.map((r) => `    {${str(r.name)}, ${hex(r.code)}, ${str(r.current)}, ${r.style}},`),
  "};",
  "",
  "const FontAwesomeIcon FontAwesomeIconTable[] = {",
  ...fa4.map((r) => `    {${str(r.name)}, ${hex(r.code)}},`),
  "};",
  "",
  "const MaterialIcon MaterialIconTable[] = {",
  ...material.map((r) => `    {${str(r.name)}, ${hex(r.code)}},`),
  "};",
  "",
];
const text = lines.join("\n");
fs.mkdirSync(path.dirname(output), { recursive: true });
if (!fs.existsSync(output) || fs.readFileSync(output, "utf8") !== text) fs.writeFileSync(output, text);

if (process.env.GEN_ICON_TABLES_STATS) {
  const styles = [0, 0, 0];
  for (const r of fa7Rows) styles[r.style]++;
  console.log(
    `Font Awesome 7: ${fa7Rows.length} rows (solid ${styles[0]}, regular ${styles[1]}, brands ${styles[2]}, ` +
      `${fa7Rows.filter((r) => r.current).length} with a current name); ` +
      `Font Awesome 4.7: ${fa4.length}; Material Icons: ${material.length}`,
  );
}
