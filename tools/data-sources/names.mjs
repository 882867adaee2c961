// Builds assets/data/names.csv: first names by gender and surnames for every country, in Latin
// letters. Most lists come from the person-name locales of @faker-js/faker (Cyrillic and Greek
// ones transliterated here); countries that faker lacks, or only has in another script, take the
// lists of names-manual.json. Usage: node names.mjs <folder holding node_modules> > names.csv
import { createRequire } from 'module';
import { readFileSync } from 'fs';
import path from 'path';

const modulesRoot = path.resolve(process.argv[2] || '.');
const require = createRequire(path.join(modulesRoot, 'package.json'));
const { allLocales } = require('@faker-js/faker');
const manual = JSON.parse(readFileSync(new URL('./names-manual.json', import.meta.url)));
const facts = JSON.parse(readFileSync(new URL('./country-facts.json', import.meta.url)));

// Lists of one locale, falling back as faker itself does (en_US to en, and so on).
function localeLists(name) {
  for (const loc of [name, name.split('_')[0], 'en']) {
    const p = allLocales[loc] && allLocales[loc].person;
    if (p && p.first_name && p.last_name) {
      const fn = p.first_name;
      const ln = p.last_name;
      return {
        male: fn.male || fn.generic || [],
        female: fn.female || fn.generic || [],
        last: ln.male || ln.generic || [],
      };
    }
  }
  throw new Error('no names for ' + name);
}

const RU = {
  а: 'a', б: 'b', в: 'v', г: 'g', д: 'd', е: 'e', ё: 'yo', ж: 'zh', з: 'z', и: 'i', й: 'y', к: 'k',
  л: 'l', м: 'm', н: 'n', о: 'o', п: 'p', р: 'r', с: 's', т: 't', у: 'u', ф: 'f', х: 'kh', ц: 'ts',
  ч: 'ch', ш: 'sh', щ: 'shch', ъ: '', ы: 'y', ь: '', э: 'e', ю: 'yu', я: 'ya',
};
// Russian in the spelling used in English texts: Dmitry, Yelena, Andrey, Vasily.
function romaniseRussian(word) {
  let w = word.toLowerCase().replace(/ий$/, 'y').replace(/ый$/, 'y');
  let out = '';
  for (let i = 0; i < w.length; i++) {
    const ch = w[i];
    const prev = i === 0 ? '' : w[i - 1];
    if (ch === 'е' && (i === 0 || 'аеёиоуыэюяьъ'.includes(prev))) out += 'ye';
    else out += RU[ch] !== undefined ? RU[ch] : ch;
  }
  return out.charAt(0).toUpperCase() + out.slice(1);
}

const GR = {
  α: 'a', β: 'v', γ: 'g', δ: 'd', ε: 'e', ζ: 'z', η: 'i', θ: 'th', ι: 'i', κ: 'k', λ: 'l', μ: 'm',
  ν: 'n', ξ: 'x', ο: 'o', π: 'p', ρ: 'r', σ: 's', ς: 's', τ: 't', υ: 'y', φ: 'f', χ: 'ch', ψ: 'ps', ω: 'o',
};
// Greek after the usual passport rules: ου -> ou, αυ/ευ -> av/ev, γγ/γκ -> ng/g, μπ/ντ at the start -> b/d.
function romaniseGreek(word) {
  let w = word.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  const pairs = [['ου', 'ou'], ['αυ', 'av'], ['ευ', 'ev'], ['γγ', 'ng'], ['γκ', 'g'], ['γχ', 'nch']];
  let out = '';
  for (let i = 0; i < w.length; ) {
    const two = w.slice(i, i + 2);
    const pair = pairs.find((p) => p[0] === two);
    if (pair) { out += pair[1]; i += 2; continue; }
    if (i === 0 && two === 'μπ') { out += 'b'; i += 2; continue; }
    if (i === 0 && two === 'ντ') { out += 'd'; i += 2; continue; }
    out += GR[w[i]] !== undefined ? GR[w[i]] : w[i];
    i += 1;
  }
  return out.charAt(0).toUpperCase() + out.slice(1);
}

