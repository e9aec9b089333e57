// Any bytes as a FIT file: the reader gives activities, warnings or a one-line
// error, never a crash, a hang or a read past the bytes.
#include "importers/fit/fit_reader.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sm::importers::ReadResult result =
        sm::importers::fit::read_fit(std::span<const std::uint8_t>(data, size), "fuzz.fit");
    if (result.error && result.error->find('\n') != std::string::npos)
        std::abort();
    return 0;
}
