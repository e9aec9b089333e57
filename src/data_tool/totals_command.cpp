#include "data_tool/command.h"

namespace sm::data_tool {

int totals_command(CommandArguments, Streams& streams) {
    streams.err << "stridemetrica-data: totals is not built yet\n";
    return exit_usage;
}

} // namespace sm::data_tool
