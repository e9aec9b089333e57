// `stridemetrica-data import`: activity files in, year-file lines out, and a
// summary of what was added, what was there already and what was skipped.
#include "data_tool/activity_to_run.h"
#include "data_tool/command.h"
#include "data_tool/import_options.h"
#include "data_tool/import_plan.h"
#include "data_tool/input_files.h"
#include "data_tool/progress.h"
#include "data_tool/year_folder.h"
#include "importers/fit/fit_reader.h"
#include "importers/format_detect.h"
#include "importers/read_activities.h"
#include "numbers/runtime_error.h"
#include "platform/file_system.h"
#include "year_data/file_services.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>

namespace sm::data_tool {

namespace {

constexpr std::string_view tool = "stridemetrica-data import: ";

// Counts by name, shown as "5 cycling, 2 swimming", the largest first.
std::string counts_text(const std::map<std::string, int>& counts) {
    // The map hands over the names in alphabetical order and the stable sort keeps that order
    // among equal counts: cycling 2, swimming 5, walking 2 becomes "5 swimming, 2 cycling, 2
    // walking".
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text;
    // Each pair is taken by value because the underscores of its name are replaced for display.
    for (auto [name, count] : sorted) {
        std::replace(name.begin(), name.end(), '_', ' ');
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
    }
    return text;
}

int total(const std::map<std::string, int>& counts) {
    int sum = 0;
    for (const auto& entry : counts)
        sum += entry.second;
    return sum;
}

// What the reading met, for the summary and the exit status. A damaged file that still gave a
// result counts in files_read as well, and damaged also counts single activities, so these numbers
// need not add up to the number of files.
struct Tally {
    int files_read = 0;
    int runs_found = 0;
    std::map<std::string, int> not_a_run;
    std::map<std::string, int> unusable;
    int damaged = 0;
    int unreadable = 0;
    int unknown_format = 0;
    bool trouble = false;
};

// Carries one import from reading to summary. An object serves for a single run(), which moves the
// collected runs away and leaves the tally filled. It keeps references to the options and the
// streams, so both must outlive it.
class Import {
  public:
    Import(const ImportOptions& options, Streams& streams)
        : m_options(options), m_streams(streams), m_mapping{options.time, options.utc_offset_s,
                                                            options.extra_sports, options.pivot} {}

    int run();

  private:
    // A line on standard error, with the progress bar out of its way.
    std::ostream& message() {
        // The bar exists only while files are being read; before and after that the pointer is
        // null and the message goes straight out.
        if (m_bar)
            m_bar->clear();
        return m_streams.err;
    }
    void read_file(const InputFile& file);
    void take(const importers::ReadResult& result, RunKind kind);
    void check_year_files(ImportPlan& plan);
    void write(ImportPlan& plan);
    void show_lines(const ImportPlan& plan);
    void summary(const ImportPlan& plan);

