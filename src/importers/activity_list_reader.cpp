// The three lists share the CSV splitter and a table of header words; each has
// its own row reader.
#include "importers/activity_list_reader.h"

#include "importers/date_time.h"
#include "importers/sport_names.h"
#include "importers/text_values.h"

#include <array>
#include <cmath>

namespace sm::importers {

namespace {

// Turns the CSV text of an activity list into activities or logged runs. The first record becomes
// a Header, which notes where the known columns stand, which decimal sign the numbers use and
// which kind of list it is. The kind then picks the row reader for the records after it:
// strava_row and garmin_row give a ListedActivity, log_export_row a LoggedRun. When a row reader
// returns nothing, the row is counted, and the count ends up in one warning. The Header is built
// before the first row is read and does not change after that.
constexpr double metres_per_mile = 1609.344;
// A header line longer than this is no header of these lists.
constexpr std::size_t longest_header = 64 * 1024;

// The values serve as indexes into Header's m_positions, so they have to run from 0 without gaps,
// and Count has to stay last because it gives the array its size.
enum class Column {
    ActivityId,
    Date,
    Type,
    Distance,
    Time,
    MovingTime,
    ElapsedTime,
    WorkoutType,
    Filename,
    Count
};

// Several words may lead to the same column, but a word should stand in the table once: Header's
// constructor goes through the whole table for each name, and a doubled word would enter the
// position twice.
struct HeaderWord {
    std::string_view word;
    Column column;
    DecimalSign sign; // the decimal sign of the header's language
};

// Header words in lower case.
constexpr HeaderWord header_words[] = {
    {"activity id", Column::ActivityId, DecimalSign::Point},
    {"activity date", Column::Date, DecimalSign::Point},
    {"date", Column::Date, DecimalSign::Point},
    {"datum", Column::Date, DecimalSign::Comma},
    {"fecha", Column::Date, DecimalSign::Comma},
    {"activity type", Column::Type, DecimalSign::Point},
    {"aktivitätstyp", Column::Type, DecimalSign::Comma},
    {"aktivitätsart", Column::Type, DecimalSign::Comma},
    {"type d'activité", Column::Type, DecimalSign::Comma},
    {"type d’activité", Column::Type, DecimalSign::Comma},
    {"tipo de actividad", Column::Type, DecimalSign::Comma},
    {"distance", Column::Distance, DecimalSign::Point},
    {"distanz", Column::Distance, DecimalSign::Comma},
    {"strecke", Column::Distance, DecimalSign::Comma},
    {"distancia", Column::Distance, DecimalSign::Comma},
    {"time", Column::Time, DecimalSign::Point},
    {"zeit", Column::Time, DecimalSign::Comma},
    {"durée", Column::Time, DecimalSign::Comma},
    {"temps", Column::Time, DecimalSign::Comma},
    {"tiempo", Column::Time, DecimalSign::Comma},
    {"moving time", Column::MovingTime, DecimalSign::Point},
    {"bewegungszeit", Column::MovingTime, DecimalSign::Comma},
    {"zeit in bewegung", Column::MovingTime, DecimalSign::Comma},
    {"temps de déplacement", Column::MovingTime, DecimalSign::Comma},
    {"temps en mouvement", Column::MovingTime, DecimalSign::Comma},
    {"tiempo en movimiento", Column::MovingTime, DecimalSign::Comma},
    {"elapsed time", Column::ElapsedTime, DecimalSign::Point},
    {"verstrichene zeit", Column::ElapsedTime, DecimalSign::Comma},
    {"gesamtzeit", Column::ElapsedTime, DecimalSign::Comma},
    {"temps écoulé", Column::ElapsedTime, DecimalSign::Comma},
    {"tiempo transcurrido", Column::ElapsedTime, DecimalSign::Comma},
    {"workout type", Column::WorkoutType, DecimalSign::Point},
    {"filename", Column::Filename, DecimalSign::Point},
};

// Changes only the bytes A to Z; the UTF-8 bytes of other letters pass through. "Aktivitätstyp"
// becomes "aktivitätstyp" and matches the table, while a capital "É" stays a capital.
std::string lower_ascii(std::string_view text) {
    std::string lowered(trim_blanks(text));
    for (char& character : lowered)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lowered;
}

// Where each column stands; a name may stand more than once.
class Header {
  public:
    explicit Header(const CsvRecord& names) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::string name = lower_ascii(names[index]);
            // Unknown names are kept too, so that an index into m_names is also the index of the
            // field in a row; named() relies on this.
            m_names.push_back(name);
            for (const HeaderWord& word : header_words) {
                if (name != word.word)
                    continue;
                // Indexes are added in rising order: with "Distance" at 6 and again at 17 the list
                // is 6, 17, so first_of gives the leftmost column and last_of the rightmost.
                m_positions[static_cast<std::size_t>(word.column)].push_back(index);
                // Date and distance are spelt alike in English and French: the
                // activity type's words tell the languages apart.
                if (word.column == Column::Type)
                    m_sign = word.sign;
            }
        }
    }

