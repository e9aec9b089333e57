/*
 * Prints the current path, the matching names in fixed-width cells and the free space. Each entry
 * the search finds becomes one cell of text, and the cursor column after it decides whether
 * another cell fits on the line.
 */
#include "screens/log/directory_listing.h"

#include <vector>

namespace sm::log {

namespace {

constexpr std::size_t cell_width = 18;
constexpr int screen_width = 80;

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

} // namespace

std::string listing_cell(const platform::DirectoryEntry& entry) {
    const std::string_view name = entry.name;
    // Without a point rfind gives npos, so the name part is the whole name and the extension stays
    // empty.
    const std::size_t point = name.rfind('.');
    const std::string_view name_part = name.substr(0, point);
    const std::string_view extension =
        point == std::string_view::npos ? std::string_view() : name.substr(point);
    std::string cell = padded(std::string(name_part), 8) + padded(std::string(extension), 4);
    cell += entry.is_directory ? "<DIR> " : "      ";
    // Rounds up to whole cells: a name part of 10 gives 10 + 4 + 6 = 20 characters, so (20 + 17) /
    // 18 = 2 cells, 36 columns.
    const std::size_t cells = (cell.size() + cell_width - 1) / cell_width;
    return padded(std::move(cell), cells * cell_width);
}

void print_directory_listing(services::Screen& screen, const platform::FileSystem& files) {
    using services::PrintEnd;
    screen.print(files.current_directory(), PrintEnd::LineEnd);
    std::vector<platform::DirectoryEntry> entries;
    // A directory that cannot be searched lists nothing: the user can still
    // open a new year or name another file.
    if (files.search("*.DAT", entries) != platform::ErrorCode::None)
        entries.clear();
    for (const platform::DirectoryEntry& entry : entries) {
        screen.print(listing_cell(entry), PrintEnd::Stay);
        // After three cells the cursor is at column 55 and 54 + 18 = 72 leaves room; after four,
        // 72 + 18 = 90 ends the line.
        if (screen.cursor_column() - 1 + static_cast<int>(cell_width) >= screen_width)
            screen.line_end();
    }
    if (!entries.empty())
        screen.line_end();
    screen.print(" " + std::to_string(files.free_bytes()) + " Bytes free", PrintEnd::LineEnd);
}

} // namespace sm::log
