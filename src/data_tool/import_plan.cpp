/*
 * Decides which runs become new lines of which year file, without writing anything. Runs are split
 * into logged runs and activities, copies among the activities are dropped, and the rest is
 * grouped by year. For each year that can be loaded, a planner compares the runs with a pool made
 * of the file's runs and the lines already planned, and collects a line for each run or merged day
 * not found there. Finishing a year cuts its lines to the room left in the file. A separate check
 * reads existing bytes and new lines together to see whether appending would keep the new runs
 * intact.
 */
#include "data_tool/import_plan.h"

#include "year_data/year_file_line.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sm::data_tool {

namespace {

// Starts up to five minutes apart, the limit included, can belong to one run recorded twice.
constexpr std::int64_t same_start_s = 5 * 60;

double time_s(const NewRun& run) {
    return 60.0 * run.minutes + run.seconds;
}

// Compares size only; the caller has already made sure that the starts are close.
bool same_run(const NewRun& a, const NewRun& b) {
    return within_two_percent(a.miles, b.miles) && within_two_percent(time_s(a), time_s(b));
}

// One run of the year file, or one line this plan adds; each stands for one
// export run and for one activity.
struct PoolLine {
    std::string run_type;
    float month = 0;
    std::int16_t day = 0;
    float miles = 0;
    float minutes = 0;
    float seconds = 0;
    // Two marks, because a line may answer once for an exported run and once for an activity.
    // Within one kind it is used up by the first match, so two equal runs need two lines.
    bool taken_by_logged = false;
    bool taken_by_activity = false;

    bool on(const RunDate& date) const {
        return month == static_cast<float>(date.month) && day == date.day;
    }
    // The run type is not compared, so a line of another type still counts as the same run.
    bool matches(const NewRun& run) const {
        return on(run.date) && within_two_percent(miles, run.miles) &&
               within_two_percent(60.0 * minutes + seconds, time_s(run));
    }
    // Exact, with the type included, where activities get a tolerance of two percent.
    bool identical(const NewRun& run) const {
        return on(run.date) && run_type == run.run_type && miles == run.miles &&
               minutes == run.minutes && seconds == run.seconds;
    }
};

PoolLine pool_line_of(const NewRun& run) {
    return {run.run_type,
            static_cast<float>(run.date.month),
            static_cast<std::int16_t>(run.date.day),
            run.miles,
            run.minutes,
            run.seconds};
}

// Needs at least one run. The first one gives the date and all that is not summed, and a single
// race makes the whole line a race.
NewRun merged(const std::vector<const NewRun*>& runs) {
    NewRun sum = *runs.front();
    double miles = 0;
    double seconds = 0;
    for (const NewRun* run : runs) {
        miles += run->miles;
        seconds += time_s(*run);
        if (run->run_type == "R")
            sum.run_type = "R";
    }
    sum.miles = miles_to_hundredths(miles);
    // Whole minutes first, then the remainder: 1830.5 s and 1200 s give 3030.5 s, which becomes 50
    // minutes and 30.5 seconds.
    sum.minutes = static_cast<float>(std::floor(seconds / 60));
    sum.seconds = static_cast<float>(seconds - 60.0 * sum.minutes);
    return sum;
}

// Drops the activities that are another file of a run before them.
std::vector<NewRun> without_copies(std::vector<NewRun> activities, int& dropped) {
    // The search below relies on the order of the starts. The source breaks ties, so which of two
    // files is kept does not depend on the order in which they were given.
    std::stable_sort(activities.begin(), activities.end(), [](const NewRun& a, const NewRun& b) {
        return a.start_utc_s != b.start_utc_s ? a.start_utc_s < b.start_utc_s : a.source < b.source;
    });
    std::vector<NewRun> kept;
    for (NewRun& run : activities) {
        NewRun* copy = nullptr;
        // Walks back from the latest kept run and stops at the first that started too long ago, as
        // those before it started no later. With kept starts at 1000 and 1200, a run at 1600 is
        // 400 s past the nearer one and is compared with neither.
        for (auto earlier = kept.rbegin();
             earlier != kept.rend() && run.start_utc_s - earlier->start_utc_s <= same_start_s;
             ++earlier)
            if (same_run(*earlier, run)) {
                copy = &*earlier;
                break;
            }
        if (copy) {
            // The earlier file stays, but it takes over the race mark, so it is enough if one of
            // the copies was given as a race.
            if (run.run_type == "R")
                copy->run_type = "R";
            ++dropped;
            continue;
        }
        kept.push_back(std::move(run));
    }
    return kept;
}

// Plans the lines of one year. Logged runs are added first, then activities, then finish() is
// called once. Each new line joins the pool, so an activity can be recognised in a logged run
// added moments before.
class YearPlanner {
  public:
    YearPlanner(PlannedYear& plan, const std::vector<FolderRun>& existing) : m_plan(plan) {
        for (const FolderRun& folder_run : existing) {
            const year_data::YearRun& run = folder_run.run;
            m_pool.push_back(
                {run.run_type, run.month, run.day, run.miles, run.minutes, run.seconds});
        }
        // The file name in the plan must be final by now, since the characters used to form the
        // lines are looked up by it.
        m_characters = year_data::year_characters(plan.file_name);
    }

