#!/usr/bin/env node
// Arranges the icon-font folders of the resources folder from the npm
// packages installed in resources/node_modules: "fontawesome" (Font Awesome
// 4.7), "fontawesome7" (Font Awesome 7 by style) and "materialicons".
// Fonts that the packages ship as TrueType are linked; Font Awesome 7 ships
// WOFF2 only, which the text shaper cannot read, so those are unpacked to
// TrueType. Idempotent and quiet: a file is only made again when it is
// missing or older than its source or the last install.
//
// usage: arrange-icon-fonts.mjs <resources folder>

import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";

const resources = process.argv[2] && path.resolve(process.argv[2]);
if (!resources) {
  console.error("usage: arrange-icon-fonts.mjs <resources folder>");
  process.exit(2);
}
const modules = path.join(resources, "node_modules");

const links = [
  ["fontawesome", "fontawesome-webfont.ttf", "font-awesome/fonts/fontawesome-webfont.ttf"],
  ["fontawesome", "fontawesome-webfont.svg", "font-awesome/fonts/fontawesome-webfont.svg"],
  ["materialicons", "MaterialIcons-Regular.ttf", "material-design-icons-iconfont/dist/fonts/MaterialIcons-Regular.ttf"],
];
const unpacked = [
  ["fontawesome7", "fa-solid-900.ttf", "@fortawesome/fontawesome-free/webfonts/fa-solid-900.woff2"],
  ["fontawesome7", "fa-regular-400.ttf", "@fortawesome/fontawesome-free/webfonts/fa-regular-400.woff2"],
  ["fontawesome7", "fa-brands-400.ttf", "@fortawesome/fontawesome-free/webfonts/fa-brands-400.woff2"],
];

for (const [folder, name, source] of links) {
  if (!fs.existsSync(path.join(modules, source))) throw new Error(`missing ${source}: run npm ci in ${resources}`);
  fs.mkdirSync(path.join(resources, folder), { recursive: true });
  const link = path.join(resources, folder, name);
  const target = path.join("..", "node_modules", source);
  let current = null;
  try {
    current = fs.readlinkSync(link);
  } catch {
    // missing, or a plain file
  }
  if (current === target) continue;
  fs.rmSync(link, { force: true });
  fs.symlinkSync(target, link);
}

// npm gives package files a fixed old date; its own record of the install
// changes with every install.
const installed = fs.statSync(path.join(modules, ".package-lock.json")).mtimeMs;
const pending = unpacked.filter(([folder, name, source]) => {
  const out = path.join(resources, folder, name);
  if (!fs.existsSync(out) || fs.lstatSync(out).isSymbolicLink()) return true;
  const made = fs.statSync(out).mtimeMs;
  return made < installed || made < fs.statSync(path.join(modules, source)).mtimeMs;
});
if (pending.length > 0) {
  const require = createRequire(path.join(modules, "noop.js"));
  const woff2 = require("wawoff2");
  for (const [folder, name, source] of pending) {
    fs.mkdirSync(path.join(resources, folder), { recursive: true });
    const out = path.join(resources, folder, name);
    const ttf = await woff2.decompress(fs.readFileSync(path.join(modules, source)));
    const temporary = `${out}.part`;
    fs.writeFileSync(temporary, ttf);
    fs.renameSync(temporary, out);
  }
}
