// What the GPX and TCX readers share: loading the XML with pugixml, and finding
// elements by their name without the namespace prefix.
#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>

namespace sm::importers {

struct LoadedXml {
    // Set when pugixml stopped early; the document then holds what came before.
    std::optional<std::string> error;
};

// pugixml never expands entities other than the five predefined ones and
// character references (a billion-laughs file stays small), skips the DOCTYPE,
// parses without recursion, and takes blanks before the XML declaration.
LoadedXml load_xml(pugi::xml_document& document, std::span<const std::uint8_t> bytes);

// The element name after any "prefix:".
std::string_view local_name(const pugi::xml_node& node);

// The first child element, or the next sibling element, of that local name.
pugi::xml_node first_child(const pugi::xml_node& node, std::string_view name);
pugi::xml_node next_sibling(const pugi::xml_node& node, std::string_view name);

// An XML number ("12.5", "-3e2") from a text or an element's text; empty when
// it is not one.
std::optional<double> number_of(std::string_view text);
std::optional<double> number_of(const pugi::xml_node& node);

} // namespace sm::importers
