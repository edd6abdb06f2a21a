#pragma once
// Reads an MS-NRBF stream into a table of objects, for the record types the save file's
// graph is made of. Hostile input is expected: every length and count is checked against
// the bytes left before anything is stored, arrays keep only their non-null slots (a run
// of nulls costs nothing), inline objects nest at most kMaxDepth deep, object, class and
// library ids are unique, and every reference must resolve.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/nrbf_format.h"

namespace tisa::game {

class NrbfReader {
 public:
  static constexpr int kMaxDepth = 8;

  struct MemberType {
    nrbf::BinaryType type = nrbf::BinaryType::Primitive;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;
    std::string className;        // SystemClass and Class members
    std::int32_t libraryId = 0;   // Class members
  };

  struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    std::int32_t libraryId = 0;  // 0 for a system class

    std::optional<std::size_t> MemberIndex(std::string_view member) const;
  };

  struct Value {
    enum class Kind { Null, Boolean, Int32, Reference };
    Kind kind = Kind::Null;
    std::int32_t number = 0;  // the boolean (0 or 1), the integer or the referenced id
  };

  struct Object {
    enum class Kind { Class, Array, String };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::size_t classIndex = 0;   // Class: index into Graph::classes
    std::vector<Value> members;   // Class: one value per member of the class
    std::int32_t length = 0;      // Array: number of slots
    MemberType elementType;       // Array
    std::vector<std::pair<std::int32_t, Value>> elements;  // Array: the non-null slots, in order
    std::string text;             // String
  };

  struct Graph {
    std::int32_t rootId = 0;
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::map<std::int32_t, std::size_t> objectIndex;  // object id -> index into objects
    std::map<std::int32_t, std::string> libraries;

    const Object* Find(std::int32_t id) const;
    std::optional<std::size_t> IndexOf(std::int32_t id) const;
  };

  // The graph of a whole stream (up to its MessageEnd record), or nothing with the reason
  // in `error`.
  static std::optional<Graph> Parse(std::string_view bytes, std::string* error);
};

}  // namespace tisa::game
