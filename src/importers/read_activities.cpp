// Dispatch by content, with one budget of unpacked bytes for the whole input.
#include "importers/read_activities.h"

#include "importers/format_detect.h"
#include "importers/gpx_reader.h"
#include "importers/gzip.h"
#include "importers/tcx_reader.h"
#include "importers/zip_archive.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

namespace sm::importers {

namespace {

// Reads an input of any known format and opens gzip copies and zip archives on the way down.
// Reader::read picks the reader by content; for compressed input it goes through read_gzip or
// read_zip, which unpack and call read again one level deeper. One Reader serves the whole call,
// so the count of unpacked bytes and the flag for a bound that was hit are shared by all levels. A
// zip's activity list is handled before its other entries, because it decides which of them are
// already accounted for.
std::string lower_ascii(std::string_view text) {
    std::string lowered(text);
    for (char& character : lowered)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lowered;
}

std::string_view folder_of(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
}

std::string_view base_name(std::string_view name) {
    return name.substr(folder_of(name).size());
}

// The error is not carried over: each caller decides whether it becomes a warning or stops the
// archive.
void append(ReadResult& into, ReadResult&& from) {
    std::move(from.activities.begin(), from.activities.end(), std::back_inserter(into.activities));
    std::move(from.logged_runs.begin(), from.logged_runs.end(),
              std::back_inserter(into.logged_runs));
    std::move(from.warnings.begin(), from.warnings.end(), std::back_inserter(into.warnings));
}

// What a listed activity lacks, taken from the activity its file holds.
void fill_gaps(Activity& listed, const Activity& file) {
    if (!listed.distance_m)
        listed.distance_m = file.distance_m;
    if (!listed.timer_s)
        listed.timer_s = file.timer_s;
    if (!listed.elapsed_s)
        listed.elapsed_s = file.elapsed_s;
    // The offset belongs to the start it came with, so the two are replaced together; the same
    // holds for sport and sub_sport below.
    if (!listed.start_utc_s) {
        listed.start_utc_s = file.start_utc_s;
        listed.utc_offset_s = file.utc_offset_s;
    }
    if (listed.sport.empty()) {
        listed.sport = file.sport;
        listed.sub_sport = file.sub_sport;
    }
}

bool lacks_something(const Activity& activity) {
    // One of the two times is enough, and a missing sport alone is no reason to unpack a file.
    // Once a file is read for another gap, fill_gaps fills these as well.
    return !activity.distance_m || (!activity.timer_s && !activity.elapsed_s) ||
           !activity.start_utc_s;
}

class Reader {
  public:
    Reader(const FitReader& read_fit, const ReadOptions& options)
        : m_read_fit(read_fit), m_options(options) {}

    ReadResult read(std::span<const std::uint8_t> bytes, const std::string& source, int depth) {
        switch (detect_format(bytes)) {
        case InputFormat::Fit:
            // Calling an empty std::function would throw, so a missing decoder is reported as an
            // ordinary error.
            if (!m_read_fit)
                return failed("no FIT reader was given");
            return m_read_fit(bytes, source);
        case InputFormat::Gzip:
            return read_gzip(bytes, source, depth);
        case InputFormat::Zip:
            return read_zip(bytes, source, depth);
        case InputFormat::Gpx:
            return read_gpx(bytes, source);
        case InputFormat::Tcx:
            return read_tcx(bytes, source);
        case InputFormat::ActivityList:
            return read_activity_list(bytes, source, m_options.distance_unit);
        case InputFormat::Unknown:
            break;
        }
        return failed("not an activity file (FIT, GPX, TCX, CSV list, gzip or zip)");
    }

  private:
    static ReadResult failed(std::string reason) {
        ReadResult result;
        result.error = std::move(reason);
        return result;
    }

    std::size_t budget(std::size_t bound) const {
        // The subtraction cannot wrap as long as each unpacking stays within the bound it got from
        // here. With the default limits and 900 MiB already unpacked, a gzip stream may still
        // yield 124 MiB instead of 256.
        return std::min(bound, m_options.max_total_unpacked_bytes - m_unpacked);
    }

