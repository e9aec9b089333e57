// The year files in the browser's own storage: IndexedDB through emscripten's
// IDBFS, mounted at the program's folder. The files live in memory while the
// program runs and are copied to IndexedDB after every line written.
#pragma once

namespace sm::platform::web {

inline constexpr const char* year_folder = "/years";

// Mounts the folder and fills it from IndexedDB; on a first visit (the folder is
// empty) with the sample year. False when the browser keeps no storage for the
// page: the files then last only as long as the page.
bool open_year_storage();

// Copies the folder's changes to IndexedDB and waits until they are there.
bool flush_year_storage();

} // namespace sm::platform::web
