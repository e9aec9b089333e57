// Any bytes as a GPX and as a TCX file, and through the format detection: an
// error or activities, never a crash, a hang or undefined behaviour, and every
// number that comes out finite and not negative where it is an amount.
#include "activity_checks.h"
#include "importers/format_detect.h"
#include "importers/gpx_reader.h"
#include "importers/tcx_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace sm::importers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)detect_format(bytes);
    sm::fuzz::check_activities(read_gpx(bytes, "fuzz.gpx"));
    sm::fuzz::check_activities(read_tcx(bytes, "fuzz.tcx"));
    return 0;
}
