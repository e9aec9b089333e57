// The month graph's layout arithmetic: the pace scale and the row of a pace,
// where each bar and day label goes, and the row of the "AVE" label.
#pragma once

#include <cstdint>
#include <optional>

namespace sm::reports {

// The pace scale's lowest pixel row; pixel row 0 is its top.
inline constexpr int scale_bottom_row_px = 170;

// The pace (minutes per mile) at pixel row 170 and at pixel row 0.
struct PaceScale {
    std::int16_t bottom = 0;
    std::int16_t top = 0;
};

// From the rounded smallest and largest paces, one minute wider at each end
// (by 0.51, rounded), so every pace lies at least half a minute inside.
PaceScale widened_scale(std::int16_t rounded_smallest, std::int16_t rounded_largest);

// The pixel row of a pace: slower paces lie higher.
float pace_row_px(float pace, PaceScale scale);

// The scale label at a fraction of the way from the bottom (0.25, 0.5, 0.75).
float scale_label(PaceScale scale, double fraction);

// The left pixel column of run k's bar (k from 1); each bar is 6 pixels wide.
float bar_left_edge_px(int run_number);

// Where the day labels go: only every second run gets one, and the column moves
// on by 2, 2, 2 and 3 over each four runs.
class DayLabels {
  public:
    // The text column for the next run's day, or nothing when it gets no label.
    std::optional<int> next();

  private:
    int m_column = 8;
    int m_phase = 0;
};

// The text row of "AVE" for an average line at this pixel row. It divides by 7,
// not 8, so the label drifts below a lower line; a line above pixel row 7 would
// give row 0, so it is kept on row 1.
int average_label_row(float average_row_px);

} // namespace sm::reports
