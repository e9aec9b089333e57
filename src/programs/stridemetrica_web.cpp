// The program in a web page.
#include "app/composition.h"
#include "app/start_up.h"
#include "platform/virtual_display.h"
#include "platform/web/page_interface.h"
#include "platform/web/stored_file_calls.h"
#include "platform/web/web_backend.h"
#include "platform/web/year_storage.h"

int main() {
    using namespace sm;
    namespace web = platform::web;
    // Storage is opened and its result announced before the display, backend and file calls are
    // built.
    web::announce_storage(web::open_year_storage());
    platform::VirtualDisplay display;
    web::WebBackend backend(display);
    web::StoredFileCalls file_calls;
    // Named, not passed as a temporary, because the next line hands out a pointer into it.
    app::ProgramParts parts({display, backend, backend.mouse(), file_calls, web::year_folder});
    web::set_program_files(&parts.program().file_system);
    const int status = app::run_program(parts.program());
    // Withdraws the pointer while parts still exists, before the end is announced.
    web::set_program_files(nullptr);
    web::announce_program_end(status);
    return status;
}
