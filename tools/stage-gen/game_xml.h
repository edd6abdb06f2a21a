#pragma once
// The root of a stage file as both designs read it back: the parsed document's <Game>
// element with its size, or an error.
#include <pugixml.hpp>

#include <string>

namespace stagegen {

inline pugi::xml_node LoadGameElement(pugi::xml_document& doc, const std::string& text, std::string& error) {
  if (!doc.load_buffer(text.data(), text.size())) {
    error = "not XML";
    return {};
  }
  pugi::xml_node game = doc.child("Game");
  if (!game) error = "no Game element";
  return game;
}

}  // namespace stagegen
