// Totals of runs by week, month or year, each period beside the same period a
// year earlier, and the year to date beside last year's.
#pragma once

#include "data_tool/calendar.h"
#include "data_tool/year_folder.h"

#include <string>
#include <vector>

namespace sm::data_tool {

enum class PeriodKind { Week, Month, Year };
enum class RunChoice { All, RacesOnly };

struct Sums {
    int runs = 0;
    double miles = 0;
    double minutes = 0;

    void add(const FolderRun& run);
    // Total time over total miles, in minutes a mile; 0 without distance.
    double pace() const { return miles > 0 ? minutes / miles : 0; }
};

struct Period {
    std::string label; // "1989", "1989-03", or the week's first day
    Date first;
    Date last;
    Sums sums;
    // The same period a year earlier (for weeks: 52 weeks earlier).
    Date earlier_first;
    Date earlier_last;
    Sums earlier;
};

struct TotalsReport {
    std::vector<Period> periods; // those with runs, in order
    // From 1 January to the day (the last run's date unless given), and the same
    // span a year earlier (28 February standing for a 29th).
    Period year_to_date;
    // Runs whose month and day are no date, left out.
    int undated = 0;
};

// The first day of the week holding the date, weeks starting on week_start (0 Monday).
Date week_first_day(const Date& date, int week_start);
// The period holding the date.
Period period_of(const Date& date, PeriodKind kind, int week_start);

// With no runs the report is empty; `today` empty takes the last run's date.
TotalsReport totals_report(const std::vector<FolderRun>& runs, PeriodKind kind, int week_start,
                           RunChoice choice, std::optional<Date> today);

} // namespace sm::data_tool
