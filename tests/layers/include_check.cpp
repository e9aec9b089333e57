// Checks every include in src/ against the table of layers in CONTRIBUTING.md:
// a file may include its own layer's headers and those of the layers its row
// names; a backend's own library (SDL, emscripten) only in that backend.
//   include_check SOURCE_DIR        exit 0 when every include is allowed
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row of the table. The names in may_include are looked up by allows() as folders below src/,
// not by comparing them with the name column.
struct Layer {
    std::string name;
    std::string folder; // "src/platform"
    std::vector<std::string> may_include;
};

// Strips blanks, tabs and the backticks of Markdown code from both ends. A text of nothing else
// gives an empty string; without that test substr() would throw on npos.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t`");
    const auto last = text.find_last_not_of(" \t`");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Splits a table row at its bars. The first getline() drops what stands before the opening bar.
// Blanks after the closing bar would come out as one more, empty cell, which is taken off at the
// end.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> result;
    std::stringstream stream(row);
    std::string cell;
    std::getline(stream, cell, '|');
    while (std::getline(stream, cell, '|'))
        result.push_back(trimmed(cell));
    if (!result.empty() && result.back().empty())
        result.pop_back();
    return result;
}

// The rows between <!-- layers --> and <!-- /layers -->, past the header row.
std::vector<Layer> read_layers(const fs::path& contributing) {
    std::ifstream file(contributing);
    std::vector<Layer> layers;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        if (line.find("<!-- layers -->") != std::string::npos) {
            inside = true;
        } else if (line.find("<!-- /layers -->") != std::string::npos) {
            inside = false;
        } else if (inside && line.rfind("|", 0) == 0) {
            const auto row = cells(line);
            // The header and the dashed line below it have no second cell starting with src/, so
            // this test passes them over. A row also needs text in its third cell: an empty last
            // cell is dropped by cells(), which leaves two.
            if (row.size() != 3 || row[1].rfind("src/", 0) != 0)
                continue;
            Layer layer{row[0], row[1], {}};
            std::stringstream names(row[2]);
            // Pieces that are empty or start with a parenthesis are remarks and not names, so a
            // layer that may include nothing can say so in parentheses.
            for (std::string name; std::getline(names, name, ',');)
                if (const std::string clean = trimmed(name); !clean.empty() && clean[0] != '(')
                    layer.may_include.push_back(clean);
            layers.push_back(layer);
        }
    }
    return layers;
}

// The added slash keeps whole folder names apart: src/platform holds src/platform/sdl but not
// src/platform2/a.h.
bool under(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The row with the longest folder that holds the path.
const Layer* layer_of(const std::vector<Layer>& layers, const std::string& path) {
    // Stays null when no row holds the path. The result points into the vector, which must not
    // change while it is in use.
    const Layer* best = nullptr;
    for (const Layer& layer : layers)
        if (under(path, layer.folder) && (!best || layer.folder.size() > best->folder.size()))
            best = &layer;
    return best;
}

// A name in "may include" stands for its own row, or, when it has none, for
// every row below it ("screens" for each screens/ subsystem).
bool allows(const std::vector<Layer>& layers, const Layer& from, const Layer& to) {
    // Comparing addresses works because both layers come from the same vector by way of
    // layer_of().
    if (&from == &to)
        return true;
    for (const std::string& name : from.may_include) {
        const std::string folder = "src/" + name;
        const bool has_row = std::any_of(layers.begin(), layers.end(), [&](const Layer& layer) {
            return layer.folder == folder;
        });
        // With a row of its own, a name allows exactly that folder: if src/platform has a row,
        // "platform" does not open src/platform/sdl, which must be named itself.
        if (has_row ? to.folder == folder : under(to.folder, folder))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: include_check SOURCE_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::vector<Layer> layers = read_layers(root / "CONTRIBUTING.md");
    // A missing file reads as no lines and ends up here as well. Going on would report each source
    // file as being in no layer.
    if (layers.empty()) {
        std::cerr << "no table of layers in CONTRIBUTING.md\n";
        return 1;
    }
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    // Only the start of the name is matched, so <SDL3/SDL.h> and <emscripten/html5.h> both count.
    // Group 1 holds just SDL or emscripten.
    const std::regex backend_library(R"re(^\s*#\s*include\s*<(SDL|emscripten)[^>]*>)re");
    int faults = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        // Forward slashes on each platform, relative to the root, as the folders in the table are
        // written.
        const std::string path = fs::relative(entry.path(), root).generic_string();
        const Layer* from = layer_of(layers, path);
        if (!from) {
            // Such a file counts as one fault, and its includes are not looked at, as there is no
            // row to judge them by.
            std::cerr << path << ": in no layer of the table\n";
            ++faults;
            continue;
        }
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            std::smatch match;
            if (std::regex_search(line, match, backend_library)) {
                const std::string backend =
                    match[1] == "SDL" ? "src/platform/sdl" : "src/platform/web";
                if (!under(path, backend)) {
                    std::cerr << path << ":" << number << ": " << match[1]
                              << " is included outside " << backend << "\n";
                    ++faults;
                }
                // A library header has no row in the table, so its place is all there is to check.
                continue;
            }
            if (!std::regex_search(line, match, quoted))
                continue;
            // Quoted includes are taken as paths below src/: "services/screen.h" becomes
            // src/services/screen.h.
            const std::string target = "src/" + match[1].str();
            if (!fs::exists(root / target))
                continue; // generated or beside the file
            const Layer* to = layer_of(layers, target);
            // A target that exists but lies in no layer is a fault too; the message then leaves
            // out the layer's name.
            if (!to || !allows(layers, *from, *to)) {
                std::cerr << path << ":" << number << ": " << from->name << " may not include "
                          << match[1] << (to ? " (" + to->name + ")" : "") << "\n";
                ++faults;
            }
        }
    }
    if (faults > 0)
        std::cerr << faults << " include(s) break the table of layers in CONTRIBUTING.md\n";
    return faults == 0 ? 0 : 1;
}
