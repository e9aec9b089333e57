/*
 * Loads another year by handing straight over to year_load.
 */
#include "screens/log/year_selection.h"

#include "screens/log/year_load.h"

namespace sm::log {

void year_selection(Program& program) {
    year_load(program);
}

} // namespace sm::log
