// Any bytes as an activity list in either distance unit: an error or
// activities, never a crash, a hang or undefined behaviour; the runs of this
// program's own list keep texts that a year file can hold.
#include "importers/activity_list_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

using namespace sm::importers;

void require(bool condition) {
    if (!condition)
        std::abort();
}

void check_amount(const std::optional<double>& value) {
    require(!value || (std::isfinite(*value) && *value >= 0));
}

bool is_field_text(std::string_view text) {
    return !text.empty() && text.find_first_of(", \t\r\n") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const DistanceUnit unit : {DistanceUnit::Kilometres, DistanceUnit::Miles}) {
        const ReadResult result = read_activity_list(bytes, "fuzz.csv", unit);
        for (const Activity& activity : result.activities) {
            check_amount(activity.distance_m);
            check_amount(activity.timer_s);
            check_amount(activity.elapsed_s);
        }
        for (const LoggedRun& run : result.logged_runs) {
            require(run.date.size() == 10);
            require(run.run_type == "T" || run.run_type == "R");
            require(is_field_text(run.miles_text) && is_field_text(run.minutes_text) &&
                    is_field_text(run.seconds_text));
        }
    }
    return 0;
}
