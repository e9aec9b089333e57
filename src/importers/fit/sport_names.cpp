// The FIT profile's sport and sub_sport enumerations.
#include "importers/fit/sport_names.h"

#include <span>
#include <string_view>

namespace sm::importers::fit {

namespace {

// Turns one-byte sport and sub-sport numbers into names by searching two constant tables.
// sport_name() and sub_sport_name() differ only in the table and prefix they pass to name_in(). A
// number without an entry still gives a name, the prefix followed by the number, so callers need
// no error path and an unlisted sport stays recognisable.
struct Name {
    std::uint8_t value;
    std::string_view name;
};

// The numbers have gaps, so a position is not a value: 53, diving, stands at index 50. Each entry
// therefore carries its number, and a new one may go anywhere, but a repeated number would be
// hidden by the first.
constexpr Name sports[] = {
    {0, "generic"},
    {1, "running"},
    {2, "cycling"},
    {3, "transition"},
    {4, "fitness_equipment"},
    {5, "swimming"},
    {6, "basketball"},
    {7, "soccer"},
    {8, "tennis"},
    {9, "american_football"},
    {10, "training"},
    {11, "walking"},
    {12, "cross_country_skiing"},
    {13, "alpine_skiing"},
    {14, "snowboarding"},
    {15, "rowing"},
    {16, "mountaineering"},
    {17, "hiking"},
    {18, "multisport"},
    {19, "paddling"},
    {20, "flying"},
    {21, "e_biking"},
    {22, "motorcycling"},
    {23, "boating"},
    {24, "driving"},
    {25, "golf"},
    {26, "hang_gliding"},
    {27, "horseback_riding"},
    {28, "hunting"},
    {29, "fishing"},
    {30, "inline_skating"},
    {31, "rock_climbing"},
    {32, "sailing"},
    {33, "ice_skating"},
    {34, "sky_diving"},
    {35, "snowshoeing"},
    {36, "snowmobiling"},
    {37, "stand_up_paddleboarding"},
    {38, "surfing"},
    {39, "wakeboarding"},
    {40, "water_skiing"},
    {41, "kayaking"},
    {42, "rafting"},
    {43, "windsurfing"},
    {44, "kitesurfing"},
    {45, "tactical"},
    {46, "jumpmaster"},
    {47, "boxing"},
    {48, "floor_climbing"},
    {49, "baseball"},
    {53, "diving"},
    {62, "hiit"},
    {64, "racket"},
    {65, "wheelchair_push_walk"},
    {66, "wheelchair_push_run"},
    {67, "meditation"},
    {69, "disc_golf"},
    {71, "cricket"},
    {72, "rugby"},
    {73, "hockey"},
    {74, "lacrosse"},
    {75, "volleyball"},
    {76, "water_tubing"},
    {77, "wakesurfing"},
    {80, "mixed_martial_arts"},
    {82, "snorkeling"},
    {83, "dance"},
};

// Numbered independently of the sports: 5 is spin here and swimming above, so the tables cannot be
// merged.
constexpr Name sub_sports[] = {
    {0, "generic"},
    {1, "treadmill"},
    {2, "street"},
    {3, "trail"},
    {4, "track"},
    {5, "spin"},
    {6, "indoor_cycling"},
    {7, "road"},
    {8, "mountain"},
    {9, "downhill"},
    {10, "recumbent"},
    {11, "cyclocross"},
    {12, "hand_cycling"},
    {13, "track_cycling"},
    {14, "indoor_rowing"},
    {15, "elliptical"},
    {16, "stair_climbing"},
    {17, "lap_swimming"},
    {18, "open_water"},
    {19, "flexibility_training"},
    {20, "strength_training"},
    {21, "warm_up"},
    {22, "match"},
    {23, "exercise"},
    {24, "challenge"},
    {25, "indoor_skiing"},
    {26, "cardio_training"},
    {27, "indoor_walking"},
    {28, "e_bike_fitness"},
    {29, "bmx"},
    {30, "casual_walking"},
    {31, "speed_walking"},
    {32, "bike_to_run_transition"},
    {33, "run_to_bike_transition"},
    {34, "swim_to_bike_transition"},
    {35, "atv"},
    {36, "motocross"},
    {37, "backcountry"},
    {38, "resort"},
    {39, "rc_drone"},
    {40, "wingsuit"},
    {41, "whitewater"},
    {42, "skate_skiing"},
    {43, "yoga"},
    {44, "pilates"},
    {45, "indoor_running"},
    {46, "gravel_cycling"},
    {47, "e_bike_mountain"},
    {48, "commuting"},
    {49, "mixed_surface"},
    {50, "navigate"},
    {51, "track_me"},
    {52, "map"},
    {53, "single_gas_diving"},
    {54, "multi_gas_diving"},
    {55, "gauge_diving"},
    {56, "apnea_diving"},
    {57, "apnea_hunting"},
    {58, "virtual_activity"},
    {59, "obstacle"},
};

// The first match wins. std::to_string takes the byte as an int and so writes digits, not a
// character.
std::string name_in(std::span<const Name> names, std::uint8_t value,
                    std::string_view unknown_prefix) {
    for (const Name& entry : names)
        if (entry.value == value)
            return std::string(entry.name);
    return std::string(unknown_prefix) + std::to_string(value);
}

} // namespace

// 83 gives "dance", while 50, which has no entry, gives "sport_50".
std::string sport_name(std::uint8_t sport) {
    return name_in(sports, sport, "sport_");
}

// The longer prefix tells the two kinds of unknown apart: 60 gives "sub_sport_60" here and
// "sport_60" from sport_name().
std::string sub_sport_name(std::uint8_t sub_sport) {
    return name_in(sub_sports, sub_sport, "sub_sport_");
}

} // namespace sm::importers::fit
