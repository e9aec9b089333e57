// Build-time tool: renders the 256 glyphs of code page 437 from a TrueType
// conversion of an 8x8 PC ROM font (fonts-pc) through FreeType and writes the
// program's glyph table as C++. The font is indexed by Unicode, so each code is
// looked up by the character code page 437 shows for it.
//   glyph_table FONT.ttf OUTPUT.cpp
#include "platform/sim/code_page_437.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Glyph = std::array<std::uint8_t, 8>;

// The one-bit 8x8 cell of a character, or nothing when the font lacks it or its
// pixels do not fit the cell.
std::optional<Glyph> render(FT_Face face, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    Glyph glyph{};
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            if (((bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8)) & 1) == 0)
                continue;
            const int row = ascender - slot->bitmap_top + static_cast<int>(y);
            const int column = slot->bitmap_left + static_cast<int>(x);
            if (row < 0 || row > 7 || column < 0 || column > 7)
                return std::nullopt;
            glyph[row] |= static_cast<std::uint8_t>(0x80 >> column);
        }
    }
    return glyph;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: glyph_table FONT.ttf OUTPUT.cpp\n");
        return 2;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, 8) != 0) {
        std::fprintf(stderr, "glyph_table: cannot open %s as a font\n", argv[1]);
        return 1;
    }
    std::string body;
    bool complete = true;
    for (int code = 0; code < 256 && complete; ++code) {
        // Code 0 is blank on the PC; its Unicode stand-in (the symbol for null) is not.
        const char32_t character =
            code == 0 ? U' ' : sm::platform::sim::unicode_of_code(static_cast<std::uint8_t>(code));
        const auto glyph = render(face, character);
        if (!glyph) {
            std::fprintf(stderr, "glyph_table: %s has no 8x8 glyph for code %d (U+%04X)\n", argv[1],
                         code, static_cast<unsigned>(character));
            complete = false;
            break;
        }
        body += "    {";
        for (const std::uint8_t row : *glyph) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X, ", row);
            body += hex;
        }
        body += "},\n";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!complete)
        return 1;
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output
        << "// Generated at build time by tools/glyph_table from fonts-pc's IBM CGA font; do not "
           "edit.\n#include \"platform/glyphs.h\"\n\nnamespace sm::platform {\n\n"
           "const std::array<std::array<std::uint8_t, 8>, 256> cp437_glyphs = {{\n"
        << body << "}};\n\n} // namespace sm::platform\n";
    output.close();
    if (!output) {
        std::fprintf(stderr, "glyph_table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
