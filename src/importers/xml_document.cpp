// pugixml loading and name matching for the XML readers.
#include "importers/xml_document.h"

#include "importers/text_values.h"

namespace sm::importers {

LoadedXml load_xml(pugi::xml_document& document, std::span<const std::uint8_t> bytes) {
    // Trimming lets a number on its own line inside an element be read, since trim_blanks leaves
    // line breaks in place. load_buffer parses a copy, so the bytes need not outlive the document.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(),
                             pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_auto);
    if (parsed)
        return {};
    return {std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset)};
}

// The view points into the document's own text and is valid only as long as that is. A null node
// has an empty name.
std::string_view local_name(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// On a null node the loop does not run and a null node comes back, so lookups can be chained
// without checks between them.
pugi::xml_node first_child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && local_name(child) == name)
            return child;
    return {};
}

pugi::xml_node next_sibling(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
        if (sibling.type() == pugi::node_element && local_name(sibling) == name)
            return sibling;
    return {};
}

// A comma is refused first because parse_decimal would drop it as grouping and read "1,5" as 15.
std::optional<double> number_of(std::string_view text) {
    if (text.find(',') != std::string_view::npos)
        return std::nullopt;
    return parse_decimal(text, DecimalSign::Point);
}

std::optional<double> number_of(const pugi::xml_node& node) {
    return number_of(node.text().get());
}

} // namespace sm::importers
