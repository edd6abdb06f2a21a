/*
 * Decodes a .NET binary stream into a graph of objects, classes and libraries tied together by
 * ids. Parse hands the bytes to a Parser, whose Run checks the header and takes records until the
 * end mark. ReadObject, ReadArray and ReadReferenceValue call one another for inline objects while
 * the shared pos_ moves forward. Referenced ids are collected on the way and checked at the end,
 * because a reference may come before its target. A broken rule ends the parse through Fail, and
 * the caller then gets no partial graph.
 */
#include "game/nrbf_reader.h"

#include <set>
#include <stdexcept>

namespace tisa::game {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::Record;

namespace {

// Its own type lets Parse turn format errors into an empty result while other exceptions, such as
// a failed allocation, pass through.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Good for one Run, which moves the graph out at the end.
class Parser {
 public:
  explicit Parser(std::string_view bytes) : bytes_(bytes) {}

  NrbfReader::Graph Run() {
    if (ReadRecordType() != Record::SerializedStreamHeader) Fail("stream does not start with a header");
    graph_.rootId = ReadInt32();
    ReadInt32();  // header id
    std::int32_t major = ReadInt32();
    std::int32_t minor = ReadInt32();
    if (major != 1 || minor != 0) Fail("unsupported format version");
    for (;;) {
      std::size_t at = pos_;
      Record record = ReadRecordType();
      // Bytes after the end mark are not looked at.
      if (record == Record::MessageEnd) break;
      if (record == Record::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(record)) {
        ReadObject(record, 0);
      } else {
        Fail("unexpected record " + std::to_string(static_cast<int>(record)) + " at byte " +
             std::to_string(at));
      }
    }
    CheckReferences();
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) { throw ParseError(reason); }

  std::size_t Left() const { return bytes_.size() - pos_; }

  void Need(std::size_t count) {
    // Comparing with what is left avoids the overflow that pos_ + count could have. As pos_ moves
    // only after this check, it cannot pass the end and Left() cannot wrap.
    if (count > Left()) Fail("truncated at byte " + std::to_string(pos_));
  }

  std::uint8_t ReadByte() {
    Need(1);
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }

  std::int32_t ReadInt32() {
    Need(4);
    // Little-endian: bytes 01 02 00 00 give 1 + 2 * 256 = 513. The value is built unsigned so that
    // shifting into the top bit is well defined.
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
    }
    pos_ += 4;
    return static_cast<std::int32_t>(value);
  }

  // A number outside the enum is still a valid value of it, because the underlying type is fixed;
  // the callers reject it.
  Record ReadRecordType() { return static_cast<Record>(ReadByte()); }

