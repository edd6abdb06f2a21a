#pragma once
// Helpers shared by the two stage readers: whole-file loading, the strict
// decimal integers the map formats use (white space around and a sign
// allowed), and gathering elements by name below a node in document order.
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tisa::puzzle {

// Reads a whole file; on failure returns nullopt and sets `error`.
std::optional<std::string> read_text_file(const std::string& path, std::string& error);
std::optional<long> parse_decimal(std::string_view text);
// Every element named `name` below `node` (not `node` itself), in document order.
void collect_elements(const pugi::xml_node& node, const char* name,
                      std::vector<pugi::xml_node>& out);

}  // namespace tisa::puzzle
