// Content sniffing: fixed signatures first, then the XML root, then CSV headers.
#include "importers/format_detect.h"

#include "importers/activity_list_reader.h"
#include "importers/fit/fit_reader.h"
#include "importers/gzip.h"
#include "importers/zip_archive.h"

#include <string_view>

namespace sm::importers {

namespace {

// Picks the format of an input from its bytes alone. detect_format tries the binary signatures
// first, then views the same bytes as text and asks root_element_name for the XML root, and tries
// the text as a CSV list last. The root name is a view into the input, not a copy, so it is good
// only while those bytes live.
bool is_blank(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// The name of the first element, skipping what may stand in front of it; empty
// when the text does not start like XML.
std::string_view root_element_name(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Each turn drops one declaration, comment or DOCTYPE with the blanks before it; an unclosed
    // one gives an empty name.
    for (;;) {
        while (!text.empty() && is_blank(text.front()))
            text.remove_prefix(1);
        if (!text.starts_with('<') || text.size() < 2)
            return {};
        std::string_view end_mark;
        if (text.starts_with("<?"))
            end_mark = "?>";
        else if (text.starts_with("<!--"))
            end_mark = "-->";
        else if (text.starts_with("<!")) {
            // A DOCTYPE, whose internal subset in brackets may hold '>'.
            const std::size_t close = text.find_first_of("[>");
            if (close != std::string_view::npos && text[close] == '[') {
                const std::size_t subset_end = text.find(']', close);
                if (subset_end == std::string_view::npos)
                    return {};
                // The search for the end mark then starts at the closing bracket, so a '>' that
                // ends an ENTITY declaration inside the subset is not taken for the end of the
                // DOCTYPE.
                text.remove_prefix(subset_end);
            }
            end_mark = ">";
        } else {
            text.remove_prefix(1);
            const std::size_t end = text.find_first_of(" \t\r\n/>");
            return text.substr(0, end == std::string_view::npos ? text.size() : end);
        }
        const std::size_t end = text.find(end_mark);
        if (end == std::string_view::npos)
            return {};
        text.remove_prefix(end + end_mark.size());
    }
}

} // namespace

InputFormat detect_format(std::span<const std::uint8_t> bytes) {
    if (fit::looks_like_fit(bytes))
        return InputFormat::Fit;
    if (looks_like_gzip(bytes))
        return InputFormat::Gzip;
    if (looks_like_zip(bytes))
        return InputFormat::Zip;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string_view root = root_element_name(text);
    // A namespace prefix does not count: x:gpx is compared as gpx. An empty root has no colon and
    // matches none of the names below.
    if (const std::size_t colon = root.find(':'); colon != std::string_view::npos)
        root.remove_prefix(colon + 1);
    if (root == "gpx")
        return InputFormat::Gpx;
    if (root == "TrainingCenterDatabase" || root == "Activities")
        return InputFormat::Tcx;
    if (activity_list_kind(text) != ActivityListKind::Unknown)
        return InputFormat::ActivityList;
    return InputFormat::Unknown;
}

} // namespace sm::importers
