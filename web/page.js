// The page around the program: the year files kept in the browser (listed,
// downloaded, uploaded after the program's own reader has accepted them), the
// canvas's focus and size, and the line shown when the program has ended.
'use strict';

(() => {
    const folder = '/years';
    const largestUpload = 1 << 20; // far above any year file of 365 runs
    const canvas = document.getElementById('screen');
    const list = document.getElementById('year-files');
    const statusLine = document.getElementById('status');
    const controls = ['year-files', 'download', 'download-all', 'upload']
        .map((id) => document.getElementById(id));
    const uploadInput = document.getElementById('upload-input');

    function say(text, isError = false) {
        statusLine.textContent = text;
        statusLine.classList.toggle('error', isError);
    }

    const yearFileNames = () =>
        Module.FS.readdir(folder).filter((name) => /\.DAT$/i.test(name)).sort();
    const pathOf = (name) => `${folder}/${name}`;

    function refreshList() {
        const chosen = list.value;
        list.replaceChildren(...yearFileNames().map((name) => new Option(name, name)));
        if (chosen && [...list.options].some((option) => option.value === chosen))
            list.value = chosen;
    }

    function offerDownload(name, bytes) {
        const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
    }

    function downloadChosen() {
        refreshList();
        if (!list.value)
            return say('There is no year file yet.', true);
        offerDownload(list.value, Module.FS.readFile(pathOf(list.value)));
    }

    function downloadAll() {
        const names = yearFileNames();
        if (names.length === 0)
            return say('There is no year file yet.', true);
        const files = names.map((name) => ({
            name,
            bytes: Module.FS.readFile(pathOf(name)),
            date: new Date(Module.FS.stat(pathOf(name)).mtime),
        }));
        offerDownload('stridemetrica-years.zip', ZipStore.build(files));
    }

    // The reason the program could not load the bytes, or null when it could. The
    // module's functions are called directly: ccall would wait for the program,
    // which is paused in its key poll, to finish.
    function loadProblem(bytes) {
        if (bytes.length > largestUpload)
            return 'it is larger than any year file';
        const at = Module._malloc(Math.max(bytes.length, 1));
        Module.HEAPU8.set(bytes, at);
        const code = Module._stridemetrica_year_file_error(at, bytes.length);
        Module._free(at);
        if (code === 0)
            return null;
        if (code === 62)
            return 'its data ends in the middle of a run (input past end of file, error 62)';
        if (code === 6)
            return 'a number in it is out of range (overflow, error 6)';
        return `the program stops reading it with error ${code}`;
    }

    function sameBytes(a, b) {
        return a.length === b.length && a.every((byte, i) => byte === b[i]);
    }

    async function upload(files) {
        if (Module._stridemetrica_year_file_open())
            return say('The program has a year file open: finish the runs you are entering, ' +
                       'then upload again.', true);
        const taken = [];
        const problems = [];
        for (const file of files) {
            const match = /^([^/\\]+)\.dat$/i.exec(file.name);
            if (!match) {
                problems.push(`${file.name}: a year file is named like 89.DAT`);
                continue;
            }
            const name = `${match[1]}.DAT`;
            const bytes = new Uint8Array(await file.arrayBuffer());
            const problem = loadProblem(bytes);
            if (problem) {
                problems.push(`${file.name} was not taken: the program could not load it, ${problem}`);
                continue;
            }
            const exists = yearFileNames().includes(name);
            if (exists && sameBytes(Module.FS.readFile(pathOf(name)), bytes)) {
                taken.push(`${name} (unchanged)`);
                continue;
            }
            if (exists && !confirm(`Replace the year file ${name} kept here with the uploaded one?`)) {
                problems.push(`${name} kept as it was`);
                continue;
            }
            Module.FS.writeFile(pathOf(name), bytes);
            taken.push(name);
        }
        if (taken.length > 0) {
            await new Promise((resolve) => Module.FS.syncfs(false, resolve));
            refreshList();
            list.value = taken[taken.length - 1].split(' ')[0];
        }
        const parts = [];
        if (taken.length > 0)
            parts.push(`Uploaded ${taken.join(', ')}; the program reads it when you next choose its year.`);
        say([...parts, ...problems].join(' '), problems.length > 0);
    }

    document.getElementById('download').addEventListener('click', downloadChosen);
    document.getElementById('download-all').addEventListener('click', downloadAll);
    document.getElementById('upload').addEventListener('click', () => uploadInput.click());
    uploadInput.addEventListener('change', () => {
        const files = [...uploadInput.files];
        uploadInput.value = '';
        upload(files).catch((error) => say(`Upload failed: ${error}`, true));
    });
    list.addEventListener('focus', refreshList);
    list.addEventListener('mousedown', refreshList);

    canvas.addEventListener('mousedown', () => canvas.focus());
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    // The program fits its canvas at each resize event, also when only the
    // controls above it changed height.
    new ResizeObserver(() => window.dispatchEvent(new Event('resize'))).observe(canvas);

    window.Module = {
        canvas,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onStorage(stored) {
            for (const control of controls)
                control.disabled = false;
            refreshList();
            if (stored)
                say('Click the screen, then type. Your year files are kept in this browser.');
            else
                say('This browser keeps nothing for this page: download your year files before ' +
                    'you close it.', true);
            canvas.focus();
        },
        onPicture() {
            if (performance.getEntriesByName('stridemetrica-first-picture').length === 0)
                performance.mark('stridemetrica-first-picture');
        },
        onProgramEnd() {
            document.getElementById('ended').hidden = false;
            refreshList();
        },
        onAbort(what) {
            say(`The program stopped: ${what}. Reload the page to start it again.`, true);
        },
    };

    if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
        navigator.serviceWorker.register('service-worker.js').catch(() => {});
})();
