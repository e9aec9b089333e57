#include "data_tool/command.h"

namespace sm::data_tool {

int import_command(CommandArguments, Streams& streams) {
    streams.err << "stridemetrica-data: import is not built yet\n";
    return exit_usage;
}

} // namespace sm::data_tool
