// A pace in minutes as whole minutes and seconds, the way every screen shows one.
#pragma once

namespace sm::numbers {

struct MinutesAndSeconds {
    float minutes = 0;
    float seconds = 0;
};

// The whole minutes (floor) and the rest in seconds rounded to nearest, ties to
// even; 60 seconds carry into the next minute.
MinutesAndSeconds split_minutes(float pace);

} // namespace sm::numbers
