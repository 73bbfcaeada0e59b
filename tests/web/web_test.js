// The web build in a real browser: the page served on 127.0.0.1, loaded in
// headless Chromium through puppeteer-core, its canvas compared pixel for
// pixel with the headless back end's picture after the same keys and clicks.
//
// Usage: node web_test.js WEB_FOLDER WEB_REFERENCE_PROGRAM
// With LW_WEB_PICTURE set, a picture of the page at scale 1 is saved there.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [webDir, referenceProgram] = process.argv.slice(2);
if (!webDir || !referenceProgram) {
  console.error('usage: node web_test.js WEB_FOLDER WEB_REFERENCE_PROGRAM');
  process.exit(2);
}

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok     ' : 'FAILED ') + what);
  if (!ok) failures += 1;
}

// The folder's files, and nothing outside it.
function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.resolve(root, '.' + (name === '/' ? '/index.html' : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The reference pictures: the program on the headless back end.
function reference(steps) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lw-web-'));
  execFileSync(referenceProgram, [dir, ...steps]);
  const pictures = {};
  for (const f of fs.readdirSync(dir)) {
    const data = fs.readFileSync(path.join(dir, f));
    // "P6\nW H\n255\n" then the RGB bytes.
    const m = /^P6\n(\d+) (\d+)\n255\n/.exec(data.subarray(0, 32).toString('latin1'));
    pictures[path.basename(f, '.ppm')] = { w: +m[1], h: +m[2], rgb: data.subarray(m[0].length) };
  }
  fs.rmSync(dir, { recursive: true });
  return pictures;
}

async function canvasPicture(page) {
  const r = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { w: c.width, h: c.height, rgba: btoa(s) };
  });
  return { w: r.w, h: r.h, rgba: Buffer.from(r.rgba, 'base64') };
}

// The canvas once it has stopped changing (the program waits for input).
async function steadyPicture(page) {
  let last = await canvasPicture(page);
  for (let i = 0; i < 40; ++i) {
    await new Promise(r => setTimeout(r, 250));
    const now = await canvasPicture(page);
    if (now.w === last.w && now.rgba.equals(last.rgba)) return now;
    last = now;
  }
  return last;
}

// How many pixels differ, and the first of them.
function compare(canvas, ref) {
  if (canvas.w !== ref.w || canvas.h !== ref.h) return { count: -1, first: `${canvas.w}x${canvas.h} against ${ref.w}x${ref.h}` };
  let count = 0, first = '';
  for (let i = 0, n = ref.w * ref.h; i < n; ++i) {
    const a = canvas.rgba, b = ref.rgb;
    if (a[4 * i] !== b[3 * i] || a[4 * i + 1] !== b[3 * i + 1] || a[4 * i + 2] !== b[3 * i + 2] || a[4 * i + 3] !== 255) {
      if (count++ === 0) first = `(${i % ref.w}, ${Math.floor(i / ref.w)})`;
    }
  }
  return { count, first };
}

// The canvas must come to equal the reference once the program has taken the
// events (on a busy machine that may take a while).
async function checkEqual(page, ref, what) {
  let d;
  for (const start = Date.now(); Date.now() - start < 20000;) {
    d = compare(await canvasPicture(page), ref);
    if (d.count === 0) break;
    await new Promise(r => setTimeout(r, 200));
  }
  check(d.count === 0, what + (d.count === 0 ? '' : `: ${d.count} pixels differ, the first at ${d.first}`));
}

// A click at program pixel (x, y), wherever the page has put the canvas.
async function clickAt(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height, w: Module.lw && document.getElementById('screen').width };
  });
  const s = r.width / r.w;
  await page.mouse.click(r.left + (x + 0.5) * s, r.top + (y + 0.5) * s);
}

