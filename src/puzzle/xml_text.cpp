/*
 * Loads files, parses integers and gathers XML elements. The first two return an empty optional on
 * failure, and only the file reader explains why; the gatherer appends to the caller's vector
 * without clearing it.
 */
#include "puzzle/xml_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tisa::puzzle {

std::optional<std::string> read_text_file(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return buf.str();
}

namespace {
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::optional<long> parse_decimal(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && is_space(text[b])) ++b;
  while (e > b && is_space(text[e - 1])) --e;
  bool negative = false;
  if (b < e && (text[b] == '+' || text[b] == '-')) negative = text[b++] == '-';
  // Blank text and a lone sign end here.
  if (b == e) return std::nullopt;
  long value = 0;
  for (std::size_t i = b; i < e; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    // Tested before multiplying, so the largest result is 1000000009, which fits even a 32-bit
    // long.
    if (value > 100000000L) return std::nullopt;  // far beyond any board; refuse overflow
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace tisa::puzzle

namespace tisa::puzzle {

void collect_elements(const pugi::xml_node& node, const char* name,
                      std::vector<pugi::xml_node>& out) {
  // Iterative walk: a deeply nested hostile file must not exhaust the stack.
  std::vector<pugi::xml_node> stack;
  // Children are pushed last to first so that the first is popped first. Each popped element then
  // pushes its own children above its later siblings, which gives document order.
  for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling()) stack.push_back(c);
  while (!stack.empty()) {
    pugi::xml_node n = stack.back();
    stack.pop_back();
    if (n.type() != pugi::node_element) continue;
    if (std::string_view(n.name()) == name) out.push_back(n);
    for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) stack.push_back(c);
  }
}

}  // namespace tisa::puzzle
