// The FIT files chained in one byte stream, each read with its own definitions and
// made into activities on its own.
#include "importers/fit/fit_reader.h"

#include "importers/fit/activity_collector.h"
#include "importers/fit/messages.h"

namespace sm::importers::fit {

// Splits a byte stream into the FIT files chained in it and joins their activities and warnings,
// with at most one error, into one result. read_fit() gives each file a fresh ActivityCollector,
// so no sport or offset carries over, and continues where read_messages() says the file ended.
bool looks_like_fit(std::span<const std::uint8_t> bytes) {
    return starts_with_fit_header(bytes);
}

ReadResult read_fit(std::span<const std::uint8_t> bytes, std::string source) {
    ReadResult result;
    if (!looks_like_fit(bytes)) {
        result.error = "not a FIT file";
        return result;
    }
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Trailing bytes without a header cost a warning, not the activities already read.
        if (start > 0 && !starts_with_fit_header(bytes.subspan(start))) {
            result.warnings.push_back(std::to_string(bytes.size() - start) +
                                      " bytes after the FIT data ignored at byte " +
                                      std::to_string(start));
            break;
        }
        ActivityCollector collector;
        FileOutcome outcome = read_messages(bytes, start, collector);
        for (std::string& warning : outcome.warnings)
            result.warnings.push_back(std::move(warning));
        if (std::optional<std::string> warning = collector.warning())
            result.warnings.push_back(std::move(*warning));
        // Done before the error check, so sessions that came before the damage are kept.
        for (Activity& activity :
             collector.activities(source, outcome.error ? FileState::damaged : FileState::whole))
            result.activities.push_back(std::move(activity));
        if (outcome.error) {
            result.error = std::move(outcome.error);
            break;
        }
        start = outcome.end;
    }
    return result;
}

} // namespace sm::importers::fit
