#include "services/rounding.h"

#include "services/runtime_error.h"

#include <cmath>

namespace sm::services {

std::int16_t round_to_integer(double value) {
    // nearbyint rounds in the current mode, which the program never changes from
    // the default: to nearest, ties to even.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw RuntimeError(ErrorCode::Overflow);
    return static_cast<std::int16_t>(rounded);
}

double truncate(double value) {
    return std::trunc(value);
}

double floor_of(double value) {
    return std::floor(value);
}

} // namespace sm::services
