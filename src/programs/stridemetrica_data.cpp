// stridemetrica-data: the runs of the year files of a folder, in and out.
#include "data_tool/command.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    sm::data_tool::Streams streams{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    return sm::data_tool::run_tool(arguments, streams);
}