    void add_logged(const NewRun& run) {
        for (PoolLine& line : m_pool)
            if (!line.taken_by_logged && line.identical(run)) {
                line.taken_by_logged = true;
                ++m_plan.already_there;
                return;
            }
        // Marked for its own kind only: a second equal logged run gets its own line, while an
        // activity may still match this one.
        append(run, 1).taken_by_logged = true;
    }

    // Returns true when an unused line matches; marks it.
    bool absorbed(const NewRun& run, std::size_t end) {
        for (std::size_t index = 0; index < end; ++index) {
            PoolLine& line = m_pool[index];
            if (!line.taken_by_activity && line.matches(run)) {
                line.taken_by_activity = true;
                return true;
            }
        }
        return false;
    }

    void add_activity(const NewRun& run) {
        if (absorbed(run, m_pool.size()))
            ++m_plan.already_there;
        else
            append(run, 1).taken_by_activity = true;
    }

    // A day's activities on one line. The day's last line may be the one an
    // earlier merging import wrote for the runs the other lines do not hold:
    // then all of them are there.
    void add_day(const std::vector<const NewRun*>& day) {
        // The runs must be of one date and at least one.
        const RunDate date = day.front()->date;
        std::size_t last = m_pool.size();
        // Looks from the end for the last free line of the day. The decrement inside the condition
        // lets the unsigned index reach 0 without wrapping; last stays at the pool's size if no
        // line is found.
        for (std::size_t index = m_pool.size(); index-- > 0;)
            if (m_pool[index].on(date) && !m_pool[index].taken_by_activity) {
                last = index;
                break;
            }
        if (last < m_pool.size()) {
            // The trial marks lines as it goes, so the pool is copied first and put back if the
            // trial fails. Say the file has lines of 3 and 7 miles and the day has runs of 3, 2
            // and 5: the first line takes the 3, the other two add up to 7, and with fitting times
            // all three are already there.
            std::vector<PoolLine> saved = m_pool;
            std::vector<const NewRun*> rest = unabsorbed(day, last);
            if (!rest.empty() && m_pool[last].matches(merged(rest))) {
                m_pool[last].taken_by_activity = true;
                m_plan.already_there += static_cast<int>(day.size());
                return;
            }
            m_pool = std::move(saved);
        }
        // The plain way: every line of the pool may take a run, the day's last one included.
        std::vector<const NewRun*> rest = unabsorbed(day, m_pool.size());
        m_plan.already_there += static_cast<int>(day.size() - rest.size());
        if (rest.empty())
            return;
        const NewRun line = merged(rest);
        // A merged line may also stand somewhere other than last. A single run needs no second
        // try, as it was just compared with all lines.
        if (rest.size() > 1 && absorbed(line, m_pool.size()))
            m_plan.already_there += static_cast<int>(rest.size());
        else
            append(line, static_cast<int>(rest.size())).taken_by_activity = true;
    }

    void finish() {
        // Never below zero, even for a file that holds more runs than the limit.
        const int room = std::max(0, runs_a_year - m_plan.existing_runs);
        for (std::size_t index = 0; index < m_lines.size(); ++index) {
            // A line takes one place however many runs it holds, while the counts go by runs. With
            // 365 runs a year and 363 there, the first two lines fit and the rest is left out.
            if (static_cast<int>(index) < room) {
                m_plan.lines.push_back(m_lines[index]);
                m_plan.added += m_line_runs[index];
            } else {
                m_plan.left_out += m_line_runs[index];
            }
        }
    }

  private:
    // Gives the runs without a matching line, and marks the lines that did match as used.
    std::vector<const NewRun*> unabsorbed(const std::vector<const NewRun*>& day, std::size_t end) {
        std::vector<const NewRun*> rest;
        for (const NewRun* run : day)
            if (!absorbed(*run, end))
                rest.push_back(run);
        return rest;
    }

    // The returned reference is good only until the next append, which may move the pool's
    // elements; callers use it at once to set a mark.
    PoolLine& append(const NewRun& run, int runs) {
        const year_data::EntryValues values{run.run_type,
                                            static_cast<float>(run.date.month),
                                            static_cast<std::int16_t>(run.date.day),
                                            run.miles,
                                            run.minutes,
                                            run.seconds};
        m_lines.push_back(year_data::year_file_line(values, m_characters));
        m_line_runs.push_back(runs);
        m_pool.push_back(pool_line_of(run));
        return m_pool.back();
    }

    PlannedYear& m_plan;
    std::vector<PoolLine> m_pool;
    std::string m_characters;
    std::vector<std::string> m_lines;
    // Runs behind each entry of m_lines, at the same index; both grow together in append().
    std::vector<int> m_line_runs;
};

} // namespace

