// Drives the web page in chromium: the pictures of a session compared with the
// simulator's snaps once the page's scaling is undone, a confirmed run found
// again after a reload, the year file downloaded byte for byte, uploads checked
// by the program's reader, and the line shown when the program ends.
//   node browser_test.mjs SITE_DIR WORK_DIR CHROMIUM
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { chromiumFlags, serveFolder } from './static_server.mjs';

const [site, work, chromium] = process.argv.slice(2);
const expected = path.join(work, 'expected');
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads, { recursive: true });

function fail(message) {
    console.error(`FAIL: ${message}`);
    process.exit(1);
}

// The RGB bytes of a non-interlaced 8-bit RGB PNG, as the simulator writes them.
function decodePng(file) {
    const bytes = fs.readFileSync(file);
    let width = 0, height = 0;
    const compressed = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        const data = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            if (data[8] !== 8 || data[9] !== 2 || data[12] !== 0)
                fail(`${file}: not an 8-bit RGB PNG`);
        } else if (type === 'IDAT') {
            compressed.push(data);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(compressed));
    const stride = width * 3;
    const rgb = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const left = i >= 3 ? rgb[y * stride + i - 3] : 0;
            const up = y > 0 ? rgb[(y - 1) * stride + i] : 0;
            const corner = y > 0 && i >= 3 ? rgb[(y - 1) * stride + i - 3] : 0;
            const estimate = left + up - corner;
            const [a, b, c] = [Math.abs(estimate - left), Math.abs(estimate - up),
                               Math.abs(estimate - corner)];
            const paeth = a <= b && a <= c ? left : b <= c ? up : corner;
            const predictor = [0, left, up, (left + up) >> 1, paeth][filter];
            rgb[y * stride + i] = (line[i] + predictor) & 0xff;
        }
    }
    return rgb;
}

const server = await serveFolder(site);
const address = server.address;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stridemetrica-chromium-'));
const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: chromiumFlags(),
});
let finished = false;
const timer = setTimeout(() => fail('the test took longer than 3 minutes'), 180000);

