// The month picker: the numbers 1 to 12 in a row with a highlight box that
// follows the pointer sideways; a left click or a typed number chooses the month.
#pragma once

#include "services/program.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sm::reports {

// The box's left pixel column for each month, January first. Not evenly spaced.
inline constexpr std::array<std::int16_t, 12> month_slots = {153, 177, 201, 226, 249, 274,
                                                             296, 321, 345, 374, 405, 438};

// How long the picker keeps reading keys after a typed 1, so that 10, 11 and 12
// can be typed: long enough for a prompt second digit, short enough that 1 alone
// does not feel slow.
inline constexpr std::int64_t second_digit_window_ms = 750;

// The month (1-12) whose band holds the pointer's x, or nothing: x 0 and 1 lie
// left of every band.
std::optional<std::int16_t> month_for_pointer_x(std::int16_t x_px);

// The first month from 1 upwards that the typed value equals or that the box
// stands on while the left button alone is down; 0 when none fits.
std::int16_t decide_month(double typed_value, std::int16_t box_position, std::int16_t buttons);

// Shows the picker on a cleared screen, sets the selected month (0 when the typed
// number matches no month) and clears the screen again. Only for a present pointer.
void month_picker(Program& program);

} // namespace sm::reports
