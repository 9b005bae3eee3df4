// Times es-hangul's standardizePronunciation over the lines of a file, and
// (with --dev) scores it on the development set in the same way as Kirogi.
import { readFileSync } from 'node:fs';
import { standardizePronunciation } from 'es-hangul';

const args = process.argv.slice(2);
const dev = args[0] === '--dev';
const file = dev ? args[1] : args[0];
const lines = readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));

function convert(text) {
  try {
    return standardizePronunciation(text, { hardConversion: true });
  } catch {
    return null;
  }
}

if (dev) {
  const perCat = new Map();
  for (const line of lines) {
    const [cat, input, ...prons] = line.split('\t');
    const got = convert(input);
    const s = perCat.get(cat) ?? { ok: 0, all: 0 };
    s.all += 1;
    if (got !== null && prons.includes(got)) s.ok += 1;
    perCat.set(cat, s);
  }
  let ok = 0, all = 0;
  for (const [cat, s] of [...perCat].sort()) {
    ok += s.ok; all += s.all;
    console.log(`${cat}\t${s.ok}/${s.all}\t${((100 * s.ok) / s.all).toFixed(1)}%`);
  }
  console.log(`overall\t${ok}/${all}\t${((100 * ok) / all).toFixed(1)}%`);
} else {
  let chars = 0;
  for (const l of lines) chars += l.length;
  for (const l of lines) convert(l); // warm up
  const rounds = 20;
  const t0 = process.hrtime.bigint();
  for (let r = 0; r < rounds; r++) for (const l of lines) convert(l);
  const secs = Number(process.hrtime.bigint() - t0) / 1e9;
  const one = '저는 내일 친구와 함께 국립중앙박물관에 갈 거예요.';
  const n = 2000;
  const t1 = process.hrtime.bigint();
  for (let i = 0; i < n; i++) convert(one);
  const lineUs = Number(process.hrtime.bigint() - t1) / 1e3 / n;
  console.log(`es-hangul: ${((chars * rounds) / secs).toFixed(0)} chars/s, one line ${lineUs.toFixed(1)} us`);
}
