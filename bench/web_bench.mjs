// Measures the web page in headless chromium, median of 3 visits, each in a
// fresh browser context (so the first one fills its IndexedDB with the sample):
//   - the time from the start of the page's load to the title picture on the
//     canvas (the first picture drawn), on a first visit and after a reload;
//   - the processor time of the tab while the program waits at the main menu for
//     5 s: the renderer's task time (DevTools Performance.getMetrics
//     TaskDuration), as a percentage of one core;
//   - the size of the page's files, as served and gzip-compressed.
//   node bench/web_bench.mjs SITE_DIR CHROMIUM
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { chromiumFlags, serveFolder } from '../tests/web/static_server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, chromium] = process.argv.slice(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const server = await serveFolder(site);
const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                         args: chromiumFlags() });
const firstPicture = (page) => page.waitForFunction(() => {
    const mark = performance.getEntriesByName('stridemetrica-first-picture')[0];
    return mark && mark.startTime;
}, { polling: 5 }).then((handle) => handle.jsonValue());

const firstVisit = [];
const reloaded = [];
const idle = [];
try {
    for (let run = 1; run <= 3; ++run) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width: 1280, height: 1000 });
        await page.goto(server.address);
        firstVisit.push(await firstPicture(page));
        await page.reload();
        reloaded.push(await firstPicture(page));
        await page.waitForFunction(() => !document.getElementById('download').disabled);
        await page.focus('#screen');
        await page.keyboard.press('x');
        await pause(1000); // let the main menu settle
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
            .find((metric) => metric.name === 'TaskDuration').value;
        const before = await taskSeconds();
        const start = performance.now();
        await pause(5000);
        const after = await taskSeconds();
        idle.push((after - before) * 100 / ((performance.now() - start) / 1000));
        console.log(`run ${run}: title ${firstVisit.at(-1).toFixed(1)} ms (first visit), ` +
                    `${reloaded.at(-1).toFixed(1)} ms (reload), idle ${idle.at(-1).toFixed(3)} %`);
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}

console.log('median of 3 visits:');
console.log(`  load to title picture, first visit: ${median(firstVisit).toFixed(1)} ms`);
console.log(`  load to title picture, reload:      ${median(reloaded).toFixed(1)} ms`);
console.log(`  idle at the main menu:              ${median(idle).toFixed(3)} % of one core ` +
            '(renderer task time)');
console.log('page files (bytes, gzip -9):');
let total = 0;
let totalCompressed = 0;
for (const name of fs.readdirSync(site).sort()) {
    const bytes = fs.readFileSync(path.join(site, name));
    const compressed = zlib.gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    totalCompressed += compressed;
    console.log(`  ${name.padEnd(20)} ${String(bytes.length).padStart(8)} ${String(compressed).padStart(8)}`);
}
console.log(`  ${'total'.padEnd(20)} ${String(total).padStart(8)} ${String(totalCompressed).padStart(8)}`);
