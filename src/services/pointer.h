// The pointer call, the one way to the pointer driver, and what is built on it.
#pragma once

#include "platform/pointer_driver.h"
#include "services/program.h"

namespace sm::services {

// The button word a read gives with the left button alone down: a click that
// takes a choice or ends a wait.
inline constexpr std::int16_t left_button_alone = 1;

// Hands the words to the driver and copies its results back: all four after a
// reset or a read, none after show, hide and set position. A reset with no driver
// installed answers status 0 and -1 buttons without calling the driver.
void pointer_call(platform::PointerDriver& driver, platform::PointerRegisters& words);

// Function 3 on the program-wide words: buttons in second, x in horizontal, y in vertical.
void read_pointer(Program& program);
// Function 4 on the program-wide words.
void set_pointer_position(Program& program, std::int16_t x_px, std::int16_t y_px);
// Function 2, with words of its own.
void hide_pointer(Program& program);
// Functions 4 and 1, with words of their own: the pointer goes to the bar's top
// row at the left edge and is shown.
void show_pointer_at_bar(Program& program);

// Polls the keyboard (and the pointer, when present) until a key is there or the
// left button alone is down. The key is dropped.
void wait_for_key_or_click(Program& program);

} // namespace sm::services
