// The names of FIT's sport and sub_sport values, in lower case with underscores
// as the FIT profile writes them ("running", "trail"); numbers the table does not
// know become "sport_N" and "sub_sport_N".
#pragma once

#include <cstdint>
#include <string>

namespace sm::importers::fit {

std::string sport_name(std::uint8_t sport);
std::string sub_sport_name(std::uint8_t sub_sport);

} // namespace sm::importers::fit
