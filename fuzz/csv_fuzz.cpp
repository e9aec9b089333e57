// Any bytes as an activity list in either distance unit: an error or
// activities, never a crash, a hang or undefined behaviour; the runs of this
// program's own list keep texts that a year file can hold.
#include "activity_checks.h"
#include "importers/activity_list_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using namespace sm::importers;

using sm::fuzz::require;

bool is_field_text(std::string_view text) {
    return !text.empty() && text.find_first_of(", \t\r\n") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const DistanceUnit unit : {DistanceUnit::Kilometres, DistanceUnit::Miles}) {
        const ReadResult result = read_activity_list(bytes, "fuzz.csv", unit);
        sm::fuzz::check_activities(result);
        for (const LoggedRun& run : result.logged_runs) {
            require(run.date.size() == 10);
            require(run.run_type == "T" || run.run_type == "R");
            require(is_field_text(run.miles_text) && is_field_text(run.minutes_text) &&
                    is_field_text(run.seconds_text));
        }
    }
    return 0;
}
