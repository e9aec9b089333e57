// The window program's command line: each option, the default of none, and the
// mistakes that end it with a one-line message.
#include "programs/window_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace sm::programs {
namespace {

using platform::window::PictureFit;

// Taking the vector by value lets each test pass a braced list. The result holds either the
// options or the message of the mistake, so a test must check which one it has before reading it.
std::variant<WindowOptions, std::string> parse(std::vector<std::string_view> arguments) {
    return parse_window_options(arguments);
}

TEST(WindowOptions, NoneMeansTheCurrentFolderInAWindowAsBefore) {
    const auto parsed = parse({});
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
    const auto& options = std::get<WindowOptions>(parsed);
    EXPECT_FALSE(options.help || options.version || options.fullscreen || options.mono ||
                 options.data_folder);
    EXPECT_FALSE(options.folder.has_value());
    EXPECT_EQ(options.fit, PictureFit::Sharp);
}

// --data-folder is parsed on its own because it cannot stand beside --folder.
TEST(WindowOptions, EachOptionIsTaken) {
    const auto parsed = parse({"--fullscreen", "--mono", "--folder", "/tmp/running", "--scale",
                               "integer", "--help", "--version"});
    // The message is read only if the assertion fails, which is when the result holds the text.
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<WindowOptions>(parsed);
    EXPECT_TRUE(options.fullscreen && options.mono && options.help && options.version);
    EXPECT_EQ(options.folder, "/tmp/running");
    EXPECT_EQ(options.fit, PictureFit::WholeMultiple);
    EXPECT_TRUE(std::get<WindowOptions>(parse({"--data-folder"})).data_folder);
    // Given twice, the last --scale wins. Sharp has to come second, since it must replace a value
    // other than the default.
    EXPECT_EQ(std::get<WindowOptions>(parse({"--scale", "integer", "--scale", "sharp"})).fit,
              PictureFit::Sharp);
}

// A leading dash decides between an unknown option and an unexpected argument. An empty folder
// name is treated like a missing one, and each option is valid alone in the last case but not
// together.
TEST(WindowOptions, MistakesAreOneLine) {
    const struct {
        std::vector<std::string_view> arguments;
        std::string message;
    } cases[] = {
        {{"--colour"}, "unknown option --colour (--help lists the options)"},
        {{"-x"}, "unknown option -x (--help lists the options)"},
        {{"89.DAT"}, "unexpected argument 89.DAT (--help lists the options)"},
        {{"--folder"}, "--folder needs a folder"},
        {{"--folder", ""}, "--folder needs a folder"},
        {{"--scale"}, "--scale needs sharp or integer"},
        {{"--scale", "smooth"}, "--scale needs sharp or integer"},
        {{"--folder", "a", "--data-folder"}, "--folder and --data-folder cannot both be given"},
    };
    for (const auto& test : cases) {
        const auto parsed = parse(test.arguments);
        // This has to be an ASSERT: reading the text from a result that holds options would throw.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << test.message;
        EXPECT_EQ(std::get<std::string>(parsed), test.message);
    }
}

} // namespace
} // namespace sm::programs
