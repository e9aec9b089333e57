/*
 * Passes news from the module to handlers the page sets on Module, and answers the page's
 * questions about year files.
 */
#include "platform/web/page_interface.h"

#include "platform/web/year_file_check.h"
#include "platform/web/year_storage.h"

#include <emscripten.h>

#include <string_view>

namespace sm::platform::web {

namespace {

const FileSystem* g_program_files = nullptr;

// A handler the page has not set is skipped without error, and the announcement is not kept for
// later.
EM_JS(void, call_page, (const char* handler_name, int value), {
    var handler = Module[UTF8ToString(handler_name)];
    if (handler)
        handler(value);
});

} // namespace

void set_program_files(const FileSystem* files) {
    g_program_files = files;
}

void announce_program_end(int status) {
    call_page("onProgramEnd", status);
}

void announce_storage(bool stored) {
    call_page("onStorage", stored ? 1 : 0);
}

} // namespace sm::platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int stridemetrica_year_file_error(const char* bytes, int size) {
    const auto error = sm::platform::web::year_file_load_error(
        std::string_view(bytes, static_cast<std::size_t>(size)));
    return error ? *error : 0;
}

EMSCRIPTEN_KEEPALIVE int stridemetrica_year_file_open() {
    using sm::platform::web::g_program_files;
    // The pointer is null until set_program_files runs, and the answer is 0 until then.
    return g_program_files != nullptr && g_program_files->file_open() ? 1 : 0;
}
}
