/*
 * Keeps the planned faults in one list and uses them up one operation at a time. Names are cut to
 * the same key when added and when asked for, so a fault for `C:\DATA\A.TXT` also hits
 * `/tmp/a.txt`.
 */
#include "platform/sim/file_faults.h"

#include "platform/ascii.h"

#include <algorithm>

namespace sm::platform::sim {

namespace {

std::string match_key(std::string_view name) {
    const auto last_separator = name.find_last_of("/\\:");
    if (last_separator != std::string_view::npos)
        name.remove_prefix(last_separator + 1);
    return platform::upper_case(name);
}

} // namespace

void FileFaults::add(FileOperation operation, std::string_view name, int error_number, int times) {
    // Keeps times_left at 1 or more, so the countdown in take ends exactly at 0.
    if (times > 0)
        m_faults.push_back({operation, match_key(name), error_number, times});
}

std::optional<int> FileFaults::take(FileOperation operation, std::string_view name) {
    const std::string key = match_key(name);
    const auto fault = std::find_if(m_faults.begin(), m_faults.end(), [&](const Fault& planned) {
        return planned.operation == operation && planned.name == key;
    });
    if (fault == m_faults.end())
        return std::nullopt;
    // Copied first, because the erase invalidates the iterator.
    const int error_number = fault->error_number;
    if (--fault->times_left == 0)
        m_faults.erase(fault);
    return error_number;
}

} // namespace sm::platform::sim
