#include "year_data/pace_table.h"

#include "numbers/runtime_error.h"

namespace sm::coaching {

// Two rows break the steady steps and are kept as they are: the even pace of
// 53 minutes (8:34, below the 8:45 of 52) and the easy limit of 60 minutes
// (12:06, one second above 59's).
const std::array<PaceRow, pace_row_count> pace_table = {{
    {27, 4, 8, 4, 41, 5, 50},   {28, 4, 16, 4, 51, 6, 3},   {29, 4, 25, 5, 2, 6, 15},
    {30, 4, 33, 5, 12, 6, 27},  {31, 4, 42, 5, 22, 6, 40},  {32, 4, 50, 5, 31, 6, 52},
    {33, 4, 58, 5, 41, 7, 4},   {34, 5, 7, 5, 51, 7, 17},   {35, 5, 16, 6, 1, 7, 29},
    {36, 5, 25, 6, 11, 7, 41},  {37, 5, 33, 6, 21, 7, 53},  {38, 5, 41, 6, 31, 8, 5},
    {39, 5, 50, 6, 40, 8, 17},  {40, 5, 59, 6, 50, 8, 29},  {41, 6, 8, 7, 0, 8, 41},
    {42, 6, 16, 7, 10, 8, 53},  {43, 6, 25, 7, 19, 9, 4},   {44, 6, 33, 7, 29, 9, 16},
    {45, 6, 42, 7, 38, 9, 28},  {46, 6, 50, 7, 48, 9, 39},  {47, 6, 58, 7, 58, 9, 51},
    {48, 7, 7, 8, 7, 10, 2},    {49, 7, 15, 8, 16, 10, 14}, {50, 7, 24, 8, 26, 10, 25},
    {51, 7, 32, 8, 35, 10, 36}, {52, 7, 41, 8, 45, 10, 48}, {53, 7, 49, 8, 34, 10, 59},
    {54, 7, 57, 9, 4, 11, 10},  {55, 8, 6, 9, 13, 11, 21},  {56, 8, 14, 9, 22, 11, 32},
    {57, 8, 22, 9, 32, 11, 43}, {58, 8, 31, 9, 41, 11, 54}, {59, 8, 39, 9, 50, 12, 5},
    {60, 8, 47, 10, 0, 12, 6},
}};

const PaceRow& pace_row_for(std::int16_t table_key) {
    for (const PaceRow& row : pace_table)
        if (row.ten_km_minutes == table_key)
            return row;
    throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
}

} // namespace sm::coaching