    ReadResult read_gzip(std::span<const std::uint8_t> bytes, const std::string& source,
                         int depth) {
        // The outermost input has depth 0, so with max_nesting 4 containers open at depths 0 to 3
        // and one found at depth 4 is refused. Plain activity files are still read at that depth.
        if (depth >= m_options.max_nesting)
            return failed("archives nested too deeply");
        Inflated inflated = gunzip(bytes, budget(m_options.max_gzip_bytes));
        // Set before the error is returned, since stop_reading needs the flag to tell a bound from
        // ordinary damage.
        m_bound_hit = m_bound_hit || inflated.over_limit;
        if (inflated.error)
            return failed("gzip: " + *inflated.error);
        // The count only grows, even after the bytes are freed: it limits the total unpacked in
        // one call, not the memory in use at one time.
        m_unpacked += inflated.bytes.size();
        // The inner read works on a view of these bytes, which stay alive in this frame until it
        // returns.
        return read(inflated.bytes, source, depth + 1);
    }

    // An entry's bytes, counted against the budget; nothing when it could not
    // be unpacked (a warning, or the archive's error past a bound).
    std::optional<std::vector<std::uint8_t>> unpack(const ZipArchive& archive, std::size_t index,
                                                    const std::string& source, ReadResult& result) {
        ZipEntryBytes entry = archive.read(index, budget(m_options.max_zip_entry_bytes));
        if (entry.over_limit) {
            m_bound_hit = true;
            // Setting the archive's error, rather than adding a warning, is what tells the callers
            // to stop: they return false when unpack gives nothing and this error is set.
            result.error = "zip bomb: " + archive.entry_name(index) + " " + *entry.error;
            return std::nullopt;
        }
        if (entry.error) {
            result.warnings.push_back(source + ": " + *entry.error);
            return std::nullopt;
        }
        m_unpacked += entry.bytes.size();
        // The explicit move is needed because a member of a local is not moved on return by
        // itself; without it the whole entry would be copied.
        return std::move(entry.bytes);
    }

    // Reads one entry into the archive's result; false once the archive must stop.
    bool read_entry(const ZipArchive& archive, std::size_t index, const std::string& source,
                    int depth, ReadResult& result) {
        const std::string entry_source = source + ":" + archive.entry_name(index);
        const auto bytes = unpack(archive, index, entry_source, result);
        if (!bytes)
            return !result.error;
        // Asked before read, which would turn unknown content into an error and so into a warning
        // for every photo in the archive.
        if (detect_format(*bytes) == InputFormat::Unknown)
            return true;
        ReadResult entry = read(*bytes, entry_source, depth + 1);
        const bool stop = stop_reading(entry, result);
        if (entry.error && !stop)
            result.warnings.push_back(entry_source + ": " + *entry.error);
        // Done even when stopping, so what an inner archive gave before it hit the bound is kept.
        append(result, std::move(entry));
        return !stop;
    }

    // An inner archive that hit a bound stops the outer ones too.
    bool stop_reading(const ReadResult& entry, ReadResult& result) const {
        // The flag stays set once a bound is hit, and the error shows that this entry was the one
        // cut off. Both together pass the stop up through every enclosing archive.
        if (!m_bound_hit || !entry.error)
            return false;
        result.error = entry.error;
        return true;
    }

    ReadResult read_zip(std::span<const std::uint8_t> bytes, const std::string& source, int depth) {
        if (depth >= m_options.max_nesting)
            return failed("archives nested too deeply");
        std::string open_error;
        const auto archive = ZipArchive::open(bytes, open_error);
        if (!archive)
            return failed("not a readable zip archive: " + open_error);
        ReadResult result;
        std::set<std::size_t> done;
        if (const auto list_index = find_list(*archive)) {
            // Marked before the list is read, so a list that cannot be unpacked is not tried again
            // as an ordinary entry; the other entries are then read by content.
            done.insert(*list_index);
            if (!read_listed(*archive, *list_index, source, depth, done, result))
                return result;
        }
        for (std::size_t index = 0; index < archive->entry_count(); ++index) {
            // Files named by the list are skipped even if they were never unpacked, or their
            // activities would appear twice. Names ending in a slash are folders.
            if (done.contains(index) || archive->entry_name(index).ends_with('/'))
                continue;
            if (!read_entry(*archive, index, source, depth, result))
                break;
        }
        return result;
    }