    const ImportOptions& m_options;
    Streams& m_streams;
    MappingOptions m_mapping;
    // Points at a local of run() and must be null again before that local is destroyed.
    ProgressBar* m_bar = nullptr;
    Tally m_tally;
    // Filled by take() over all files, since copies of a run can only be found once every file has
    // been read.
    std::vector<NewRun> m_runs;
};

// Reads one file and hands its activities to take(). A file that fails is counted and reported,
// and the import goes on with the next.
void Import::read_file(const InputFile& file) {
    const FileContent content = read_input_file(file.path);
    if (content.error) {
        message() << tool << "cannot read " << file.path << ": " << *content.error << "\n";
        ++m_tally.unreadable;
        m_tally.trouble = true;
        return;
    }
    // The bytes decide, not the file name. This comes before files_read is raised, so a file of
    // unknown format does not count as read.
    if (importers::detect_format(content.bytes) == importers::InputFormat::Unknown) {
        ++m_tally.unknown_format;
        // Found in a folder, it is one of the other files people keep there.
        if (file.named) {
            message() << tool << file.path << ": not an activity file (FIT, GPX, TCX, CSV list, "
                      << "gzip or zip)\n";
            // Only a file named on the command line makes this an error; one found while searching
            // a folder is counted and leaves the exit status alone.
            m_tally.trouble = true;
        }
        return;
    }
    importers::ReadOptions read_options;
    read_options.distance_unit = m_options.distance_unit;
    // The FIT reader is passed in as a function; the path goes along with the bytes.
    const importers::ReadResult result = importers::read_activities(
        content.bytes, file.path, importers::fit::read_fit, read_options);
    ++m_tally.files_read;
    for (const std::string& warning : result.warnings) {
        // The archive readers name the entry; a file's own warnings do not.
        const bool named = warning.rfind(file.path, 0) == 0;
        message() << tool << "warning: " << (named ? "" : file.path + ": ") << warning << "\n";
    }
    // An error does not discard the result: whatever activities were read are still taken below.
    if (result.error) {
        message() << tool << "damaged: " << file.path << ": " << *result.error << "\n";
        ++m_tally.damaged;
        m_tally.trouble = true;
    }
    take(result, file.kind);
}

// Sorts each activity and each logged run into m_runs or into one of the skip counts. Both kinds
// go through the same lambda, so they are counted and reported alike.
void Import::take(const importers::ReadResult& result, RunKind kind) {
    const auto keep = [&](MappedRun mapped, const std::string& source) {
        if (auto* run = std::get_if<NewRun>(&mapped)) {
            ++m_tally.runs_found;
            m_runs.push_back(std::move(*run));
            return;
        }
        const Skipped& skipped = std::get<Skipped>(mapped);
        // Damaged ones are left out here because the switch below reports them with or without
        // --verbose; they would be named twice otherwise.
        if (m_options.verbose && skipped.kind != SkipKind::Damaged)
            message() << tool << "skipped: " << source << ": "
                      << (skipped.kind == SkipKind::NotARun ? "not a run: " : "") << skipped.reason
                      << "\n";
        // The reason is the key of the count, so skips with the same wording add up to one entry
        // of the summary. Only damage sets trouble: a folder full of bike rides still ends with
        // status 0.
        switch (skipped.kind) {
        case SkipKind::NotARun:
            ++m_tally.not_a_run[skipped.reason];
            break;
        case SkipKind::Unusable:
            ++m_tally.unusable[skipped.reason];
            break;
        case SkipKind::Damaged:
            message() << tool << "damaged: " << source << ": " << skipped.reason << "\n";
            ++m_tally.damaged;
            m_tally.trouble = true;
            break;
        }
    };
    for (const importers::Activity& activity : result.activities)
        keep(run_of_activity(activity, kind, m_mapping), activity.source);
    // A logged run is named in messages by its date. The kind is not passed on, so --race has no
    // influence here.
    for (const importers::LoggedRun& logged : result.logged_runs)
        keep(run_of_logged(logged, "", m_options.pivot), logged.date);
}

// Has to run between planning and writing: a year it refuses has its lines emptied, and both
// write() and show_lines() pass over a year without lines.
void Import::check_year_files(ImportPlan& plan) {
    for (PlannedYear& year : plan.years) {
        // The plan has already counted these runs as left out and made no lines, so only the
        // message and the status remain to be done.
        if (year.error_code) {
            message() << tool << year.file_name << " cannot be loaded ("
                      << error_code_text(*year.error_code) << " at line " << year.error_line
                      << "): nothing is added to it, " << year.left_out << " runs of " << year.year
                      << " left out\n";
            m_tally.trouble = true;
            continue;
        }
        // Without lines there is nothing to append, and without existing runs there is no last run
        // that a new line could be joined to.
        if (year.lines.empty() || year.existing_runs == 0)
            continue;
        // Binary mode keeps line ends and a 0x1A byte as they are in the file, and the check
        // depends on both.
        std::ifstream stream(std::filesystem::path(m_options.directory) / year.file_name,
                             std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        if (appended_lines_read_back(bytes, year.lines, YearFile(year.file_name, year.year)))
            continue;
        message() << tool << year.file_name
                  << " ends in a way that would join new lines to its last run (a line without"
                  << " its line end): nothing is added to it, " << year.added << " runs of "
                  << year.year << " left out\n";
        // The count has to move before it is cleared: 2 left out and 5 added become 7 and 0.
        year.left_out += year.added;
        year.added = 0;
        year.lines.clear();
        m_tally.trouble = true;
    }
}

// Appends the planned lines year by year. The year files are opened by bare name, so the current
// directory of the file services is set to the chosen folder first.
void Import::write(ImportPlan& plan) {
    platform::FileSystem files;
    files.set_current_directory(m_options.directory);
    for (PlannedYear& year : plan.years) {
        if (year.lines.empty())
            continue;
        std::size_t written = 0;
        // The try block covers one year, so a file that cannot be written does not keep the later
        // years from being written.
        try {
            year_data::open_for_appending(files, year.file_name);
            for (const std::string& line : year.lines) {
                year_data::write_line(files, line);
                // Raised only after write_line has returned, so the line that failed is not
                // counted as written.
                ++written;
            }
            year_data::close_all(files);
        } catch (const numbers::RuntimeError& error) {
            // Closes whatever the failure left open before the next year's file is opened.
            files.close_all();
            message() << tool << "cannot write " << year.file_name << " ("
                      << error_code_text(static_cast<int>(error.code)) << "): " << written << " of "
                      << year.lines.size() << " lines written\n";
            m_tally.trouble = true;
            // The error can also come from closing, after the last line; then no line is missing
            // and the counts stay.
            if (written < year.lines.size()) {
                // The runs of the lines not written count as left out; a line
                // of merged runs holds at least one.
                const int missing = static_cast<int>(year.lines.size() - written);
                year.left_out += missing;
                year.added -= missing;
                year.lines.resize(written);
            }
        }
    }
}

void Import::show_lines(const ImportPlan& plan) {
    for (const PlannedYear& year : plan.years) {
        if (year.lines.empty())
            continue;
        m_streams.out << year.file_name << " would get " << year.lines.size()
                      << (year.lines.size() == 1 ? " line" : " lines") << ":\n";
        for (const std::string& line : year.lines)
            m_streams.out << "  " << line << "\n";
    }
    m_streams.out << "\n";
}

// Reports the counts as they stand after writing, so lines that failed there are already moved to
// "left out".
void Import::summary(const ImportPlan& plan) {
    std::ostream& out = m_streams.out;
    out << "Read " << m_tally.files_read << (m_tally.files_read == 1 ? " file" : " files") << ": "
        << m_tally.runs_found << (m_tally.runs_found == 1 ? " run" : " runs");
    if (plan.same_run_twice > 0)
        out << " (" << plan.same_run_twice << " of them the same run as another file)";
    out << ".\n";
    if (!plan.years.empty()) {
        std::error_code error;
        // This overload reports a failure through the error code instead of throwing; the folder
        // is then shown as it was typed.
        const std::filesystem::path folder = std::filesystem::absolute(m_options.directory, error);
        out << (m_options.dry_run ? "Would write to " : "Year files in ")
            << (error ? m_options.directory : folder.lexically_normal().string()) << ":\n";
        // Both wordings are nine characters wide, so the heading ends at column 25, just where the
        // widths 2, 4, 2, 6 and 11 of a row end. A change to one side needs the other.
        out << "  year  file    " << (m_options.dry_run ? "would add" : "    added")
            << "  already there  left out\n";
        for (const PlannedYear& year : plan.years) {
            // Left alignment stays in force until it is changed, hence the switch back before the
            // numbers; setw applies to the next value only.
            out << "  " << year.year << "  " << std::left << std::setw(6) << year.file_name
                << std::right << std::setw(11) << year.added << std::setw(15) << year.already_there
                << std::setw(10) << year.left_out;
            // The note appears only when the year is full, that is, when the existing runs and the
            // new lines together reach the limit. Runs left out because the file cannot be loaded
            // have their own message. Merging is suggested only if it was not already on.
            if (year.left_out > 0 && !year.error_code &&
                year.lines.size() + year.existing_runs >= static_cast<std::size_t>(runs_a_year))
                out << "  (365 runs a year" << (m_options.merge_days ? ")" : "; --merge-days?)");
            out << "\n";
        }
    }
    const int not_a_run = total(m_tally.not_a_run);
    const int unusable = total(m_tally.unusable);
    if (not_a_run > 0)
        out << "Not runs: " << not_a_run << (not_a_run == 1 ? " activity (" : " activities (")
            << counts_text(m_tally.not_a_run) << ")\n";
    if (unusable > 0)
        out << "Runs left out: " << unusable << " (" << counts_text(m_tally.unusable) << ")\n";
    if (m_tally.damaged + m_tally.unreadable + m_tally.unknown_format > 0) {
        out << "Files skipped:";
        std::string separator = " ";
        // The first part follows a space and the later ones a comma: "Files skipped: 2 damaged
        // (named on standard error), 1 of an unknown format".
        const auto part = [&](int count, const char* what) {
            if (count > 0) {
                out << separator << count << " " << what;
                separator = ", ";
            }
        };
        part(m_tally.damaged, "damaged");
        part(m_tally.unreadable, "unreadable");
        // Stands before the unknown formats because those found in a folder were not named.
        if (m_tally.damaged + m_tally.unreadable > 0)
            out << " (named on standard error)";
        part(m_tally.unknown_format, "of an unknown format");
        out << "\n";
    }
    if (m_options.dry_run)
        out << "Dry run: nothing was written.\n";
}

// The order matters: the folder is checked before any activity file is read, the plan needs all
// runs, the check may empty a year, and the summary comes last because writing can still change
// the counts.
int Import::run() {
    std::error_code error;
    // With the error code argument a missing or inaccessible folder gives false instead of an
    // exception.
    if (!std::filesystem::is_directory(m_options.directory, error)) {
        m_streams.err << tool << "--dir " << m_options.directory << " is not a folder\n";
        return exit_usage;
    }
    const YearFolder folder = read_year_folder(m_options.directory, m_options.pivot);
    if (folder.error) {
        m_streams.err << tool << *folder.error << "\n";
        return exit_trouble;
    }
    const InputFiles inputs = find_input_files(m_options.paths);
    // These are written directly, as no progress bar exists yet.
    for (const InputProblem& problem : inputs.problems) {
        m_streams.err << tool << "cannot read " << problem.path << ": " << problem.reason << "\n";
        ++m_tally.unreadable;
        m_tally.trouble = true;
    }
    {
        // The block ends the bar's life before planning starts, and m_bar is cleared inside it so
        // that later messages do not reach a destroyed bar.
        ProgressBar bar(m_streams.err, m_streams.err_is_terminal, inputs.files.size());
        m_bar = &bar;
        for (const InputFile& file : inputs.files) {
            read_file(file);
            bar.step();
        }
        m_bar = nullptr;
    }
    ImportPlan plan = plan_import(std::move(m_runs), folder,
                                  m_options.merge_days ? DayMerging::Merged : DayMerging::Separate);
    // Done for a dry run too, so that it shows the same refusals as a real import.
    check_year_files(plan);
    if (m_options.dry_run)
        show_lines(plan);
    else
        write(plan);
    summary(plan);
    return m_tally.trouble ? exit_trouble : exit_success;
}

} // namespace

int import_command(CommandArguments arguments, Streams& streams) {
    const ParsedImportArguments parsed =
        parse_import_arguments(std::vector<std::string>(arguments.begin(), arguments.end()));
    if (std::holds_alternative<HelpWanted>(parsed)) {
        streams.out << import_help;
        return exit_success;
    }
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        streams.err << tool << usage->message << "\n"
                    << "(stridemetrica-data import --help tells the options)\n";
        return exit_usage;
    }
    // Help and usage errors have returned by now, so the variant holds the options. The object
    // keeps a reference into parsed, which lives until the function returns.
    Import import(std::get<ImportOptions>(parsed), streams);
    return import.run();
}

} // namespace sm::data_tool
