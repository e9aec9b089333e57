// The title banner: STRIDE on rows 2-7 and METRICA on rows 10-15, in letters six
// cells wide made of runs of the left half block (code 221).
#include "app/title_screen.h"

#include <array>
#include <string>
#include <string_view>

namespace sm::app {

namespace {

using Letter = std::array<std::string_view, 6>;

constexpr Letter letter_s = {".#####", "##....", ".####.", "....##", "....##", "#####."};
constexpr Letter letter_t = {"######", "..##..", "..##..", "..##..", "..##..", "..##.."};
constexpr Letter letter_r = {"#####.", "##..##", "##..##", "#####.", "##.##.", "##..##"};
constexpr Letter letter_i = {"######", "..##..", "..##..", "..##..", "..##..", "######"};
constexpr Letter letter_d = {"####..", "##.##.", "##..##", "##..##", "##.##.", "####.."};
constexpr Letter letter_e = {"######", "##....", "####..", "##....", "##....", "######"};
constexpr Letter letter_m = {"#....#", "##..##", "#.##.#", "#....#", "#....#", "#....#"};
constexpr Letter letter_c = {".#####", "##....", "##....", "##....", "##....", ".#####"};
constexpr Letter letter_a = {"..##..", ".####.", "##..##", "######", "##..##", "##..##"};

// One word of the banner: where its top left cell goes, the blank cells between letters, and its
// letters.
struct Band {
    int first_row;
    int first_column;
    int gap;
    // A six-letter word leaves the last pointer null, so loops must stop at letter_count.
    std::array<const Letter*, 7> letters;
    int letter_count;
};

// The first word takes 6 * 6 + 5 * 2 = 46 columns from column 13, the second 7 * 6 + 6 * 1 = 48
// from column 15.
constexpr std::array<Band, 2> bands = {{
    {2, 13, 2, {&letter_s, &letter_t, &letter_r, &letter_i, &letter_d, &letter_e}, 6},
    {10, 15, 1, {&letter_m, &letter_e, &letter_t, &letter_r, &letter_i, &letter_c, &letter_a}, 7},
}};

// The run primitives: blocks of 1, 2, 3, 4 or 6 and blanks of 1 to 7.
void block_run(Program& program, int length) {
    program.screen.print(std::string(length, static_cast<char>(221)), services::PrintEnd::Stay);
}

void blank_run(Program& program, int length) {
    program.screen.print(std::string(length, ' '), services::PrintEnd::Stay);
}

// Prints one row of a word from the cursor onwards, splitting it into stretches of equal cells and
// each stretch into the permitted run lengths. Every run leaves the cursor where it stopped, so
// the next one joins on.
void print_runs(Program& program, std::string_view pattern) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char kind = pattern[i];
        // No other character found means that this stretch reaches the end of the pattern.
        std::size_t end = pattern.find_first_not_of(kind, i);
        if (end == std::string_view::npos) {
            if (kind == '.')
                return; // nothing is printed after the last block
            end = pattern.size();
        }
        int length = static_cast<int>(end - i);
        while (length > 0) {
            if (kind == '#') {
                // There is no run of 5, so five blocks are printed as 4 and then 1.
                const int run = length >= 6 ? 6 : length == 5 ? 4 : length;
                block_run(program, run);
                length -= run;
            } else {
                // Eight blanks, as between S and T on their second row, are printed as 7 and then
                // 1.
                const int run = length >= 7 ? 7 : length;
                blank_run(program, run);
                length -= run;
            }
        }
        i = end;
    }
}

} // namespace

void draw_banner(Program& program) {
    for (const Band& band : bands) {
        for (int line = 0; line < 6; ++line) {
            std::string pattern;
            for (int k = 0; k < band.letter_count; ++k) {
                // The gap uses the same dots as the letters, so it merges with their blank edges
                // into one stretch. As it is at least one cell wide, blocks of neighbouring
                // letters never join, and no block stretch exceeds 6.
                if (k > 0)
                    pattern.append(band.gap, '.');
                pattern += (*band.letters[k])[line];
            }
            // Each line is placed afresh, because the previous one may have stopped short of its
            // trailing blanks. Those cells are not overwritten, so the screen has to be cleared
            // beforehand.
            program.screen.locate(band.first_row + line, band.first_column);
            print_runs(program, pattern);
        }
    }
}

} // namespace sm::app
