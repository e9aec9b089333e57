#include "data_tool/command.h"

namespace sm::data_tool {

int records_command(CommandArguments, Streams& streams) {
    streams.err << "stridemetrica-data: records is not built yet\n";
    return exit_usage;
}

} // namespace sm::data_tool
