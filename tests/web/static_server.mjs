// A static file server for the built page on 127.0.0.1, on a free port.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                       '.wasm': 'application/wasm' };

// Serves the folder; resolves to { address, close }.
export async function serveFolder(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/\/$/, '/index.html');
        const file = path.join(root, path.normalize(decodeURIComponent(name)));
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] ||
                                                  'application/octet-stream' });
        response.end(fs.readFileSync(file));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The flags chromium runs with in the test and the benchmark; --no-sandbox only as root.
export function chromiumFlags() {
    return ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
}
