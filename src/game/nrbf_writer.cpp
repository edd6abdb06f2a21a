/*
 * Appends each record to one byte string, so the order of the calls is the order of the stream. A
 * record method writes its type byte first and then its fields in a fixed order, built from Byte,
 * Int32 and String. The caller opens with Header, keeps object ids distinct, writes the member
 * values or array elements after the record that announces them, and closes with MessageEnd.
 */
#include "game/nrbf_writer.h"

namespace tisa::game {

using nrbf::BinaryType;
using nrbf::Record;

void NrbfWriter::Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

void NrbfWriter::Int32(std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  // Low byte first whatever the host's byte order: 258 becomes 02 01 00 00. Shifting the unsigned
  // copy lets -1 come out as four FF bytes.
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
}

void NrbfWriter::Boolean(bool value) { Byte(value ? 1 : 0); }

void NrbfWriter::String(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Seven bits per byte, low group first, with the top bit set while more follow: length 300 gives
  // AC 02. The test comes last so that an empty text still writes its single 00 length byte.
  do {
    std::uint8_t part = length & 0x7f;
    length >>= 7;
    Byte(length ? (part | 0x80) : part);
  } while (length);
  bytes_.append(text);
}

void NrbfWriter::RecordType(Record record) { Byte(static_cast<std::uint8_t>(record)); }

void NrbfWriter::Header(std::int32_t rootId) {
  RecordType(Record::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
  RecordType(Record::BinaryLibrary);
  Int32(libraryId);
  String(name);
}

void NrbfWriter::ClassRecord(std::int32_t objectId, std::string_view className,
                             const std::vector<Member>& members, std::int32_t libraryId) {
  RecordType(libraryId != 0 ? Record::ClassWithMembersAndTypes
                            : Record::SystemClassWithMembersAndTypes);
  Int32(objectId);
  String(className);
  Int32(static_cast<std::int32_t>(members.size()));
  for (const auto& member : members) String(member.name);
  // Names, type bytes and extra type information form three separate runs in the record, so these
  // loops cannot be merged into one.
  for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.type));
  for (const auto& member : members) {
    switch (member.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(member.primitive));
        break;
      case BinaryType::SystemClass:
        String(member.className);
        break;
      case BinaryType::Class:
        String(member.className);
        Int32(member.libraryId);
        break;
      // The remaining kinds are fully described by their type byte, and an extra byte here would
      // shift all that follows.
      default:
        break;
    }
  }
  // Present only in the record type chosen for a user class; a system class goes straight on to
  // its member values.
  if (libraryId != 0) Int32(libraryId);
}

// Reuses the member layout of the earlier class record whose object id is `metadataId`, so only
// the values follow.
void NrbfWriter::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
  RecordType(Record::ClassWithId);
  Int32(objectId);
  Int32(metadataId);
}

void NrbfWriter::ObjectString(std::int32_t objectId, std::string_view text) {
  RecordType(Record::BinaryObjectString);
  Int32(objectId);
  String(text);
}

void NrbfWriter::ClassArray(std::int32_t objectId, std::int32_t length,
                            std::string_view elementClass, std::int32_t libraryId) {
  RecordType(Record::BinaryArray);
  Int32(objectId);
  Byte(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single));
  // With rank 1 exactly one length follows.
  Int32(1);  // rank
  Int32(length);
  Byte(static_cast<std::uint8_t>(BinaryType::Class));
  String(elementClass);
  Int32(libraryId);
}

void NrbfWriter::Reference(std::int32_t objectId) {
  RecordType(Record::MemberReference);
  Int32(objectId);
}

void NrbfWriter::Nulls(std::int32_t count) {
  // An empty run writes no record, so callers can pass a gap of zero.
  if (count <= 0) return;
  if (count == 1) {
    RecordType(Record::ObjectNull);
  } else if (count < 256) {
    RecordType(Record::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    // A count of 255 still fits the one-byte form; 256 is the first to need four bytes.
    RecordType(Record::ObjectNullMultiple);
    Int32(count);
  }
}

void NrbfWriter::MessageEnd() { RecordType(Record::MessageEnd); }

}  // namespace tisa::game
