// What one FIT file says of its activities: its sessions, laps, records, sport and
// local time, gathered message by message and made into activities at its end.
#pragma once

#include "importers/activity.h"
#include "importers/fit/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sm::importers::fit {

// Whether a file was read to its end; of a damaged file only whole sessions count.
enum class FileState : std::uint8_t { whole, damaged };

class ActivityCollector : public MessageHandler {
  public:
    void message(const Message& message) override;

    // One activity a session; with no session, one over all laps, or else one from
    // the first to the last record.
    std::vector<Activity> activities(const std::string& source, FileState state) const;
    // Set when the file held more sessions than are kept.
    std::optional<std::string> warning() const;

  private:
    // A session's or a lap's totals; times in FIT's seconds since 1989-12-31.
    struct Span {
        std::optional<std::uint32_t> start_time;
        std::optional<std::uint32_t> timestamp;
        std::optional<double> elapsed_s;
        std::optional<double> timer_s;
        std::optional<double> distance_m;
        std::optional<std::uint8_t> sport;
        std::optional<std::uint8_t> sub_sport;
    };

    static Span span_of(const Message& message, std::uint8_t sport_field,
                        std::uint8_t sub_sport_field);
    void add_lap(const Span& lap);
    Activity activity_of(const Span& span, const std::string& source) const;

    std::optional<std::uint8_t> m_file_type;
    std::vector<Span> m_sessions;
    std::size_t m_sessions_dropped = 0;
    std::size_t m_lap_count = 0;
    Span m_laps_summed; // all laps added up, started by the first
    std::optional<std::uint32_t> m_first_record_time;
    std::optional<std::uint32_t> m_last_record_time;
    std::optional<double> m_last_record_distance_m;
    std::optional<std::uint8_t> m_sport;
    std::optional<std::uint8_t> m_sub_sport;
    std::optional<std::int32_t> m_utc_offset_s;
};

} // namespace sm::importers::fit
