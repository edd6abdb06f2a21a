#pragma once
// Appends MS-NRBF records to a byte string: little-endian integers, length-prefixed UTF-8
// strings (7-bit encoded length) and the records the save file's graph is made of.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/nrbf_format.h"

namespace tisa::game {

class NrbfWriter {
 public:
  // One member of a class record: its name, its kind and the extra type information
  // (the primitive type, or the class name and, for a user class, its library).
  struct Member {
    std::string name;
    nrbf::BinaryType type = nrbf::BinaryType::Primitive;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;
    std::string className;
    std::int32_t libraryId = 0;
  };

  void Byte(std::uint8_t value);
  void Int32(std::int32_t value);
  void Boolean(bool value);
  void String(std::string_view text);  // length-prefixed

  void Header(std::int32_t rootId);
  void Library(std::int32_t libraryId, std::string_view name);
  // ClassWithMembersAndTypes when libraryId != 0, else SystemClassWithMembersAndTypes.
  // The member values follow, written by the caller.
  void ClassRecord(std::int32_t objectId, std::string_view className,
                   const std::vector<Member>& members, std::int32_t libraryId);
  void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
  void ObjectString(std::int32_t objectId, std::string_view text);
  // A single-dimension array of a user class; its elements follow.
  void ClassArray(std::int32_t objectId, std::int32_t length, std::string_view elementClass,
                  std::int32_t libraryId);
  void Reference(std::int32_t objectId);
  // `count` null slots as one record (ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple).
  void Nulls(std::int32_t count);
  void MessageEnd();

  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  void RecordType(nrbf::Record record);
  std::string bytes_;
};

}  // namespace tisa::game