// Small deterministic hash, so a list keeps its members from one run to the next.
function hash(text) {
  let h = 2166136261;
  for (const ch of text) { h ^= ch.codePointAt(0); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}
function sample(list, n, seed) {
  const unique = [...new Set(list)];
  return unique
    .map((x) => [hash(seed + '|' + x), x])
    .sort((a, b) => a[0] - b[0])
    .slice(0, n)
    .map((p) => p[1]);
}

// Where each country's names come from: [locale, share of each list] pairs, or a manual list.
const sources = {
  ar: [['es', 0.7], ['it', 0.3]], au: [['en_AU', 1], ['+au', 1]], br: [['pt_BR', 0.6], ['pt_PT', 0.4]],
  ca: [['+us', 0.75], ['+fr', 0.25], ['+ca', 1]], cl: [['es', 1]], cn: 'manual', co: [['es', 1]],
  cu: [['es', 1]], de: [['de', 1]], eg: 'manual', es: [['es', 1]], et: 'manual', fr: [['fr', 1], ['+fr', 1]],
  gb: 'manual', gr: [['el', 1], ['+gr', 1]], ie: 'manual', il: 'manual', in: 'manual', ir: 'manual',
  it: [['it', 1], ['+it', 1]], jm: 'manual', jp: 'manual', kr: 'manual', mx: [['es_MX', 1]],
  ng: [['en_NG', 0.5], ['yo_NG', 0.5], ['+ng', 1]], nl: [['nl', 1]], nz: [['en_AU', 1], ['+au', 0.8], ['+nz', 1]],
  pa: [['es_MX', 1]], pe: [['es', 1]], ph: 'manual', rs: [['sr_RS_latin', 1]], ru: [['ru', 1], ['+ru', 1]],
  sa: 'manual', se: [['sv', 1]], tr: [['tr', 1]], us: 'manual', ve: [['es', 1]],
  za: [['en_ZA', 0.5], ['af_ZA', 0.25], ['zu_ZA', 0.25]],
};
// A manual list named in a source ('+xx') replaces the locale lists of the kinds it holds (faker's
// lists of those kinds are full of names that are rare or out of use today); a '+xx' that names an
// addition ('xx+' in names-manual.json) only adds its names.
const SIZE = { male: 100, female: 100, last: 120 };

function latinOnly(name) {
  return /^[\p{Script=Latin}][\p{Script=Latin}' .-]*$/u.test(name);
}

// faker's Spanish-speaking lists also carry fused forms written in the United States (Delvalle,
// Delarosa) and a few stray words; keep names whose words are capitalised, apart from the small
// particles of Dutch, Spanish and Portuguese family names (van der, de la, dos).
const PARTICLES = new Set(['van', 'der', 'den', 'de', 'het', 'ter', 'te', 'del', 'la', 'las', 'los', 'da', 'das', 'do', 'dos', 'y', 'e']);
function wellFormed(name) {
  if (/^Del\p{Ll}/u.test(name) || /-\p{Ll}/u.test(name)) return false;
  const words = name.split(' ');
  if (!/^\p{Lu}/u.test(words[words.length - 1])) return false;
  return words.every((w) => /^\p{Lu}/u.test(w) || PARTICLES.has(w));
}

function listsFor(code) {
  if (sources[code] === 'manual') {
    const own = manual[code];
    return { male: [...new Set(own.male)], female: [...new Set(own.female)], last: [...new Set(own.last)] };
  }
  const lists = { male: [], female: [], last: [] };
  const replaced = new Set();
  for (const [loc, share] of sources[code]) {
    if (!loc.startsWith('+')) continue;
    const key = loc.slice(1);
    const isAddition = !manual[key];
    const extra = isAddition ? manual[key + '+'] : manual[key];
    for (const g of Object.keys(lists)) {
      if (!extra[g] || extra[g].length === 0) continue;
      if (!isAddition) replaced.add(g);
      const n = share >= 1 ? extra[g].length : Math.round(SIZE[g] * share);
      lists[g].push(...sample(extra[g], n, code + g));
    }
  }
  for (const [loc, share] of sources[code]) {
    if (loc.startsWith('+')) continue;
    const raw = localeLists(loc);
    for (const g of Object.keys(lists)) {
      if (replaced.has(g)) continue;
      let names = raw[g];
      if (loc === 'ru') names = names.map(romaniseRussian);
      if (loc === 'el') {
        // Greek surnames come in a male and a female (genitive) form; the list holds one per family.
        if (g === 'last') names = names.filter((n) => /ς$/.test(n));
        names = names.map(romaniseGreek);
      }
      names = names.filter(latinOnly).filter(wellFormed);
      lists[g].push(...sample(names, Math.round(SIZE[g] * share), code + g));
    }
  }
  for (const g of Object.keys(lists)) lists[g] = [...new Set(lists[g])];
  return lists;
}

const lines = ['Code,MaleNames,FemaleNames,LastNames'];
for (const code of Object.keys(facts)) {
  const l = listsFor(code);
  for (const g of Object.keys(l)) {
    for (const n of l[g]) {
      if (/[",|]/.test(n) || n !== n.trim()) throw new Error(`bad name ${n} in ${code}`);
    }
  }
  lines.push([code, l.male.join('|'), l.female.join('|'), l.last.join('|')].join(','));
}
process.stdout.write(lines.join('\n'));
