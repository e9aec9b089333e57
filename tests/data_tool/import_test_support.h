// Helpers of the import tests: the import run with its output caught, and small
// activity files (FIT through the tests' encoder, GPX).
#pragma once

#include "../importers/fit_encoder.h"
#include "tool_run.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sm::tests {

namespace fs = std::filesystem;

// The import command alone, with its arguments.
inline ToolResult run_import(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "import");
    return run_tool(arguments);
}

struct FitRun {
    std::int64_t start_unix = 0;
    double metres = 0;
    double timer_s = 0;
    double elapsed_s = 0;
    std::uint8_t sport = 1; // running
    std::uint8_t sub_sport = 0;
    // The activity message's local time, as an offset from UTC; none: no activity.
    std::optional<std::int32_t> local_offset_s;
    // Records a second, as a watch writes them, for files of realistic size.
    bool records = false;
};

// file_id, records, a session and the activity, as a watch writes them.
inline std::vector<std::uint8_t> fit_file(const FitRun& run) {
    using namespace fit;
    const std::uint32_t start = fit_time(run.start_unix);
    const auto seconds = static_cast<std::uint32_t>(run.elapsed_s);
    FitEncoder encoder;
    encoder
        .define(0, 0,
                {{0, base::enumeration},
                 {1, base::uint16},
                 {2, base::uint16},
                 {3, base::uint32z},
                 {4, base::uint32}})
        .data(0, {4, 1, 2697, 1234567, start});
    if (run.records) {
        encoder.define(1, 20,
                       {{253, base::uint32},
                        {0, base::sint32},
                        {1, base::sint32},
                        {5, base::uint32},
                        {2, base::uint16},
                        {3, base::uint8},
                        {4, base::uint8}});
        for (std::uint32_t second = 0; second <= seconds; ++second) {
            const double metres = run.metres * second / std::max(1u, seconds);
            encoder.data(1, {start + second, 574000000 + second * 30, 140000000 + second * 20,
                             static_cast<std::uint64_t>(metres * 100), 3000 + second % 50,
                             140 + second % 30, 85 + second % 5});
        }
    }
    encoder.define(2, 18, session_fields)
        .data(2, {start + seconds, start, run.sport, run.sub_sport,
                  static_cast<std::uint64_t>(run.elapsed_s * 1000),
                  static_cast<std::uint64_t>(run.timer_s * 1000),
                  static_cast<std::uint64_t>(run.metres * 100)});
    if (run.local_offset_s)
        encoder.define(3, 34, activity_fields)
            .data(3, {start + seconds,
                      static_cast<std::uint64_t>(start + seconds + *run.local_offset_s)});
    return encoder.file();
}

// A track north along the meridian: 0.045 degrees is 5003.8 metres.
inline std::string gpx_file(const std::string& start, const std::string& end,
                            const std::string& type = "running", double degrees = 0.045) {
    return "<?xml version=\"1.0\"?><gpx><trk>" +
           (type.empty() ? std::string() : "<type>" + type + "</type>") +
           "<trkseg><trkpt lat=\"0\" lon=\"0\"><time>" + start + "</time></trkpt><trkpt lat=\"" +
           std::to_string(degrees) + "\" lon=\"0\"><time>" + end +
           "</time></trkpt></trkseg></trk></gpx>";
}

// The machine's time zone for one test; POSIX rules, so no zone files are needed.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> m_old;
};

} // namespace sm::tests
