/*
 * Sums dated runs twice in one pass: by calendar day and by the period that holds them. The day
 * sums then answer any span of dates, which gives each period its counterpart a year earlier and
 * the year to date both its halves. The order of the runs does not matter, since both maps sort by
 * day number.
 */
#include "data_tool/totals.h"

#include "data_tool/run_values.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace sm::data_tool {

namespace {

Date one_year_earlier(const Date& date) {
    // 29 February is cut to the 28th: 1988-02-29 gives 1987-02-28.
    const int day = std::min(date.day, days_in_month(date.year - 1, date.month));
    return Date{date.year - 1, date.month, day};
}

std::string month_label(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", date.year, date.month);
    return text;
}

} // namespace

void Sums::add(const FolderRun& run) {
    ++runs;
    miles += run_miles(run);
    minutes += run_minutes(run);
}

Date week_first_day(const Date& date, int week_start) {
    // Adding 7 keeps the remainder from going negative: a Wednesday (2) in weeks from Sunday (6)
    // gives (2 - 6 + 7) % 7 = 3 days back.
    const int back = (weekday(date) - week_start + 7) % 7;
    return date_of_day_number(day_number(date) - back);
}

Period period_of(const Date& date, PeriodKind kind, int week_start) {
    Period period;
    switch (kind) {
    case PeriodKind::Week: {
        period.first = week_first_day(date, week_start);
        const long first = day_number(period.first);
        period.last = date_of_day_number(first + 6);
        period.label = iso_date(period.first);
        // 364 days are 52 whole weeks, so the earlier week starts on the same weekday; 358 is 364
        // less 6, its last day.
        period.earlier_first = date_of_day_number(first - 364);
        period.earlier_last = date_of_day_number(first - 358);
        return period;
    }
    case PeriodKind::Month:
        period.first = Date{date.year, date.month, 1};
        period.last = Date{date.year, date.month, days_in_month(date.year, date.month)};
        period.label = month_label(date);
        break;
    case PeriodKind::Year:
        period.first = Date{date.year, 1, 1};
        period.last = Date{date.year, 12, 31};
        period.label = std::to_string(date.year);
        break;
    }
    period.earlier_first = one_year_earlier(period.first);
    // The month's length is looked up again for the earlier year: February 1989 must compare with
    // all 29 days of February 1988, not stop at the 28th.
    period.earlier_last = Date{period.first.year - 1, period.last.month,
                               days_in_month(period.first.year - 1, period.last.month)};
    return period;
}

TotalsReport totals_report(const std::vector<FolderRun>& runs, PeriodKind kind, int week_start,
                           RunChoice choice, std::optional<Date> today) {
    TotalsReport report;
    // Each counted run by its day number; the sums of every day.
    std::map<long, Sums> days;
    std::map<long, Period> periods;
    std::optional<Date> last_date;
    for (const FolderRun& run : runs) {
        const auto date = run_date(run);
        if (!date) {
            // Counted before the choice of races, so undated training runs are included even when
            // only races are wanted.
            ++report.undated;
            continue;
        }
        if (choice == RunChoice::RacesOnly && !is_race(run))
            continue;
        days[day_number(*date)].add(run);
        if (!last_date || *date > *last_date)
            last_date = *date;
        const Period period = period_of(*date, kind, week_start);
        auto [place, added] = periods.try_emplace(day_number(period.first), period);
        place->second.sums.add(run);
    }
    // Both ends are included. The first day must not lie after the last, or the loop could start
    // beyond its end.
    const auto sum_between = [&](const Date& first, const Date& last) {
        Sums sums;
        const auto end = days.upper_bound(day_number(last));
        for (auto day = days.lower_bound(day_number(first)); day != end; ++day) {
            sums.runs += day->second.runs;
            sums.miles += day->second.miles;
            sums.minutes += day->second.minutes;
        }
        return sums;
    };
    // This needs a second pass, because a period's earlier days may come later in the list of
    // runs.
    for (auto& [first, period] : periods) {
        period.earlier = sum_between(period.earlier_first, period.earlier_last);
        report.periods.push_back(period);
    }
    if (!today)
        today = last_date;
    if (today) {
        Period& span = report.year_to_date;
        span.first = Date{today->year, 1, 1};
        span.last = *today;
        span.label = std::to_string(today->year) + " to " + iso_date(*today).substr(5);
        span.sums = sum_between(span.first, span.last);
        span.earlier_first = Date{today->year - 1, 1, 1};
        span.earlier_last = one_year_earlier(*today);
        span.earlier = sum_between(span.earlier_first, span.earlier_last);
    }
    return report;
}

} // namespace sm::data_tool
