// The sport table: the source's words, spelled the way every reader gives them.
#include "importers/sport_names.h"

#include <utility>

namespace sm::importers {

namespace {

// Keys are already in the lower-case underscore spelling.
constexpr std::pair<std::string_view, std::string_view> known_sports[] = {
    {"9", "running"},
    {"1", "cycling"},
    {"run", "running"},
    {"running", "running"},
    {"street_running", "running"},
    {"road_running", "running"},
    {"laufen", "running"},
    {"course_à_pied", "running"},
    {"course", "running"},
    {"carrera", "running"},
    {"correr", "running"},
    {"trail_run", "trail_running"},
    {"trail_running", "trail_running"},
    {"trailrunning", "trail_running"},
    {"trail", "trail_running"},
    {"virtual_run", "virtual_running"},
    {"virtualrun", "virtual_running"},
    {"treadmill_running", "treadmill_running"},
    {"treadmill", "treadmill_running"},
    {"indoor_running", "treadmill_running"},
    {"laufband", "treadmill_running"},
    {"laufbandtraining", "treadmill_running"},
    {"tapis_de_course", "treadmill_running"},
    {"cinta", "treadmill_running"},
    {"cinta_de_correr", "treadmill_running"},
    {"carrera_en_cinta", "treadmill_running"},
    {"course_à_pied_sur_tapis_roulant", "treadmill_running"},
    {"track_running", "track_running"},
    {"ride", "cycling"},
    {"biking", "cycling"},
    {"bike", "cycling"},
    {"cycling", "cycling"},
    {"radfahren", "cycling"},
    {"cyclisme", "cycling"},
    {"ciclismo", "cycling"},
    {"walk", "walking"},
    {"walking", "walking"},
    {"gehen", "walking"},
    {"marche", "walking"},
    {"hike", "hiking"},
    {"swim", "swimming"},
    {"swimming", "swimming"},
};

// Lower-cases ASCII letters and the few accented capitals of the languages
// above (UTF-8 "À" to "à", "É" to "é" and so on: the second byte plus 0x20).
std::string lower_words(std::string_view text) {
    // Runs of blanks, hyphens and underscores become one underscore, and those at either end
    // vanish: " Trail - Run " gives trail_run.
    std::string words;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char character = text[i];
        if (character == ' ' || character == '-' || character == '_' || character == '\t') {
            blank = true;
            continue;
        }
        // The separator is written only when another character follows, which is why trailing
        // blanks leave nothing, and only after a first word, which drops leading ones.
        if (blank && !words.empty())
            words.push_back('_');
        blank = false;
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
        words.push_back(character);
        // C3 leads the two-byte UTF-8 characters from À to ÿ. The second byte is consumed here, so
        // the loop never sees it alone; a C3 at the very end of the text is kept as it is.
        if (character == '\xC3' && i + 1 < text.size()) {
            // Unsigned, because a plain char may be negative from 0x80 up and would fail the range
            // test.
            const auto next = static_cast<unsigned char>(text[++i]);
            // À is C3 80 and becomes C3 A0, which is à. 0x97 is left out because C3 97 is the
            // multiplication sign, not a letter.
            words.push_back(static_cast<char>(
                next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next));
        }
    }
    return words;
}

} // namespace

std::string sport_name(std::string_view text) {
    std::string words = lower_words(text);
    // Only a match of the whole text counts: "Virtual Run" becomes virtual_run and gives
    // virtual_running, while "Nordic Ski" matches nothing and comes back as nordic_ski. Empty text
    // stays empty.
    for (const auto& [name, sport] : known_sports)
        if (words == name)
            return std::string(sport);
    return words;
}

} // namespace sm::importers
