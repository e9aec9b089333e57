/*
 * Turns the arguments into a WindowOptions or a message saying why not, without printing or
 * touching the disk. One pass reads left to right and stops at the first problem; an option that
 * takes a value consumes the argument after it, and the two folder options are checked against
 * each other once the pass is over. The caller prints the message or the usage text and picks the
 * exit status.
 */
#include "programs/window_options.h"

namespace sm::programs {

namespace {

// Has to be kept in step by hand with the branches of parse_window_options.
constexpr std::string_view usage = R"(usage: stridemetrica [OPTIONS]
A training log for runners, in a window. Without options it keeps its year files
(YY.DAT) in the current folder.
  --folder DIR           keep the year files in DIR
  --data-folder          keep them in the desktop's data folder, Documents/STRIDEMETRICA,
                         made with the sample year on first start
  --fullscreen           start in fullscreen (Alt+Enter switches)
  --mono                 the display offers only the two-colour mode
  --scale sharp|integer  sharp: the 4:3 picture as large as the window allows (default);
                         integer: the largest whole multiple of 640x480 that fits
  --help                 print this and exit
  --version              print the version and exit
Keys of the window: Alt+Enter fullscreen on and off; Print Screen or Ctrl+F5 saves a
picture of the screen in the pictures folder.
)";

} // namespace

std::variant<WindowOptions, std::string>
parse_window_options(std::span<const std::string_view> arguments) {
    WindowOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Takes the next argument and moves i onto it, so the loop does not read it again as an
        // option. It is taken whatever it looks like: --folder --mono names a folder called
        // --mono.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on, so a later bad argument still yields its message instead of the
            // help.
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--mono") {
            options.mono = true;
        } else if (argument == "--data-folder") {
            options.data_folder = true;
        } else if (argument == "--folder") {
            const auto folder = value();
            if (!folder || folder->empty())
                return "--folder needs a folder";
            options.folder = std::string(*folder);
        } else if (argument == "--scale") {
            const auto scale = value();
            // An empty optional equals neither word, so a missing value gets the same message as a
            // wrong one.
            if (scale == "sharp")
                options.fit = platform::window::PictureFit::Sharp;
            else if (scale == "integer")
                options.fit = platform::window::PictureFit::WholeMultiple;
            else
                return "--scale needs sharp or integer";
        } else if (argument.starts_with("-")) {
            return "unknown option " + std::string(argument) + " (--help lists the options)";
        } else {
            return "unexpected argument " + std::string(argument) + " (--help lists the options)";
        }
    }
    // Tested after the loop so that the order of the two does not matter.
    if (options.folder && options.data_folder)
        return "--folder and --data-folder cannot both be given";
    return options;
}

std::string_view window_usage() {
    return usage;
}

} // namespace sm::programs
