#include "data_tool/command.h"

namespace sm::data_tool {

int export_command(CommandArguments, Streams& streams) {
    streams.err << "stridemetrica-data: export is not built yet\n";
    return exit_usage;
}

} // namespace sm::data_tool
