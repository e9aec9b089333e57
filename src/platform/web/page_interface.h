// What the page's script asks of the program's module (functions it calls by
// name), and what the module tells the page.
#pragma once

#include "platform/file_system.h"

namespace sm::platform::web {

// The program's file system, whose open file an upload must not replace.
void set_program_files(const FileSystem* files);

// Tells the page that the program ended with the status.
void announce_program_end(int status);

// Tells the page whether the year files are kept between visits.
void announce_storage(bool stored);

} // namespace sm::platform::web

extern "C" {
// 0 when the bytes load as a year file, else the run-time error code of the load.
int stridemetrica_year_file_error(const char* bytes, int size);
// 1 while the program has a year file open (during run entry), else 0.
int stridemetrica_year_file_open();
}
