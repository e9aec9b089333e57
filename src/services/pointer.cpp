/*
 * Sends each pointer request through pointer_call, which decides whether the driver is reached and
 * whether its results come back. Reads and position sets use the words in Program, so callers find
 * the last read there; hiding, showing and waiting use local words and leave the shared ones
 * alone. Only the wait checks pointer_usable itself.
 */
#include "services/pointer.h"

namespace sm::services {

void pointer_call(platform::PointerDriver& driver, platform::PointerRegisters& words) {
    if (words.function == 0 && !driver.installed()) {
        words.function = 0;
        words.second = -1;
        return;
    }
    // Held apart so that words.function still names the request when the next test decides whether
    // to copy.
    const platform::PointerRegisters results = driver.interrupt(words);
    if (words.function == 0 || words.function == 3)
        words = results;
}

void read_pointer(Program& program) {
    program.pointer_words.function = 3;
    pointer_call(program.pointer_driver, program.pointer_words);
}

void set_pointer_position(Program& program, std::int16_t x_px, std::int16_t y_px) {
    program.pointer_words.function = 4;
    program.pointer_words.horizontal = x_px;
    program.pointer_words.vertical = y_px;
    pointer_call(program.pointer_driver, program.pointer_words);
}

void hide_pointer(Program& program) {
    platform::PointerRegisters words{2, 0, 0, 0};
    pointer_call(program.pointer_driver, words);
}

void show_pointer_at_bar(Program& program) {
    platform::PointerRegisters words{4, 0, 0, program.bar_position};
    pointer_call(program.pointer_driver, words);
    // Function 4 copied nothing back, so words is unchanged and only the function number has to be
    // replaced.
    words.function = 1;
    pointer_call(program.pointer_driver, words);
}

void wait_for_key_or_click(Program& program) {
    bool done = false;
    while (!done) {
        if (!program.pointer_usable()) {
            done = !program.keyboard.poll().empty();
        } else {
            platform::PointerRegisters words{3, 99, 0, 0};
            pointer_call(program.pointer_driver, words);
            // Polled even when the button is down, so a key that arrives with the click is dropped
            // too.
            const bool key_waiting = !program.keyboard.poll().empty();
            done = words.second == left_button_alone || key_waiting;
        }
    }
}

} // namespace sm::services
