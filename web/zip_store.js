// A zip archive of whole files, kept uncompressed ("store"), as every unzip tool
// reads it: local headers, the central directory and its end record.
'use strict';

const ZipStore = (() => {
    const crcTable = new Uint32Array(256).map((_, n) => {
        let c = n;
        for (let k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        return c >>> 0;
    });

    function crc32(bytes) {
        let crc = 0xffffffff;
        for (const byte of bytes)
            crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
        return (crc ^ 0xffffffff) >>> 0;
    }

    // The MS-DOS date and time fields of a date.
    function dosDateTime(date) {
        const time = (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1);
        const day = ((Math.max(date.getFullYear(), 1980) - 1980) << 9) |
                    ((date.getMonth() + 1) << 5) | date.getDate();
        return { time, day };
    }

    // files: [{ name, bytes (Uint8Array), date }]; returns the archive's bytes.
    function build(files) {
        const encoder = new TextEncoder();
        const parts = [];
        const central = [];
        let offset = 0;
        for (const file of files) {
            const name = encoder.encode(file.name);
            const { time, day } = dosDateTime(file.date || new Date());
            const crc = crc32(file.bytes);
            const local = new DataView(new ArrayBuffer(30));
            local.setUint32(0, 0x04034b50, true);
            local.setUint16(4, 10, true); // version needed: 1.0
            local.setUint16(10, time, true);
            local.setUint16(12, day, true);
            local.setUint32(14, crc, true);
            local.setUint32(18, file.bytes.length, true);
            local.setUint32(22, file.bytes.length, true);
            local.setUint16(26, name.length, true);
            const entry = new DataView(new ArrayBuffer(46));
            entry.setUint32(0, 0x02014b50, true);
            entry.setUint16(4, 10, true);
            entry.setUint16(6, 10, true);
            entry.setUint16(12, time, true);
            entry.setUint16(14, day, true);
            entry.setUint32(16, crc, true);
            entry.setUint32(20, file.bytes.length, true);
            entry.setUint32(24, file.bytes.length, true);
            entry.setUint16(28, name.length, true);
            entry.setUint32(42, offset, true);
            parts.push(new Uint8Array(local.buffer), name, file.bytes);
            central.push(new Uint8Array(entry.buffer), name);
            offset += 30 + name.length + file.bytes.length;
        }
        const centralSize = central.reduce((size, part) => size + part.length, 0);
        const end = new DataView(new ArrayBuffer(22));
        end.setUint32(0, 0x06054b50, true);
        end.setUint16(8, files.length, true);
        end.setUint16(10, files.length, true);
        end.setUint32(12, centralSize, true);
        end.setUint32(16, offset, true);
        const all = [...parts, ...central, new Uint8Array(end.buffer)];
        const archive = new Uint8Array(offset + centralSize + 22);
        let at = 0;
        for (const part of all) {
            archive.set(part, at);
            at += part.length;
        }
        return archive;
    }

    return { build, crc32 };
})();
