/*
 * Converts paces, run numbers and an average line into pixel and text positions, drawing nothing
 * itself. The widened scale feeds both the row and the label arithmetic, so the two agree.
 * DayLabels carries its column and phase between calls, so one object must be asked once per run,
 * in run order.
 */
#include "screens/reports/month_graph_layout.h"

#include "numbers/rounding.h"

#include <algorithm>

namespace sm::reports {

// Extremes 7 and 9 become 6.49 and 9.51, so the scale runs from 6 to 10. Equal extremes still
// leave a span of 2, which keeps pace_row_px from dividing by zero.
PaceScale widened_scale(std::int16_t rounded_smallest, std::int16_t rounded_largest) {
    return {numbers::round_to_integer(rounded_smallest + -0.51),
            numbers::round_to_integer(rounded_largest + 0.51)};
}

float pace_row_px(float pace, PaceScale scale) {
    const int span = scale.top - scale.bottom;
    return static_cast<float>(scale_bottom_row_px - (static_cast<double>(pace) - scale.bottom) /
                                                        span * scale_bottom_row_px);
}

float scale_label(PaceScale scale, double fraction) {
    return static_cast<float>((scale.top - scale.bottom) * fraction + scale.bottom);
}

float bar_left_edge_px(int run_number) {
    return static_cast<float>(64 + 18 * (run_number - 1));
}

// Phases 0 and 2 advance without a label and phases 1 and 3 return one, so runs 2, 4, 6 and 8 get
// columns 10, 14, 19 and 23.
std::optional<int> DayLabels::next() {
    switch (m_phase) {
    case 1: {
        const int column = m_column;
        m_phase = 2;
        m_column += 2;
        return column;
    }
    case 3: {
        const int column = m_column;
        m_column += 3;
        m_phase = 0;
        return column;
    }
    default:
        m_column += 2;
        ++m_phase;
        return std::nullopt;
    }
}

int average_label_row(float average_row_px) {
    return std::max(1, static_cast<int>(numbers::truncate(average_row_px / 7.0)));
}

} // namespace sm::reports
