// The year files of the current directory, as the file-not-found screen lists them.
#pragma once

#include "platform/file_system.h"
#include "services/screen.h"

#include <string>
#include <string_view>

namespace sm::log {

// One cell: the name part padded to 8, the point and extension padded to 4, then
// six blanks ("<DIR>" and a blank for a directory). A name part longer than 8 is
// shown whole and the cell widened to the next multiple of 18, so that the cells
// after it keep their columns.
std::string listing_cell(const platform::DirectoryEntry& entry);

// From the cursor: the current directory's path, the cells of the names that
// match "*.DAT", four to a line, and the free space in bytes.
void print_directory_listing(services::Screen& screen, const platform::FileSystem& files);

} // namespace sm::log