try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1600, height: 1100, deviceScaleFactor: 1 });
    const problems = [];
    page.on('pageerror', (error) => problems.push(String(error)));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

    // The picture's place on the canvas, as the program's letterbox puts it.
    const samplePicture = () => page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const { width, height } = canvas;
        const rect = width * 3 >= height * 4
            ? { w: Math.floor(height * 4 / 3), h: height }
            : { w: width, h: Math.floor(width * 3 / 4) };
        rect.x = Math.floor((width - rect.w) / 2);
        rect.y = Math.floor((height - rect.h) / 2);
        const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
        const rgb = new Uint8Array(640 * 200 * 3);
        for (let y = 0; y < 200; ++y) {
            const row = rect.y + Math.floor((2 * y + 1) * rect.h / 400);
            for (let x = 0; x < 640; ++x) {
                const at = (row * width + rect.x + Math.floor((2 * x + 1) * rect.w / 1280)) * 4;
                rgb.set(pixels.subarray(at, at + 3), (y * 640 + x) * 3);
            }
        }
        let text = '';
        for (let i = 0; i < rgb.length; i += 0x8000)
            text += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
        return { scale: rect.w / 640, rgb: btoa(text) };
    });

    async function expectPicture(name) {
        const wanted = decodePng(path.join(expected, `${name}.png`));
        let differing = -1;
        let scale = 0;
        for (let attempt = 0; attempt < 100; ++attempt) {
            const sample = await samplePicture();
            scale = sample.scale;
            // Before the program has fitted the canvas it has its default size.
            if (scale < 2) {
                await new Promise((resolve) => setTimeout(resolve, 50));
                continue;
            }
            const shown = Buffer.from(sample.rgb, 'base64');
            differing = 0;
            for (let i = 0; i < wanted.length; i += 3)
                if (wanted[i] !== shown[i] || wanted[i + 1] !== shown[i + 1] ||
                    wanted[i + 2] !== shown[i + 2])
                    ++differing;
            if (differing === 0)
                return;
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        await page.screenshot({ path: path.join(work, `${name}-page.png`) });
        if (scale < 2)
            fail(`the picture is drawn at ${scale} times, too small to undo the scaling`);
        fail(`the page's picture '${name}' differs from the simulator's in ${differing} pixels`);
    }

    // Moves the mouse onto the middle of picture pixel (x, y) and clicks there.
    async function clickPicture(x, y) {
        const box = await (await page.$('#screen')).boundingBox();
        const rect = box.width * 3 >= box.height * 4
            ? { w: Math.floor(box.height * 4 / 3), h: box.height }
            : { w: box.width, h: Math.floor(box.width * 3 / 4) };
        const left = box.x + (box.width - rect.w) / 2;
        const top = box.y + (box.height - rect.h) / 2;
        await page.mouse.move(left + (x + 0.5) * rect.w / 640, top + (y + 0.5) * rect.h / 200);
        await page.mouse.down();
        await page.mouse.up();
    }

    const answer = async (text) => {
        await page.keyboard.type(text);
        await page.keyboard.press('Enter');
    };
    const statusText = () => page.$eval('#status', (element) => element.textContent);
    const storedNames = () => page.evaluate(() => Module.FS.readdir('/years').filter(
        (name) => name.endsWith('.DAT')));

    // First visit: the sample year is there; the session up to a confirmed run.
    await page.goto(address);
    await expectPicture('title');
    await page.waitForFunction(() => !document.getElementById('download').disabled);
    await page.keyboard.press('x');
    await expectPicture('menu');
    await page.keyboard.press('G');
    await answer('89');
    await expectPicture('month_prompt');
    await clickPicture(200, 64);
    await expectPicture('month_graph');
    await page.keyboard.press('Space');
    await page.keyboard.press('A');
    for (const text of ['89', 'T', '3', '15', '5.2', '40', '30'])
        await answer(text);
    await page.keyboard.press('C');
    await expectPicture('confirmed');

    // A reload right after the confirmation: the run is kept.
    await page.reload();
    await expectPicture('title');
    await page.keyboard.press('x');
    await expectPicture('menu');
    await page.keyboard.press('T');
    await answer('89');
    await page.keyboard.press('3');
    await expectPicture('month_table');
    await page.keyboard.press('Space');

    // The year file downloaded is the simulator's, byte for byte; so is the
    // only file of the zip of them all.
    const expectedYear = fs.readFileSync(path.join(work, 'simulator-dir', '89.DAT'));
    const downloaded = async (name) => {
        const file = path.join(downloads, name);
        for (let attempt = 0; attempt < 100 && !fs.existsSync(file); ++attempt)
            await new Promise((resolve) => setTimeout(resolve, 50));
        if (!fs.existsSync(file))
            fail(`no download ${name} arrived`);
        await new Promise((resolve) => setTimeout(resolve, 200));
        return fs.readFileSync(file);
    };
    await page.select('#year-files', '89.DAT');
    await page.click('#download');
    if (!expectedYear.equals(await downloaded('89.DAT')))
        fail('the downloaded 89.DAT differs from the year file the simulator wrote');
    await page.click('#download-all');
    await downloaded('stridemetrica-years.zip');
    const unzipped = execFileSync('unzip', ['-p', path.join(downloads, 'stridemetrica-years.zip'),
                                            '89.DAT']);
    if (!expectedYear.equals(unzipped))
        fail('89.DAT in the zip of all year files differs from the simulator\'s');

    // Uploads: a file the program could not load is refused with the reason; a
    // good one is taken; an existing year is replaced only when confirmed.
    const uploads = path.join(work, 'uploads');
    fs.mkdirSync(path.join(uploads, 'replacement'), { recursive: true });
    fs.writeFileSync(path.join(uploads, '90.DAT'), 'T, 1  3 90 4  33\r\n');
    fs.writeFileSync(path.join(uploads, '91.dat'), 'R, 2  4 91 6.2  38  10 \r\n');
    fs.writeFileSync(path.join(uploads, 'replacement', '89.DAT'), 'T, 1  3 89 4  33  36 \r\n');
    const input = await page.$('#upload-input');
    const dialogs = [];
    page.on('dialog', async (dialog) => {
        dialogs.push(dialog.message());
        await dialog.dismiss();
    });
    const uploadCases = [
        { file: '90.DAT', status: /90\.DAT was not taken: .*input past end of file/ },
        { file: '91.dat', status: /Uploaded 91\.DAT/ },
        { file: 'replacement/89.DAT', status: /89\.DAT kept as it was/ },
    ];
    for (const { file, status } of uploadCases) {
        await page.$eval('#status', (element) => { element.textContent = ''; });
        await input.uploadFile(path.join(uploads, file));
        await page.waitForFunction(() => document.getElementById('status').textContent !== '');
        const said = await statusText();
        if (!status.test(said))
            fail(`uploading ${file}: the page said "${said}"`);
    }
    if (dialogs.length !== 1 || !dialogs[0].includes('89.DAT'))
        fail(`the replacement of 89.DAT asked ${JSON.stringify(dialogs)}`);
    const names = (await storedNames()).sort().join(' ');
    if (names !== '89.DAT 91.DAT')
        fail(`after the uploads the stored year files are ${names}`);
    const kept = Buffer.from(await page.evaluate(() => [...Module.FS.readFile('/years/89.DAT')]));
    if (!kept.equals(expectedYear))
        fail('89.DAT changed although its replacement was not confirmed');

    // E ends the program, and the page says how to start again.
    await page.focus('#screen');
    await page.keyboard.press('E');
    await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
    if (problems.length > 0)
        fail(`the page reported errors: ${problems.join('; ')}`);
    finished = true;
} finally {
    clearTimeout(timer);
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
if (finished)
    console.log('PASS: the page showed the simulator\'s pictures, kept a confirmed run over a ' +
                'reload, downloaded the year file byte for byte, checked uploads, and ended on E');
