// The question that names the year file.
#pragma once

#include "services/program.h"

#include <string>

namespace sm::log {

// What the named year file is for. A year file that runs are written to needs a
// year whose first two characters read back from its lines.
enum class YearUse { Reading, Writing };

// On a cleared screen from row 8, asks for the year until the answer is not
// empty (for writing, also until its lines can be read back), keeps the answer as
// the year text and returns it followed by ".DAT".
std::string year_prompt(Program& program, YearUse use);

// The same question at the cursor, on the screen as it stands.
std::string year_prompt_here(Program& program, YearUse use);

} // namespace sm::log
