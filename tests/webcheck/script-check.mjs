// Parses scripts without running them, as "node --check" does, but for many
// files in one process: every .js file named, and every inline script block
// of every .html file named (blocks with a src attribute and blocks of other
// types than JavaScript are left alone). Classic scripts are compiled as a
// browser compiles them (no module wrapper: a top-level "return" is an
// error), module scripts as modules.
//
//   node --experimental-vm-modules script-check.mjs FILE...
//
// A file may be given as PATH=NAME: PATH is read and NAME is reported.
// Prints {"messages":[{file,line,column,kind,text}]}.
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

const messages = [];

function typeOf(attributes) {
  const match = /\btype\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+))/i.exec(attributes);
  const type = match ? (match[1] ?? match[2] ?? match[3]).trim().toLowerCase() : '';
  if (type === '' || type === 'text/javascript' || type === 'application/javascript') return 'classic';
  if (type === 'module') return 'module';
  return null;
}

function compile(source, name, kind, lineOffset) {
  try {
    if (kind === 'module') {
      new vm.SourceTextModule(source, { identifier: name, lineOffset });
    } else {
      new vm.Script(source, { filename: name, lineOffset });
    }
  } catch (e) {
    if (!(e instanceof SyntaxError)) throw e;
    // The line of the error is the first stack line: "name:LINE".
    const where = new RegExp(`^${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}:(\\d+)`).exec(e.stack || '');
    const line = where ? Number(where[1]) : lineOffset + 1;
    messages.push({ file: name, line, column: 0, kind: 'script-syntax', text: `SyntaxError: ${e.message}` });
  }
}

function lineAt(text, index) {
  let line = 0;
  for (let i = text.indexOf('\n'); i >= 0 && i < index; i = text.indexOf('\n', i + 1)) ++line;
  return line;
}

for (const argument of process.argv.slice(2)) {
  const split = argument.indexOf('=');
  const path = split > 0 ? argument.slice(0, split) : argument;
  const name = split > 0 ? argument.slice(split + 1) : argument;
  let text;
  try {
    text = readFileSync(path, 'utf8');
  } catch (e) {
    messages.push({ file: name, line: 0, column: 0, kind: 'script-syntax', text: `cannot be read: ${e.message}` });
    continue;
  }
  if (/\.m?js$/i.test(path)) {
    compile(text, name, path.endsWith('.mjs') ? 'module' : 'classic', 0);
    continue;
  }
  const block = /<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;
  for (let match; (match = block.exec(text)); ) {
    const attributes = match[1];
    if (/\bsrc\s*=/i.test(attributes)) continue;
    const kind = typeOf(attributes);
    if (!kind) continue;
    const start = match.index + match[0].indexOf('>') + 1;
    compile(match[2], name, kind, lineAt(text, start));
  }
}

process.stdout.write(JSON.stringify({ messages }) + '\n');