    bool has(Column column) const { return !positions(column).empty(); }
    const std::vector<std::size_t>& positions(Column column) const {
        return m_positions[static_cast<std::size_t>(column)];
    }
    DecimalSign sign() const { return m_sign; }

    std::optional<std::size_t> named(std::string_view name) const {
        for (std::size_t index = 0; index < m_names.size(); ++index)
            if (m_names[index] == name)
                return index;
        return std::nullopt;
    }

    // The order of the tests matters. A Strava header with type, date, distance and moving time
    // would pass the Garmin Connect test as well, so the activity id has to be looked for first.
    // The log export is told by its exact names, as "type" and "miles" are not in the table of
    // header words.
    ActivityListKind kind() const {
        if (m_names.size() >= 3 && m_names[0] == "date" && m_names[1] == "type" &&
            m_names[2] == "miles" && named("minutes") && named("seconds"))
            return ActivityListKind::LogExport;
        if (has(Column::ActivityId) && has(Column::Date))
            return ActivityListKind::Strava;
        if (has(Column::Type) && has(Column::Date) && has(Column::Distance) &&
            (has(Column::Time) || has(Column::MovingTime) || has(Column::ElapsedTime)))
            return ActivityListKind::GarminConnect;
        return ActivityListKind::Unknown;
    }

  private:
    std::vector<std::string> m_names;
    std::array<std::vector<std::size_t>, static_cast<std::size_t>(Column::Count)> m_positions;
    DecimalSign m_sign = DecimalSign::Point;
};

// Gives an empty text both for a column the header lacks and for a row too short to reach it, so
// the row readers need no checks of their own. The result is a view and not a copy, so the record
// has to outlive its use.
std::string_view field(const CsvRecord& record, std::optional<std::size_t> index) {
    if (!index || *index >= record.size())
        return {};
    return trim_blanks(record[*index]);
}

std::optional<std::size_t> first_of(const Header& header, Column column) {
    const auto& positions = header.positions(column);
    return positions.empty() ? std::nullopt : std::optional(positions.front());
}

std::optional<std::size_t> last_of(const Header& header, Column column) {
    const auto& positions = header.positions(column);
    return positions.empty() ? std::nullopt : std::optional(positions.back());
}

// The factor from the list's unit to metres: 5 miles become 5 * 1609.344 = 8046.72 m.
double metres_in(DistanceUnit unit) {
    return unit == DistanceUnit::Miles ? metres_per_mile : 1000;
}

// A distance or a time that a list holds: present, a number, not negative.
std::optional<double> amount(std::optional<double> value) {
    return value && *value >= 0 ? value : std::nullopt;
}

std::optional<ListedActivity> strava_row(const CsvRecord& row, const Header& header,
                                         DistanceUnit unit, const std::string& source) {
    ListedActivity listed;
    Activity& activity = listed.activity;
    activity.source = source;
    const std::string_view date = field(row, first_of(header, Column::Date));
    auto stamp = parse_month_name_date(date);
    if (!stamp)
        stamp = parse_iso8601(date);
    // Rounds down to the whole second, also before 1970, where a plain cast would round towards
    // zero: -0.5 becomes -1.
    if (stamp)
        activity.start_utc_s = static_cast<std::int64_t>(std::floor(stamp->utc_s));
    activity.sport = sport_name(field(row, first_of(header, Column::Type)));
    const auto& distances = header.positions(Column::Distance);
    if (distances.size() >= 2)
        activity.distance_m = amount(parse_decimal(field(row, distances.back()), header.sign()));
    // Reached with a single distance column, and also when the last of several holds no usable
    // value. The first column is in the list's unit, so "10.02" in kilometres becomes 10020 m.
    if (!activity.distance_m && !distances.empty())
        if (const auto distance =
                amount(parse_decimal(field(row, distances.front()), header.sign())))
            activity.distance_m = *distance * metres_in(unit);
    activity.timer_s =
        amount(parse_duration(field(row, first_of(header, Column::MovingTime)), header.sign()));
    activity.elapsed_s =
        amount(parse_duration(field(row, last_of(header, Column::ElapsedTime)), header.sign()));
    const std::string workout = lower_ascii(field(row, first_of(header, Column::WorkoutType)));
    // Strava's workout codes: 1 is a race among runs, 11 among rides.
    activity.race = workout == "race" || workout == "1" || workout == "1.0" || workout == "11" ||
                    workout == "11.0";
    listed.file = std::string(field(row, first_of(header, Column::Filename)));
    // A date alone, or a single amount, is enough to keep the row; a sport, a workout type or a
    // file name is not.
    if (!stamp && !activity.distance_m && !activity.timer_s && !activity.elapsed_s)
        return std::nullopt;
    return listed;
}

