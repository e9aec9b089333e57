// FIT's messages and fields as the FIT profile numbers them, and the activities
// made of them.
#include "importers/fit/activity_collector.h"

#include "importers/fit/sport_names.h"

#include <cmath>
#include <cstdlib>

namespace sm::importers::fit {

namespace {

namespace message_number {
// Gathers the messages of one FIT file into a small state and turns that state into activities at
// the end. message() takes the data messages in file order and keeps the sessions, a running sum
// of the laps, the first and last record, and the file-wide sport and UTC offset. activities()
// then builds from the sessions or, failing those, from the lap sum or the record range, passing
// each Span through activity_of(). File-wide values may arrive after the sessions they complete,
// so activities() belongs after the last message.
constexpr std::uint16_t file_id = 0;
constexpr std::uint16_t sport = 12;
constexpr std::uint16_t session = 18;
constexpr std::uint16_t lap = 19;
constexpr std::uint16_t record = 20;
constexpr std::uint16_t activity = 34;
} // namespace message_number

// Fields shared by session and lap; their sport fields differ.
namespace span_field {
constexpr std::uint8_t start_time = 2;
constexpr std::uint8_t total_elapsed_time = 7; // ms
constexpr std::uint8_t total_timer_time = 8;   // ms
constexpr std::uint8_t total_distance = 9;     // cm
} // namespace span_field

constexpr std::uint8_t file_id_type = 0;
constexpr std::uint8_t file_type_activity = 4;
constexpr std::uint8_t session_sport = 5;
constexpr std::uint8_t session_sub_sport = 6;
constexpr std::uint8_t lap_sport = 25;
constexpr std::uint8_t lap_sub_sport = 39;
constexpr std::uint8_t record_distance = 5; // cm
constexpr std::uint8_t activity_local_timestamp = 5;
constexpr std::uint8_t sport_sport = 0;
constexpr std::uint8_t sport_sub_sport = 1;

// FIT counts from 1989-12-31 00:00 UTC; smaller values than this are seconds
// since the device was switched on.
constexpr std::int64_t fit_epoch_unix_s = 631065600;
// 268435456 seconds, about eight and a half years, so the earliest time taken as a date falls in
// July 1998.
constexpr std::uint32_t first_date_time = 0x10000000;
// Real zones lie between UTC-12 and UTC+14; a gap of more than a day means the two clocks do not
// belong together.
constexpr std::int32_t largest_utc_offset_s = 24 * 3600;
// Far more than any multisport file holds; bounds the memory a forged file of
// one-byte session messages takes.
constexpr std::size_t most_sessions = 1000;

// Values above one byte become empty instead of wrapping, so 260 is not mistaken for 4.
std::optional<std::uint8_t> enum_value(std::optional<std::uint32_t> value) {
    if (!value || *value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

// Keeps an absent value absent; 90500 ms with scale 1000 gives 90.5 s.
std::optional<double> scaled(std::optional<double> value, double scale) {
    if (!value)
        return std::nullopt;
    return *value / scale;
}

bool is_date(std::uint32_t fit_time) {
    return fit_time >= first_date_time;
}

// The sum stays empty until a first value arrives, so laps without a distance give no distance
// rather than 0 m.
void add_to(std::optional<double>& sum, std::optional<double> value) {
    if (value)
        sum = sum.value_or(0) + *value;
}

} // namespace

ActivityCollector::Span ActivityCollector::span_of(const Message& message, std::uint8_t sport_field,
                                                   std::uint8_t sub_sport_field) {
    Span span;
    span.start_time = message.whole_value(span_field::start_time);
    span.timestamp = message.timestamp();
    span.elapsed_s = scaled(message.value(span_field::total_elapsed_time), 1000);
    span.timer_s = scaled(message.value(span_field::total_timer_time), 1000);
    span.distance_m = scaled(message.value(span_field::total_distance), 100);
    span.sport = enum_value(message.whole_value(sport_field));
    span.sub_sport = enum_value(message.whole_value(sub_sport_field));
    return span;
}

// Laps and records are folded into single members as they come, so memory grows with the sessions
// alone.
void ActivityCollector::message(const Message& message) {
    switch (message.global_number()) {
    case message_number::file_id:
        m_file_type = enum_value(message.whole_value(file_id_type));
        break;
    case message_number::sport:
        // A later sport message replaces both values, even with empty ones, so the pair always
        // stems from one message.
        m_sport = enum_value(message.whole_value(sport_sport));
        m_sub_sport = enum_value(message.whole_value(sport_sub_sport));
        break;
    case message_number::session:
        if (m_sessions.size() < most_sessions)
            m_sessions.push_back(span_of(message, session_sport, session_sub_sport));
        else
            ++m_sessions_dropped;
        break;
    case message_number::lap:
        add_lap(span_of(message, lap_sport, lap_sub_sport));
        break;
    case message_number::record:
        // A record without a time leaves both ends alone but may still update the distance below.
        if (const std::optional<std::uint32_t> time = message.timestamp()) {
            if (!m_first_record_time)
                m_first_record_time = time;
            m_last_record_time = time;
        }
        // Records carry the distance covered so far, so the last one stands for the whole and
        // nothing is added up.
        if (const std::optional<double> distance = message.value(record_distance))
            m_last_record_distance_m = *distance / 100;
        break;
    case message_number::activity: {
        const std::optional<std::uint32_t> time = message.timestamp();
        const std::optional<std::uint32_t> local = message.whole_value(activity_local_timestamp);
        if (time && local && is_date(*time) && is_date(*local)) {
            // Widened first because the difference may be negative: local 1000003600 less UTC
            // 1000000000 gives 3600, one hour east, and the reverse gives -3600.
            const std::int64_t offset = static_cast<std::int64_t>(*local) - *time;
            if (std::llabs(offset) <= largest_utc_offset_s)
                m_utc_offset_s = static_cast<std::int32_t>(offset);
        }
        break;
    }
    default:
        break;
    }
}

// Without a usable start date the activity gets neither a start nor an offset but keeps its sport
// and totals.
Activity ActivityCollector::activity_of(const Span& span, const std::string& source) const {
    Activity activity;
    activity.source = source;
    std::optional<std::uint32_t> start = span.start_time;
    // Takes the timestamp as the span's end: 1000000000 less 3600 s elapsed gives 999996400. The
    // range checks keep the unsigned subtraction from wrapping.
    if (!start && span.timestamp && span.elapsed_s && *span.elapsed_s >= 0 &&
        *span.elapsed_s <= *span.timestamp)
        start = *span.timestamp - static_cast<std::uint32_t>(std::lround(*span.elapsed_s));
    if (start && is_date(*start)) {
        // The epoch constant makes this a 64-bit sum: 1000000000 becomes 1631065600, and late FIT
        // times do not wrap.
        activity.start_utc_s = fit_epoch_unix_s + *start;
        activity.utc_offset_s = m_utc_offset_s;
    }
    // A file's sport message stands in for a session that names none.
    std::optional<std::uint8_t> sport = span.sport;
    std::optional<std::uint8_t> sub_sport = span.sub_sport;
    // Sport and sub-sport are replaced together, so a sub-sport that came without its sport is not
    // paired with the file's sport.
    if (!sport) {
        sport = m_sport;
        sub_sport = m_sub_sport;
    } else if (!sub_sport && sport == m_sport) {
        // Borrowed only when both name the same sport; a cycling session beside a running sport
        // message keeps its sub-sport empty.
        sub_sport = m_sub_sport;
    }
    if (sport)
        activity.sport = sport_name(*sport);
    if (sub_sport)
        activity.sub_sport = sub_sport_name(*sub_sport);
    activity.distance_m = span.distance_m;
    activity.timer_s = span.timer_s;
    activity.elapsed_s = span.elapsed_s;
    return activity;
}

void ActivityCollector::add_lap(const Span& lap) {
    // Only the first lap may set the start, even if it has none; a later lap's start would date
    // the activity too late.
    if (m_lap_count++ == 0)
        m_laps_summed.start_time = lap.start_time;
    // The first lap that names a sport decides it, and the sub-sport comes from that same lap.
    if (!m_laps_summed.sport) {
        m_laps_summed.sport = lap.sport;
        m_laps_summed.sub_sport = lap.sub_sport;
    }
    add_to(m_laps_summed.elapsed_s, lap.elapsed_s);
    add_to(m_laps_summed.timer_s, lap.timer_s);
    add_to(m_laps_summed.distance_m, lap.distance_m);
}

std::vector<Activity> ActivityCollector::activities(const std::string& source,
                                                    FileState state) const {
    std::vector<Activity> activities;
    for (const Span& session : m_sessions)
        activities.push_back(activity_of(session, source));
    // Without a session only an activity file read to its end is trusted: a course
    // has laps and records too.
    const bool fallback = activities.empty() && state == FileState::whole &&
                          m_file_type.value_or(file_type_activity) == file_type_activity;
    // Laps go before records because they can also tell timer time and sport. A file that gives no
    // file type passes for an activity.
    if (fallback && m_lap_count > 0) {
        activities.push_back(activity_of(m_laps_summed, source));
    } else if (fallback && m_first_record_time) {
        Span records;
        records.start_time = m_first_record_time;
        // message() sets both times together, so the last is present whenever the first is. If the
        // clock ran backwards the unsigned difference would wrap, so the elapsed time stays empty.
        if (*m_last_record_time >= *m_first_record_time)
            records.elapsed_s = *m_last_record_time - *m_first_record_time;
        records.distance_m = m_last_record_distance_m;
        activities.push_back(activity_of(records, source));
    }
    return activities;
}

std::optional<std::string> ActivityCollector::warning() const {
    // With 1203 session messages the text reads "203 sessions after the first 1000 ignored".
    if (m_sessions_dropped == 0)
        return std::nullopt;
    return std::to_string(m_sessions_dropped) + " sessions after the first " +
           std::to_string(most_sessions) + " ignored";
}

} // namespace sm::importers::fit