  // A length-prefixed UTF-8 string: a 7-bit encoded length of at most five bytes.
  std::string ReadString() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      if (i == 5) Fail("string length too long at byte " + std::to_string(pos_));
      std::uint8_t part = ReadByte();
      // The fifth byte starts at bit 28, so anything above 7 would exceed the largest signed
      // 32-bit length. The test also refuses a further continuation bit.
      if (i == 4 && part > 0x07) Fail("string length out of range at byte " + std::to_string(pos_));
      // Low groups come first: bytes AC 02 give 0x2c + (2 << 7) = 44 + 256 = 300.
      length |= static_cast<std::uint32_t>(part & 0x7f) << (7 * i);
      if (!(part & 0x80)) break;
    }
    // Checked before the copy, so a false length cannot cause an allocation larger than the input.
    Need(length);
    std::string text(bytes_.substr(pos_, length));
    pos_ += length;
    if (!IsValidUtf8(text)) Fail("string is not valid UTF-8");
    return text;
  }

  static bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      auto c = static_cast<std::uint8_t>(text[i]);
      int extra = 0;
      std::uint32_t code = 0;
      if (c < 0x80) {
        ++i;
        continue;
      } else if ((c & 0xe0) == 0xc0) {
        extra = 1;
        code = c & 0x1f;
      } else if ((c & 0xf0) == 0xe0) {
        extra = 2;
        code = c & 0x0f;
      } else if ((c & 0xf8) == 0xf0) {
        extra = 3;
        code = c & 0x07;
      } else {
        return false;
      }
      // i + extra is the index of the sequence's last byte: a three-byte sequence at 0 needs index
      // 2, so a text of size 2 fails.
      if (i + extra >= text.size()) return false;
      for (int k = 1; k <= extra; ++k) {
        auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xc0) != 0x80) return false;
        code = (code << 6) | (next & 0x3f);
      }
      static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
      // Refuses overlong forms, surrogates and codes past the Unicode range. C0 80, for example,
      // decodes to 0, which is below the 0x80 minimum for two bytes.
      if (code < kMin[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
      i += extra + 1;
    }
    return true;
  }

  // Class records without member types and the three single-array records are not among these, so
  // a stream using them is refused.
  static bool IsObjectRecord(Record record) {
    switch (record) {
      case Record::ClassWithId:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
      case Record::BinaryObjectString:
      case Record::BinaryArray:
        return true;
      default:
        return false;
    }
  }

  void ReadLibrary() {
    std::int32_t id = ReadInt32();
    std::string name = ReadString();
    if (!graph_.libraries.emplace(id, std::move(name)).second) {
      Fail("library id " + std::to_string(id) + " is used twice");
    }
  }

  // Gives back a position rather than a reference, because the vector may move its objects when
  // nested ones are added.
  std::size_t AddObject(NrbfReader::Object object) {
    std::size_t index = graph_.objects.size();
    if (!graph_.objectIndex.emplace(object.id, index).second) {
      Fail("object id " + std::to_string(object.id) + " is used twice");
    }
    graph_.objects.push_back(std::move(object));
    return index;
  }

  NrbfReader::MemberType ReadTypeInfo(BinaryType type) {
    NrbfReader::MemberType member;
    member.type = type;
    // How many bytes follow depends on the type, so an unknown type has to fail: the start of the
    // next field could not be found.
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        member.primitive = static_cast<PrimitiveType>(ReadByte());
        break;
      case BinaryType::SystemClass:
        member.className = ReadString();
        break;
      case BinaryType::Class:
        member.className = ReadString();
        member.libraryId = ReadInt32();
        usedLibraries_.insert(member.libraryId);
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail("unknown member type " + std::to_string(static_cast<int>(type)));
    }
    return member;
  }

  // ClassInfo and MemberTypeInfo of a class record that carries its own metadata.
  std::size_t ReadClassInfo(std::int32_t objectId, bool withLibrary) {
    NrbfReader::ClassInfo info;
    info.name = ReadString();
    // With 20 bytes left, a count of 10 passes the check below and 11 fails, which also bounds the
    // vectors filled afterwards.
    std::int32_t count = ReadInt32();
    // Every member costs at least a name length and a type byte.
    if (count < 0 || static_cast<std::size_t>(count) > Left() / 2) {
      Fail("member count " + std::to_string(count) + " does not fit the file");
    }
    // The stream holds all names, then all type bytes, then the extra type details, so the three
    // loops cannot be merged.
    for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(ReadString());
    std::vector<BinaryType> types;
    for (std::int32_t i = 0; i < count; ++i) types.push_back(static_cast<BinaryType>(ReadByte()));
    for (BinaryType type : types) info.memberTypes.push_back(ReadTypeInfo(type));
    if (withLibrary) {
      info.libraryId = ReadInt32();
      if (info.libraryId == 0) Fail("class " + info.name + " names library 0");
      usedLibraries_.insert(info.libraryId);
    }
    std::size_t index = graph_.classes.size();
    graph_.classes.push_back(std::move(info));
    // The id of the object that carries the metadata doubles as the metadata id that later
    // ClassWithId records name.
    if (!metadata_.emplace(objectId, index).second) {
      Fail("class metadata id " + std::to_string(objectId) + " is used twice");
    }
    return index;
  }

  void ReadObject(Record record, int depth) {
    // Inline objects are read by recursion, so the limit keeps a deeply nested stream from using
    // up the call stack.
    if (depth > NrbfReader::kMaxDepth) Fail("objects nested too deep");
    NrbfReader::Object object;
    object.id = ReadInt32();
    switch (record) {
      case Record::BinaryObjectString:
        object.kind = NrbfReader::Object::Kind::String;
        object.text = ReadString();
        AddObject(std::move(object));
        return;
      case Record::ClassWithMembersAndTypes:
      case Record::SystemClassWithMembersAndTypes:
        object.classIndex = ReadClassInfo(object.id, record == Record::ClassWithMembersAndTypes);
        break;
      case Record::ClassWithId: {
        std::int32_t metadataId = ReadInt32();
        auto found = metadata_.find(metadataId);
        // Unlike an object reference, metadata must come earlier in the stream: without the member
        // types the following bytes cannot be read.
        if (found == metadata_.end()) {
          Fail("class metadata id " + std::to_string(metadataId) + " is not defined");
        }
        object.classIndex = found->second;
        break;
      }
      case Record::BinaryArray:
        ReadArray(std::move(object), depth);
        return;
      default:
        Fail("unexpected object record");
    }
    object.kind = NrbfReader::Object::Kind::Class;
    // Added before its members are read, so an outer object stands ahead of those nested in it;
    // ReadReferenceValue depends on this order. Nested reads may grow the vectors, hence the
    // access by index from here on.
    std::size_t index = AddObject(std::move(object));
    std::size_t classIndex = graph_.objects[index].classIndex;
    std::size_t count = graph_.classes[classIndex].memberTypes.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copy the type: nested records may add classes and move the table.
      NrbfReader::MemberType type = graph_.classes[classIndex].memberTypes[i];
      NrbfReader::Value value = ReadValue(type, depth);
      graph_.objects[index].members.push_back(value);
    }
  }

  void ReadArray(NrbfReader::Object object, int depth) {
    object.kind = NrbfReader::Object::Kind::Array;
    auto arrayType = ReadByte();
    if (arrayType != static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single)) {
      Fail("only single-dimension arrays are supported");
    }
    if (ReadInt32() != 1) Fail("array rank must be 1");
    object.length = ReadInt32();
    // No storage is set aside for the length. Elements are kept as pairs of slot and value, with
    // null slots left out, so a long array of nulls stays small.
    if (object.length < 0) Fail("negative array length");
    auto elementType = static_cast<BinaryType>(ReadByte());
    object.elementType = ReadTypeInfo(elementType);
    switch (elementType) {
      case BinaryType::Class:
      case BinaryType::SystemClass:
      case BinaryType::Object:
      case BinaryType::String:
        break;
      default:
        Fail("unsupported array element type");
    }
    std::size_t index = AddObject(std::move(object));
    std::int32_t length = graph_.objects[index].length;
    std::int32_t slot = 0;
    while (slot < length) {
      Record record = ReadRecordType();
      if (record == Record::ObjectNull || record == Record::ObjectNullMultiple256 ||
          record == Record::ObjectNullMultiple) {
        // The three null records differ only in their count: one, a byte or an Int32.
        std::int64_t nulls = record == Record::ObjectNull            ? 1
                             : record == Record::ObjectNullMultiple256 ? ReadByte()
                                                                        : ReadInt32();
        // A run below 1 would stall the loop or move it backwards. With length 9 and slot 6, a run
        // of 3 ends the array and a run of 4 fails.
        if (nulls < 1 || nulls > length - slot) Fail("null run does not fit its array");
        slot += static_cast<std::int32_t>(nulls);
        continue;
      }
      NrbfReader::Value value = ReadReferenceValue(record, depth);
      // A null can still arrive here when a library record stands before it.
      if (value.kind != NrbfReader::Value::Kind::Null) {
        graph_.objects[index].elements.emplace_back(slot, value);
      }
      ++slot;
    }
  }

  // Primitive members are stored as bare bytes without a record number in front; the other types
  // begin with one.
  NrbfReader::Value ReadValue(const NrbfReader::MemberType& type, int depth) {
    NrbfReader::Value value;
    if (type.type == BinaryType::Primitive) {
      switch (type.primitive) {
        case PrimitiveType::Boolean:
          value.kind = NrbfReader::Value::Kind::Boolean;
          value.number = ReadByte() != 0 ? 1 : 0;
          return value;
        case PrimitiveType::Int32:
          value.kind = NrbfReader::Value::Kind::Int32;
          value.number = ReadInt32();
          return value;
        default:
          Fail("unsupported primitive type " + std::to_string(static_cast<int>(type.primitive)));
      }
    }
    return ReadReferenceValue(ReadRecordType(), depth);
  }

  // A member or array slot of a reference type: a reference, a null or an inline object
  // (libraries may come first).
  NrbfReader::Value ReadReferenceValue(Record record, int depth) {
    while (record == Record::BinaryLibrary) {
      ReadLibrary();
      record = ReadRecordType();
    }
    NrbfReader::Value value;
    if (record == Record::ObjectNull) return value;
    if (record == Record::MemberReference) {
      value.kind = NrbfReader::Value::Kind::Reference;
      value.number = ReadInt32();
      // Only noted here, since the object may be defined later in the stream.
      references_.insert(value.number);
      return value;
    }
    if (!IsObjectRecord(record)) {
      Fail("unexpected record " + std::to_string(static_cast<int>(record)) + " in a member at byte " +
           std::to_string(pos_ - 1));
    }
    std::size_t before = graph_.objects.size();
    ReadObject(record, depth + 1);
    value.kind = NrbfReader::Value::Kind::Reference;
    // With 4 objects known beforehand, the one just read is objects[4], whatever was nested in it.
    // The slot gets an ordinary reference to its id, so inline and referenced objects look alike
    // to users of the graph.
    value.number = graph_.objects[before].id;
    return value;
  }

  // Runs after the end mark, when the id tables are complete. Inline objects need no entry in
  // references_, as they were added when read.
  void CheckReferences() {
    for (std::int32_t id : references_) {
      if (!graph_.objectIndex.count(id)) Fail("reference to missing object " + std::to_string(id));
    }
    for (std::int32_t id : usedLibraries_) {
      if (!graph_.libraries.count(id)) Fail("reference to missing library " + std::to_string(id));
    }
    if (!graph_.objectIndex.count(graph_.rootId)) Fail("root object is missing");
  }

  // A view, so the caller's bytes must outlive the parser; strings in the graph are copies.
  std::string_view bytes_;
  std::size_t pos_ = 0;
  NrbfReader::Graph graph_;
  std::map<std::int32_t, std::size_t> metadata_;  // class metadata id -> class index
  std::set<std::int32_t> references_;
  std::set<std::int32_t> usedLibraries_;
};

}  // namespace

std::optional<std::size_t> NrbfReader::ClassInfo::MemberIndex(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    // The comparison is exact, including case, and the first match wins.
    if (memberNames[i] == member) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> NrbfReader::Graph::IndexOf(std::int32_t id) const {
  auto found = objectIndex.find(id);
  if (found == objectIndex.end()) return std::nullopt;
  return found->second;
}

// The pointer leads into the objects vector and holds only while that vector is unchanged; an
// unknown id gives null.
const NrbfReader::Object* NrbfReader::Graph::Find(std::int32_t id) const {
  auto index = IndexOf(id);
  return index ? &objects[*index] : nullptr;
}

std::optional<NrbfReader::Graph> NrbfReader::Parse(std::string_view bytes, std::string* error) {
  try {
    return Parser(bytes).Run();
  } catch (const ParseError& failure) {
    // The text is written on failure alone, and callers that do not need the reason may pass null.
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace tisa::game
