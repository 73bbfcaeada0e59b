// By-hand measures of the web build in headless Chromium (not part of the
// test): one frame's cost on the headless back end compiled to wasm, and the
// pictures a second the page shows in each of the seven shows, against the
// browser's animation frames.
//
// Usage: node measure.js WEB_FOLDER FRAME_COST_FOLDER
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webDir, costDir] = process.argv.slice(2);

function serve(folders) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    const name = new URL(req.url, 'http://x').pathname;
    const [, top, rest] = /^\/(\w+)(\/.*)$/.exec(name) || [];
    const root = folders[top] && path.resolve(folders[top]);
    const file = root && path.resolve(root, '.' + (rest === '/' ? '/index.html' : rest));
    if (!file || !file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      res.writeHead(name === '/blank' ? 200 : 404, { 'Content-Type': 'text/html' });
      res.end('<!DOCTYPE html><title>blank</title>');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const server = await serve({ web: webDir, cost: costDir });
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await puppeteer.launch({
    executablePath: process.env.LW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
  });
  try {
    const page = await browser.newPage();
    for (const variant of ['frame_cost', 'frame_cost_plain']) {
    await page.goto(base + '/blank');
    const lines = await page.evaluate(src => new Promise(resolve => {
      const out = [];
      window.Module = { print: t => out.push(t), onExit: () => resolve(out), noExitRuntime: false };
      const s = document.createElement('script');
      s.src = src;
      document.body.appendChild(s);
      const poll = setInterval(() => { if (out.length >= 2) { clearInterval(poll); resolve(out); } }, 100);
    }), base + `/cost/${variant}.js`);
    console.log(variant === 'frame_cost' ? 'wasm in Chromium, as the page (ASYNCIFY):' : 'wasm in Chromium, without ASYNCIFY:');
    for (const l of lines) console.log('  ' + l);
    }

    // Pictures a second in each show.
    await page.setViewport({ width: 1100, height: 840 });
    console.log('pictures a second in the page (animation frames a second):');
    for (let show = 1; show <= 7; ++show) {
      await page.goto(base + '/web/?--no-demo', { waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && Module.lw.running, { timeout: 30000 });
      await new Promise(r => setTimeout(r, 1000));
      await page.keyboard.press('I');
      for (let k = 1; k < show; ++k) await page.keyboard.press('L');
      await new Promise(r => setTimeout(r, 1000));
      const r = await page.evaluate(() => new Promise(resolve => {
        let puts = 0, frames = 0, lastPutFrame = -1;
        const put = Module.lw.put;
        Module.lw.put = function (...a) {
          if (lastPutFrame !== frames) { puts += 1; lastPutFrame = frames; }
          return put.apply(this, a);
        };
        const t0 = performance.now();
        function tick() {
          frames += 1;
          if (performance.now() - t0 < 3000) requestAnimationFrame(tick);
          else { Module.lw.put = put; resolve({ puts: puts / 3, frames: frames / 3 }); }
        }
        requestAnimationFrame(tick);
      }));
      console.log(`  show ${show}/7: ${r.puts.toFixed(1)} (${r.frames.toFixed(1)})`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch(e => { console.error(e); process.exit(1); });
