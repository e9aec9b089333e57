// The glyph table against code page 437: every code shows the font's glyph of the
// character code page 437 has there, rendered exactly; the upper half is Latin,
// Greek and symbols, not the Cyrillic of code page 866; and a line of codes
// 128-255 on the screen matches its golden picture.
#include "platform/glyphs.h"
#include "platform/png/png_file.h"
#include "platform/sim/code_page_437.h"
#include "platform/sim/snap.h"
#include "platform/virtual_display.h"
#include "services/screen.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace sm::tests {
namespace {

using platform::cp437_glyphs;
using Glyph = std::array<std::uint8_t, 8>;

// The character's cell rendered with FreeType's anti-aliasing: an exact one-bit
// font gives only fully covered and empty pixels.
struct GreyGlyph {
    Glyph lit{};
    bool only_whole_pixels = true;
};

GreyGlyph render_grey(FT_Face face, char32_t character) {
    GreyGlyph result;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        result.only_whole_pixels = false;
        return result;
    }
    const FT_GlyphSlot slot = face->glyph;
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    for (unsigned y = 0; y < slot->bitmap.rows; ++y) {
        for (unsigned x = 0; x < slot->bitmap.width; ++x) {
            const int coverage = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            if (coverage != 0 && coverage != 255)
                result.only_whole_pixels = false;
            const int row = ascender - slot->bitmap_top + static_cast<int>(y);
            const int column = slot->bitmap_left + static_cast<int>(x);
            if (coverage == 0)
                continue;
            if (row < 0 || row > 7 || column < 0 || column > 7)
                result.only_whole_pixels = false;
            else
                result.lit[row] |= static_cast<std::uint8_t>(0x80 >> column);
        }
    }
    return result;
}

TEST(GlyphTable, EveryCodeIsTheFontsExactGlyphOfItsCodePage437Character) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, STRIDEMETRICA_GLYPH_FONT, 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 8), 0);
    for (int code = 0; code < 256; ++code) {
        const char32_t character =
            code == 0 ? U' ' : platform::sim::unicode_of_code(static_cast<std::uint8_t>(code));
        const GreyGlyph grey = render_grey(face, character);
        EXPECT_TRUE(grey.only_whole_pixels) << "code " << code;
        EXPECT_EQ(cp437_glyphs[code], grey.lit) << "code " << code;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// The characters the glyphs are looked up by, against the C library's own table
// of code page 437 (the control codes' pictures are not in it).
TEST(GlyphTable, TheUpperHalfIsLookedUpByCodePage437sCharacters) {
    iconv_t converter = iconv_open("UTF-32LE", "IBM437");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "no IBM437 converter";
    for (int code = 128; code < 256; ++code) {
        char in = static_cast<char>(code);
        char32_t out = 0;
        char* in_at = &in;
        char* out_at = reinterpret_cast<char*>(&out);
        std::size_t in_left = 1;
        std::size_t out_left = sizeof out;
        ASSERT_NE(iconv(converter, &in_at, &in_left, &out_at, &out_left), std::size_t(-1));
        EXPECT_EQ(platform::sim::unicode_of_code(static_cast<std::uint8_t>(code)), out)
            << "code " << code;
    }
    iconv_close(converter);
}

TEST(GlyphTable, KnownGlyphsOfTheIbmRomFont) {
    struct Case {
        int code;
        Glyph glyph;
    };
    const Case cases[] = {
        {0x00, {}},
        {0x41, {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}}, // A
        {0x82, {0x1C, 0x00, 0x78, 0xCC, 0xFC, 0xC0, 0x78, 0x00}}, // e acute
        {0xC4, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}}, // horizontal line
        {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, // full block
        {0xDC, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}}, // lower half block
    };
    for (const Case& test : cases)
        EXPECT_EQ(cp437_glyphs[test.code], test.glyph) << "code " << test.code;

    // Code page 866's glyphs at the same codes: Cyrillic ve and er.
    const Glyph cyrillic_ve = {0x7C, 0x66, 0x66, 0x7C, 0x66, 0x66, 0x7C, 0x00};
    const Glyph cyrillic_er = {0x00, 0x00, 0x7C, 0x66, 0x66, 0x7C, 0x60, 0x60};
    EXPECT_NE(cp437_glyphs[0x82], cyrillic_ve);
    EXPECT_NE(cp437_glyphs[0xE0], cyrillic_er);
}

TEST(GlyphTable, ALineOfTheUpperCodesMatchesItsGoldenPicture) {
    platform::VirtualDisplay display;
    services::Screen screen(display);
    screen.switch_mode(platform::DisplayMode::Colour16);
    screen.set_colours(15, 1);
    std::string codes;
    for (int code = 128; code < 256; ++code)
        codes += static_cast<char>(code);
    screen.locate(1, 1);
    screen.print(codes, services::PrintEnd::Stay);

    const auto folder = std::filesystem::temp_directory_path() / "stridemetrica-glyph-golden";
    ASSERT_FALSE(platform::sim::write_snap(display, folder, "cp437_upper_half").has_value());
    const auto actual_path = folder / "cp437_upper_half.png";
    const auto golden_path =
        std::filesystem::path(STRIDEMETRICA_SOURCE_DIR) / "tests/golden/cp437_upper_half.png";
    const auto actual = platform::png::read_png(actual_path);
    const auto golden = platform::png::read_png(golden_path);
    ASSERT_TRUE(actual.has_value());
    ASSERT_TRUE(golden.has_value()) << "cannot read " << golden_path;
    EXPECT_EQ(actual->width, golden->width);
    EXPECT_EQ(actual->height, golden->height);
    EXPECT_TRUE(actual->pixels == golden->pixels)
        << "the screen differs from " << golden_path << "; it is in " << actual_path;
}

} // namespace
} // namespace sm::tests