    // The shallowest entry named activities.csv, in any case.
    static std::optional<std::size_t> find_list(const ZipArchive& archive) {
        std::optional<std::size_t> found;
        std::size_t found_depth = 0;
        for (std::size_t index = 0; index < archive.entry_count(); ++index) {
            const std::string& name = archive.entry_name(index);
            if (lower_ascii(base_name(name)) != "activities.csv")
                continue;
            // Depth is the number of slashes: export/Activities.csv has 1 and wins over
            // export/old/activities.csv with 2. At equal depth the earlier entry stays.
            const auto depth = static_cast<std::size_t>(std::count(name.begin(), name.end(), '/'));
            if (!found || depth < found_depth) {
                found = index;
                found_depth = depth;
            }
        }
        return found;
    }

    // The list's activities, with the files it names read only for what a row
    // lacks; those files are marked done. False once the archive must stop.
    bool read_listed(const ZipArchive& archive, std::size_t list_index, const std::string& source,
                     int depth, std::set<std::size_t>& done, ReadResult& result) {
        const std::string list_source = source + ":" + archive.entry_name(list_index);
        const auto bytes = unpack(archive, list_index, list_source, result);
        if (!bytes)
            return !result.error;
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        ActivityList list = read_activity_list_entries(text, list_source, m_options.distance_unit);
        std::move(list.warnings.begin(), list.warnings.end(), std::back_inserter(result.warnings));
        std::move(list.logged_runs.begin(), list.logged_runs.end(),
                  std::back_inserter(result.logged_runs));
        // An error in the list is only a warning here; the entries it did give are still used, and
        // the rest of the archive is read after them.
        if (list.error)
            result.warnings.push_back(list_source + ": " + *list.error);
        const std::string folder(folder_of(archive.entry_name(list_index)));
        for (ListedActivity& listed : list.entries) {
            const auto file_index =
                listed.file.empty() ? std::nullopt : find_file(archive, folder, listed.file);
            if (file_index) {
                // Marked whether or not the row needs the file. Two rows may name the same file;
                // it is then unpacked again for each row with a gap and counted against the budget
                // each time.
                done.insert(*file_index);
                // When a bound is hit here, the rows already added stay in the result, but this
                // row and those after it do not get in.
                if (lacks_something(listed.activity) &&
                    !fill_from_file(archive, *file_index, source, depth, listed.activity, result))
                    return false;
            }
            result.activities.push_back(std::move(listed.activity));
        }
        return true;
    }

    static std::optional<std::size_t>
    find_file(const ZipArchive& archive, const std::string& folder, const std::string& file) {
        // Paths are tried relative to the list's folder first, then from the archive's root. For a
        // list in export/, the file activities/1.fit.gz is looked up as export/activities/1.fit.gz
        // and then as written.
        if (const auto index = archive.find(folder + file))
            return index;
        return archive.find(file);
    }

    bool fill_from_file(const ZipArchive& archive, std::size_t index, const std::string& source,
                        int depth, Activity& activity, ReadResult& result) {
        const std::string file_source = source + ":" + archive.entry_name(index);
        const auto bytes = unpack(archive, index, file_source, result);
        if (!bytes)
            return !result.error;
        ReadResult file = read(*bytes, file_source, depth + 1);
        // Comes before the warning below, so a bound is reported once, as the archive's error.
        if (stop_reading(file, result))
            return false;
        if (file.error)
            result.warnings.push_back(file_source + ": " + *file.error);
        std::move(file.warnings.begin(), file.warnings.end(), std::back_inserter(result.warnings));
        // A row stands for one activity, so only the first one in the file is used. A file without
        // any leaves the row as it was.
        if (!file.activities.empty())
            fill_gaps(activity, file.activities.front());
        return true;
    }

    // Both are references to the caller's objects, so a Reader must not outlive the call it is
    // made for.
    const FitReader& m_read_fit;
    const ReadOptions& m_options;
    std::size_t m_unpacked = 0;
    bool m_bound_hit = false;
};

} // namespace

ReadResult read_activities(std::span<const std::uint8_t> bytes, std::string source,
                           const FitReader& read_fit, const ReadOptions& options) {
    return Reader(read_fit, options).read(bytes, source, 0);
}

} // namespace sm::importers