std::optional<ListedActivity> garmin_row(const CsvRecord& row, const Header& header,
                                         DistanceUnit unit, const std::string& source) {
    ListedActivity listed;
    Activity& activity = listed.activity;
    activity.source = source;
    const auto stamp = parse_iso8601(field(row, first_of(header, Column::Date)));
    if (stamp) {
        activity.start_utc_s = static_cast<std::int64_t>(std::floor(stamp->utc_s));
        activity.utc_offset_s = 0;
    }
    const std::string_view type = field(row, first_of(header, Column::Type));
    activity.sport = type == "--" ? std::string() : sport_name(type);
    if (const auto distance =
            amount(parse_decimal(field(row, first_of(header, Column::Distance)), header.sign())))
        activity.distance_m = *distance * metres_in(unit);
    activity.timer_s =
        amount(parse_duration(field(row, first_of(header, Column::Time)), header.sign()));
    // Also runs when the Time column exists but this row has no usable value in it, so the choice
    // is made row by row.
    if (!activity.timer_s)
        activity.timer_s =
            amount(parse_duration(field(row, first_of(header, Column::MovingTime)), header.sign()));
    activity.elapsed_s =
        amount(parse_duration(field(row, first_of(header, Column::ElapsedTime)), header.sign()));
    if (!stamp && !activity.distance_m && !activity.timer_s && !activity.elapsed_s)
        return std::nullopt;
    return listed;
}

// A year-file number as the list wrote it: a plain number with nothing that
// would split the field in the year file.
bool is_year_file_number(std::string_view text) {
    // "1,234.5" is refused for its comma before it is parsed. The sign is Point whatever the
    // header's language, and the parsed value is used only as a check.
    return !text.empty() && text.find_first_of(", \t") == std::string_view::npos &&
           parse_decimal(text, DecimalSign::Point).has_value();
}

std::optional<LoggedRun> log_export_row(const CsvRecord& row, const Header& header) {
    LoggedRun run;
    run.date = field(row, header.named("date"));
    run.run_type = field(row, header.named("type"));
    run.miles_text = field(row, header.named("miles"));
    run.minutes_text = field(row, header.named("minutes"));
    run.seconds_text = field(row, header.named("seconds"));
    const auto stamp = parse_iso8601(run.date);
    // The length of 10 leaves only the plain form "2023-04-01", as parse_iso8601 would also accept
    // a clock behind the date. The type has to be a capital T or R. One failing field drops the
    // whole row.
    if (run.date.size() != 10 || !stamp || (run.run_type != "T" && run.run_type != "R") ||
        !is_year_file_number(run.miles_text) || !is_year_file_number(run.minutes_text) ||
        !is_year_file_number(run.seconds_text))
        return std::nullopt;
    return run;
}

} // namespace

ActivityListKind activity_list_kind(std::string_view text) {
    // The cut keeps a text without line ends from being read to its end just to find its kind. If
    // it falls inside a quoted field, that quote counts as never closed and the kind is Unknown.
    const auto header = first_csv_record(text.substr(0, longest_header));
    return header ? Header(*header).kind() : ActivityListKind::Unknown;
}

ActivityList read_activity_list_entries(std::string_view text, const std::string& source,
                                        DistanceUnit unit) {
    ActivityList list;
    CsvResult csv = split_csv(text);
    // Broken quoting in the first record leads here with the splitter's message; an empty text, or
    // one of blank lines only, has no such message and gives "no header line". The kind stays
    // Unknown in both cases.
    if (csv.records.empty()) {
        list.error = csv.error ? "broken CSV: " + *csv.error : "no header line";
        return list;
    }
    const Header header(csv.records.front());
    list.kind = header.kind();
    if (list.kind == ActivityListKind::Unknown) {
        list.error = "the header names no known activity list";
        return list;
    }
    std::size_t unreadable = 0;
    for (std::size_t index = 1; index < csv.records.size(); ++index) {
        const CsvRecord& row = csv.records[index];
        if (list.kind == ActivityListKind::LogExport) {
            if (const auto run = log_export_row(row, header)) {
                list.logged_runs.push_back(*run);
                continue;
            }
        } else {
            const auto listed = list.kind == ActivityListKind::Strava
                                    ? strava_row(row, header, unit, source)
                                    : garmin_row(row, header, unit, source);
            if (listed) {
                list.entries.push_back(*listed);
                continue;
            }
        }
        ++unreadable;
    }
    if (unreadable > 0)
        list.warnings.push_back(source + ": " + std::to_string(unreadable) +
                                " rows that could not be read were left out");
    // Comes after the loop so that the rows before the broken place stay in the list: the caller
    // can get entries and an error together and has to look at both.
    if (csv.error)
        list.error = "broken CSV: " + *csv.error;
    return list;
}

ReadResult read_activity_list(std::span<const std::uint8_t> bytes, std::string source,
                              DistanceUnit unit) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ActivityList list = read_activity_list_entries(text, source, unit);
    ReadResult result;
    // Only the activity is moved out. The file name and the list's kind are not passed on, so a
    // caller that needs them uses read_activity_list_entries.
    for (ListedActivity& listed : list.entries)
        result.activities.push_back(std::move(listed.activity));
    result.logged_runs = std::move(list.logged_runs);
    result.warnings = std::move(list.warnings);
    result.error = std::move(list.error);
    return result;
}

} // namespace sm::importers
