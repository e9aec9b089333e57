// The review screen of the run entry and its two choices, the review choice and
// the next choice, each taken by its letters or, with a pointer, by a click on
// the line under the highlight bar.
#pragma once

#include "services/program.h"

namespace sm::log {

enum class ReviewChoice { Correct, Incorrect, Cancel };
enum class NextChoice { AnotherEntry, Return };

// The run as entered, on a cleared screen, with the three choice lines.
void show_review(Program& program);
// C, I or R (either case).
ReviewChoice review_choice(Program& program);
// Clears the screen, shows the two lines and takes A or R (either case).
NextChoice next_choice(Program& program);

} // namespace sm::log
