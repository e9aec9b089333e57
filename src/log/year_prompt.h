// The question that names the year file.
#pragma once

#include "program.h"

#include <string>

namespace sm::log {

// On a cleared screen from row 8, asks for the year until the answer is not
// empty, keeps the answer as the year text and returns it followed by ".DAT".
std::string year_prompt(Program& program);

// The same question at the cursor, on the screen as it stands.
std::string year_prompt_here(Program& program);

} // namespace sm::log
