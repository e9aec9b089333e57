// The two graphics modes as the parameter of the report tests that run in each,
// and the names their cases take.
#pragma once

#include "platform/display_mode.h"

#include <gtest/gtest.h>

#include <string>

namespace sm::tests {

inline const auto both_graphics_modes =
    ::testing::Values(platform::DisplayMode::Colour16, platform::DisplayMode::TwoColour);

inline std::string graphics_mode_name(const ::testing::TestParamInfo<platform::DisplayMode>& info) {
    return info.param == platform::DisplayMode::Colour16 ? "SixteenColours" : "TwoColours";
}

} // namespace sm::tests
