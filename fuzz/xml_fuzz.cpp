// Any bytes as a GPX and as a TCX file, and through the format detection: an
// error or activities, never a crash, a hang or undefined behaviour, and every
// number that comes out finite and not negative where it is an amount.
#include "importers/format_detect.h"
#include "importers/gpx_reader.h"
#include "importers/tcx_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

using namespace sm::importers;

void require(bool condition) {
    if (!condition)
        std::abort();
}

void check_amount(const std::optional<double>& value) {
    require(!value || (std::isfinite(*value) && *value >= 0));
}

void check(const ReadResult& result) {
    for (const Activity& activity : result.activities) {
        check_amount(activity.distance_m);
        check_amount(activity.timer_s);
        check_amount(activity.elapsed_s);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)detect_format(bytes);
    check(read_gpx(bytes, "fuzz.gpx"));
    check(read_tcx(bytes, "fuzz.tcx"));
    return 0;
}