async function main() {
  // Wave box 4 and wave box 7 of the panel at 1024x768.
  const box4 = [150, 480], box7 = [250, 480];
  const ref = reference(['nodemo', 'key:p', 'key:i', 'snap:paused', 'key:PgDn', 'snap:help',
                         `click:${box4}`, 'snap:box4', `click:${box7}`, 'snap:box7']);

  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.LW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-gl=swiftshader'],
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(String(e)));
    page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('response', r => { if (r.status() >= 400) errors.push(`${r.status()} for ${r.url()}`); });
    await page.setViewport({ width: 1100, height: 840 });
    await page.goto(url + '?--no-demo', { waitUntil: 'load' });
    // Until the program has shown its first picture.
    await page.waitForFunction(() => window.Module && Module.lw.presents > 0 &&
                                      document.getElementById('screen').width === 1024, { timeout: 60000 });
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'the canvas has the keyboard at load');

    // Paused at t = 0: the picture depends on no timing.
    await page.keyboard.press('p');
    await page.keyboard.press('i');
    await checkEqual(page, ref.paused, 'paused at t=0 after --no-demo, p and i: as on the headless back end');

    // A key: the help text a page further on.
    const scrolled = await page.evaluate(() => window.scrollY + document.scrollingElement.scrollTop);
    await page.keyboard.press('PageDown');
    await checkEqual(page, ref.help, 'PgDn turns the help text a page further on');
    check(await page.evaluate(() => window.scrollY + document.scrollingElement.scrollTop) === scrolled,
          'PgDn does not scroll the page');

    // A click on a box at scale 1.
    check(await page.evaluate(() => Module.lw.scale) === 1, 'the picture at scale 1 in a 1100x840 window');
    await clickAt(page, ...box4);
    await checkEqual(page, ref.box4, 'a click on wave box 4 selects it');
    // The README's picture of the page (scripts/web.sh picture).
    if (process.env.LW_WEB_PICTURE) await page.screenshot({ path: process.env.LW_WEB_PICTURE });

    // A larger window: scale 2, and clicks still hit their boxes.
    await page.setViewport({ width: 2200, height: 1700 });
    await page.waitForFunction(() => Module.lw.scale === 2, { timeout: 5000 }).catch(() => {});
    const size = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width);
    check(size === 2048, `the picture at scale 2 in a 2200x1700 window (${size} pixels wide)`);
    await clickAt(page, ...box7);
    await checkEqual(page, ref.box7, 'at scale 2 a click on wave box 7 selects it');

    // The screenshot button: the program's screen at its own size, downloaded.
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'lw-web-dl-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#shot');
    let png = null;
    for (const start = Date.now(); !png && Date.now() - start < 20000;) {
      const f = fs.readdirSync(downloads).find(n => /^lorentzwaves-\d{8}-\d{6}\.png$/.test(n));
      if (f) png = fs.readFileSync(path.join(downloads, f));
      else await new Promise(r => setTimeout(r, 200));
    }
    check(png !== null && png.subarray(1, 4).toString() === 'PNG' && png.readUInt32BE(16) === 1024 &&
          png.readUInt32BE(20) === 768, 'the screenshot button downloads a 1024x768 PNG file');
    fs.rmSync(downloads, { recursive: true });

    // The exit question, answered y: the page says the program has ended.
    const before = await steadyPicture(page);
    await page.keyboard.press('Escape');
    let asked = false;
    for (const start = Date.now(); !asked && Date.now() - start < 20000;) {
      asked = compare(await canvasPicture(page), { w: before.w, h: before.h, rgb: rgbOf(before) }).count > 0;
      if (!asked) await new Promise(r => setTimeout(r, 200));
    }
    check(asked, 'Esc asks the exit question');
    await page.keyboard.press('y');
    const ended = await page.waitForFunction(() => !Module.lw.running, { timeout: 5000 }).then(() => true, () => false);
    const text = await page.evaluate(() => document.getElementById('message').textContent);
    check(ended && /The program has ended/.test(text), 'y ends the program and the page says so');
    check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures === 0 ? 'web test: all passed' : `web test: ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

function rgbOf(p) {
  const out = Buffer.alloc(p.w * p.h * 3);
  for (let i = 0; i < p.w * p.h; ++i) {
    out[3 * i] = p.rgba[4 * i];
    out[3 * i + 1] = p.rgba[4 * i + 1];
    out[3 * i + 2] = p.rgba[4 * i + 2];
  }
  return out;
}

main().catch(e => {
  console.error('web test:', e);
  process.exit(1);
});