// Measured against the larger value, so the order of the two does not matter, and two zeros agree.
// 10 and 10.2 differ by 0.2, within 0.204; 10 and 9.79 differ by 0.21, more than 0.2.
bool within_two_percent(double a, double b) {
    return std::fabs(a - b) <= 0.02 * std::max(std::fabs(a), std::fabs(b));
}

ImportPlan plan_import(std::vector<NewRun> runs, const YearFolder& folder, DayMerging merging) {
    ImportPlan plan;
    std::vector<NewRun> logged;
    std::vector<NewRun> activities;
    for (NewRun& run : runs)
        (run.origin == RunOrigin::Logged ? logged : activities).push_back(std::move(run));
    // Only activities are searched for copies; equal logged runs all stay.
    activities = without_copies(std::move(activities), plan.same_run_twice);

    // Holds pointers into logged and activities, so neither vector may change from here on. The
    // map also puts the years of the plan in ascending order.
    std::map<int, std::pair<std::vector<const NewRun*>, std::vector<const NewRun*>>> by_year;
    for (const NewRun& run : logged)
        by_year[run.date.year].first.push_back(&run);
    for (const NewRun& run : activities)
        by_year[run.date.year].second.push_back(&run);

    for (const auto& [year_of_runs, year_runs] : by_year) {
        // A plain copy: clang before 16 cannot capture a structured binding.
        const int year = year_of_runs;
        // The reference is used only within this round, as the next emplace_back may move the
        // years.
        PlannedYear& year_plan = plan.years.emplace_back();
        year_plan.year = year;
        // The name for a year without a file; a file found in the folder puts its own name in its
        // place.
        year_plan.file_name = year_file_name(year);
        const auto file = std::find_if(folder.files.begin(), folder.files.end(),
                                       [&](const YearFile& found) { return found.year == year; });
        std::vector<FolderRun> existing;
        if (file != folder.files.end()) {
            year_plan.file_name = file->name;
            year_plan.existing_runs = file->runs;
            year_plan.error_code = file->error_code;
            year_plan.error_line = file->error_line;
            for (const FolderRun& run : folder.runs)
                if (run.file == file->name)
                    existing.push_back(run);
        }
        const auto& [year_logged, year_activities] = year_runs;
        // Nothing can be compared with a file that does not load, so all runs of the year are left
        // out and no line is made.
        if (year_plan.error_code) {
            year_plan.left_out = static_cast<int>(year_logged.size() + year_activities.size());
            continue;
        }
        YearPlanner planner(year_plan, existing);
        for (const NewRun* run : year_logged)
            planner.add_logged(*run);
        if (merging == DayMerging::Merged) {
            // Takes neighbours of equal date as one day, and the next group starts where this one
            // ended. The end is always past the start, so the loop moves on.
            for (std::size_t start = 0; start < year_activities.size();) {
                std::size_t end = start;
                while (end < year_activities.size() &&
                       year_activities[end]->date == year_activities[start]->date)
                    ++end;
                planner.add_day({year_activities.begin() + static_cast<std::ptrdiff_t>(start),
                                 year_activities.begin() + static_cast<std::ptrdiff_t>(end)});
                start = end;
            }
        } else {
            for (const NewRun* run : year_activities)
                planner.add_activity(*run);
        }
        planner.finish();
    }
    return plan;
}

// Reads the old bytes, the old bytes with the new lines, and the new lines alone, and accepts only
// if the joined reading ends in just the runs that the lines give by themselves.
bool appended_lines_read_back(const std::string& existing_bytes,
                              const std::vector<std::string>& lines, const YearFile& file) {
    // 0x1A is the DOS end-of-file mark; the bytes from it on are dropped so that the new lines
    // follow the last text before it. Without a mark the whole content stays.
    std::string bytes = existing_bytes.substr(0, existing_bytes.find('\x1A'));
    std::string added;
    for (const std::string& line : lines)
        added += line + "\r\n";
    // Each reading gets its own copy, because read_year_file reports its error through it.
    YearFile before = file;
    const auto old_runs = read_year_file(bytes, before);
    YearFile after = file;
    const auto all_runs = read_year_file(bytes + added, after);
    YearFile alone = file;
    const auto new_runs = read_year_file(added, alone);
    // A last line without its line end would run into the first new one, which shows as a load
    // error, a wrong number of runs or, below, as different values.
    if (before.error_code || after.error_code || alone.error_code ||
        all_runs.size() != old_runs.size() + new_runs.size())
        return false;
    // The counts agree by now, so the new runs sit right after the old ones and the index stays in
    // range.
    for (std::size_t index = 0; index < new_runs.size(); ++index) {
        const year_data::YearRun& a = all_runs[old_runs.size() + index].run;
        const year_data::YearRun& b = new_runs[index].run;
        if (a.run_type != b.run_type || a.month != b.month || a.day != b.day || a.year != b.year ||
            a.miles != b.miles || a.minutes != b.minutes || a.seconds != b.seconds)
            return false;
    }
    return true;
}

} // namespace sm::data_tool
