/*
 * Keeps the year folder in memory and its copy in IndexedDB in step: opening mounts and loads the
 * folder, flushing copies it back. open_year_storage has to come first, since it sets g_stored,
 * which decides whether a flush copies at all.
 */
#include "platform/web/year_storage.h"

#include <emscripten.h>

namespace sm::platform::web {

namespace {

// The JavaScript halves; clang-format would break their operators.
// clang-format off

// The sample year is embedded in the module at /sample.
EM_ASYNC_JS(int, mount_and_load, (const char* folder_name), {
    var folder = UTF8ToString(folder_name);
    var isFile = function(name) {
        return name !== '.' && name !== '..';
    };
    FS.mkdir(folder);
    var stored = true;
    try {
        FS.mount(IDBFS, {}, folder);
        stored = await new Promise(function(resolve) {
            // The argument true loads from IndexedDB into memory; false, as in the later calls,
            // copies the other way.
            FS.syncfs(
                true, function(error) { resolve(!error); });
        });
    } catch (error) {
        stored = false;
    }
    if (FS.readdir(folder).filter(isFile).length === 0) {
        FS.readdir('/sample').filter(isFile).forEach(
            function(name) { FS.writeFile(folder + '/' + name, FS.readFile('/sample/' + name)); });
        if (stored)
            await new Promise(function(resolve) { FS.syncfs(false, resolve); });
    }
    return stored ? 1 : 0;
});

EM_ASYNC_JS(int, copy_to_indexed_db, (), {
    return await new Promise(function(resolve) {
        FS.syncfs(
            false, function(error) { resolve(error ? 0 : 1); });
    });
});

// clang-format on

bool g_stored = false;

} // namespace

bool open_year_storage() {
    g_stored = mount_and_load(year_folder) != 0;
    return g_stored;
}

bool flush_year_storage() {
    // Without storage there is nothing to copy to, so the flush counts as done.
    return !g_stored || copy_to_indexed_db() != 0;
}

} // namespace sm::platform::web
