// The program in a web page.
#include "platform/virtual_display.h"
#include "platform/web/page_interface.h"
#include "platform/web/web_backend.h"
#include "platform/web/year_storage.h"
#include "program.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "shell/start_up.h"

int main() {
    using namespace sm;
    namespace web = platform::web;
    web::announce_storage(web::open_year_storage());
    platform::VirtualDisplay display;
    web::WebBackend backend(display);
    services::Screen screen(display);
    services::Keyboard keyboard(backend);
    Program program(screen, keyboard, backend.mouse());
    program.file_system.set_current_directory(web::year_folder);
    program.file_system.set_line_flush(&backend);
    web::set_program_files(&program.file_system);
    const int status = shell::run_program(program);
    web::set_program_files(nullptr);
    web::announce_program_end(status);
    return status;
}
