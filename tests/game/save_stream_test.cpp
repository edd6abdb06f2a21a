// The progress record in the .NET binary format: round trips, the exact record layout,
// hand-made hostile streams, every truncation and thousands of bit flips of a real file.
// Allocation is measured around each load: a file can never make the reader allocate
// more than a small multiple of its own size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>

#include "game/nrbf_writer.h"
#include "game/user_data_stream.h"
#include "test_support.h"

namespace {

// Gates the two counters, so allocations by the test code and gtest stay out of the figures. These
// are plain variables, so the measured code must run on one thread.
bool g_counting = false;
// Sum of the sizes requested while counting. Frees do not lower it, so it measures total churn and
// not peak use.
std::size_t g_total = 0;
// Largest single request, which exposes a buffer sized from a length field even when the sum stays
// modest.
std::size_t g_largest = 0;

// The size is recorded before malloc runs, so a huge request counts even if it then fails. A zero
// size becomes 1 because operator new must return a non-null pointer, while malloc(0) may return
// null.
void* CountedAlloc(std::size_t size) {
  if (g_counting) {
    g_total += size;
    g_largest = std::max(g_largest, size);
  }
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

// These replace the global operators for the whole test program, not just this file. They must
// stay a matching set: memory from malloc has to come back through free, whichever form of delete
// the compiler picks.
void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The compiler may call the sized forms when it knows the object's size. free does not need that
// size, so it is ignored.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tisa::game {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using Member = NrbfWriter::Member;

struct MeasuredLoad {
  DecodedUserData result;
  std::size_t total = 0;
  std::size_t largest = 0;
};

// Decodes with counting switched on for that one call. The counters are reset first and copied out
// afterwards, so results of successive loads do not mix.
MeasuredLoad Load(std::string_view bytes) {
  MeasuredLoad load;
  g_total = g_largest = 0;
  g_counting = true;
  load.result = DecodeUserData(bytes);
  g_counting = false;
  load.total = g_total;
  load.largest = g_largest;
  return load;
}

// What any input may cost: a small multiple of its size.
void ExpectBoundedAllocation(const MeasuredLoad& load, std::size_t fileSize, const std::string& label) {
  // The constants leave room for fixed costs on tiny inputs, and the factors scale with the file.
  // For a 4190-byte file the limits are 4096 + 67040 = 71136 bytes for one request and 65536 +
  // 402240 = 467776 in total.
  EXPECT_LE(load.largest, 4096 + 16 * fileSize) << label;
  EXPECT_LE(load.total, 65536 + 96 * fileSize) << label;
}

Member Prim(const char* name, PrimitiveType type) {
  Member m;
  m.name = name;
  m.type = BinaryType::Primitive;
  m.primitive = type;
  return m;
}

// The defaults suit types that need no further description, such as String and Object. SystemClass
// members also pass a class name, and Class members a name and a library id.
Member Ref(const char* name, BinaryType type, std::string className = {}, std::int32_t library = 0) {
  Member m;
  m.name = name;
  m.type = type;
  m.className = std::move(className);
  m.libraryId = library;
  return m;
}

// The L inside the brackets is the library name that RootStart registers under id 2.
const std::string kChapterList = "System.Collections.Generic.List`1[[UserData+Chapter, L]]";
const std::string kStageList = "System.Collections.Generic.List`1[[UserData+Chapter+Stage, L]]";

// The order matters twice. Member values carry no names in the stream, so RootTail must write them
// in this order, and tests below patch by position: index 4 is isEnd and the last entry is
// currentDLCStage.
std::vector<Member> UserDataMembers() {
  return {Ref("chapterList", BinaryType::SystemClass, kChapterList), Ref("clearStage", BinaryType::String),
          Ref("bonusChapterList", BinaryType::SystemClass, kChapterList), Ref("clearBonus", BinaryType::String),
          Prim("isEnd", PrimitiveType::Boolean), Prim("currentDLCStage", PrimitiveType::Int32)};
}

// Header, library 2 ("L") and the UserData class record of object 1; the caller writes
// the member values.
NrbfWriter RootStart(std::vector<Member> members = UserDataMembers(), std::string name = "UserData") {
  // Ids 1 and 2 are taken from here on, so objects added by a caller need other numbers unless a
  // clash is the point of the test.
  NrbfWriter w;
  w.Header(1);
  w.Library(2, "L");
  w.ClassRecord(1, name, members, 2);
  return w;
}

// The tail of the root after chapterList: clearStage, bonusChapterList null, clearBonus,
// isEnd, currentDLCStage.
void RootTail(NrbfWriter& w, std::int32_t firstStringId = 50) {
  // The two strings use firstStringId and the id after it, 50 and 51 by default. Both must be
  // unused in the rest of the stream.
  w.ObjectString(firstStringId, "C2S3");
  w.Nulls(1);
  w.ObjectString(firstStringId + 1, "B1S1");
  w.Boolean(true);
  w.Int32(5);
}

// Writes a list object: backing array, count of used elements and version. An itemsId of 0 stands
// for a null array, and the size is written unchecked so that tests can make it disagree with the
// array. Library 0 is passed because the list is a system class.
void ChapterListRecord(NrbfWriter& w, std::int32_t id, std::int32_t itemsId, std::int32_t size) {
  w.ClassRecord(id, kChapterList,
                {Ref("_items", BinaryType::Class, "UserData+Chapter[]", 2), Prim("_size", PrimitiveType::Int32),
                 Prim("_version", PrimitiveType::Int32)},
                0);
  if (itemsId) {
    w.Reference(itemsId);
  } else {
    w.Nulls(1);
  }
  w.Int32(size);
  w.Int32(0);
}

TEST(SaveStream, DefaultRecordLayout) {
  std::string bytes = EncodeUserData(UserData::NewRecord());
  // Pins the exact size, so any change to the layout or to the default record shows up here first.
  EXPECT_EQ(bytes.size(), 4190u);
  // Header: root 1, header id -1, version 1.0; then library 2.
  EXPECT_EQ(bytes.substr(0, 18), std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x0c", 18));
  // Offsets 18 to 21 hold the four-byte library id. Next comes the length prefix 0x3b, which is
  // 59, and then the 59 characters of the name, making the 60 bytes compared.
  EXPECT_EQ(bytes.substr(22, 60), std::string("\x3b") + std::string(kGameLibrary));
  // 0x0b is the record that ends the message, so nothing may be written after it.
  EXPECT_EQ(bytes.back(), '\x0b');
  for (const char* name : {"UserData", "UserData+Chapter", "UserData+Chapter+Stage", "_items", "_size", "_version",
                           "System.Collections.Generic.List`1[[UserData+Chapter, Tisa, Version=0.0.0.0"}) {
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  }
}

TEST(SaveStream, RoundTripsRecordsOfEveryShape) {
  std::vector<UserData> records = {UserData::NewRecord(), test::VariedRecord(), UserData{}};
  UserData odd;
  odd.chapterList.resize(1);
  // The count of -7 must come back as -7, so the decoder may not clamp or refuse odd star counts.
  odd.chapterList[0].stageList.resize(600, {-7, true});  // capacity 1024: 424 trailing nulls
  odd.bonusChapterList.resize(5);                        // empty stage lists
  odd.clearStage = "\xed\x95\x9c\xea\xb8\x80 and \"quotes\"";
  odd.clearBonus = "";
  // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
  // before the minus sign is applied.
  odd.currentDLCStage = -2147483647 - 1;
  records.push_back(odd);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string bytes = EncodeUserData(records[i]);
    auto decoded = DecodeUserData(bytes);
    ASSERT_TRUE(decoded.data) << i << ": " << decoded.error;
    EXPECT_EQ(*decoded.data, records[i]) << i;
    // Encoding the decoded record again must give the same bytes, which catches an encoder whose
    // output depends on anything outside the record's value.
    EXPECT_EQ(EncodeUserData(*decoded.data), bytes) << i;
  }
}

// The library name is written into the stream but is not part of the record, so a file naming
// another library must decode to equal data.
TEST(SaveStream, LoadsFilesOfAnyLibraryName) {
  UserData data = test::VariedRecord();
  auto decoded = DecodeUserData(EncodeUserData(data, "SomeOtherGame, Version=1.2.3.4, Culture=neutral, PublicKeyToken=0123456789abcdef"));
  ASSERT_TRUE(decoded.data) << decoded.error;
  EXPECT_EQ(*decoded.data, data);
}

TEST(SaveStream, MinimalGraphWithNullListsLoads) {
  NrbfWriter w = RootStart();
  // This null is chapterList; RootTail writes the one for bonusChapterList. A null list is read as
  // an empty list and not as an error.
  w.Nulls(1);
  RootTail(w);
  w.MessageEnd();
  auto decoded = DecodeUserData(w.Bytes());
  ASSERT_TRUE(decoded.data) << decoded.error;
  EXPECT_TRUE(decoded.data->chapterList.empty());
  EXPECT_EQ(decoded.data->clearStage, "C2S3");
  EXPECT_TRUE(decoded.data->isEnd);
  EXPECT_EQ(decoded.data->currentDLCStage, 5);
}

TEST(SaveStream, HugeArrayOfNullsCostsNothing) {
  NrbfWriter w = RootStart();
  // Object 3 is only defined after the root's members, so the reader has to accept a reference to
  // an object it has not met yet.
  w.Reference(3);
  RootTail(w);
  ChapterListRecord(w, 3, 4, 0);
  w.ClassArray(4, 0x7fffffff, "UserData+Chapter", 2);
  // A null run stores just a count, so a few bytes stand for 2147483647 elements. A reader that
  // reserved even one byte for each would break the bound, so it must work from the list's _size,
  // which is 0 here.
  w.Nulls(0x7fffffff);
  w.MessageEnd();
  MeasuredLoad load = Load(w.Bytes());
  ASSERT_TRUE(load.result.data) << load.result.error;
  EXPECT_TRUE(load.result.data->chapterList.empty());
  ExpectBoundedAllocation(load, w.Bytes().size(), "huge null array");
}

// Hand-made streams that must be refused, each with the reason it gives.
TEST(SaveStream, RefusesHostileStreams) {
  struct Case {
    const char* label;
    std::string bytes;
    const char* reason;
  };
  std::vector<Case> cases;
  // Keeps a copy of the bytes written so far. Several cases leave out the end record because the
  // reader must already have refused the stream by then.
  auto add = [&](const char* label, NrbfWriter& w, const char* reason) {
    cases.push_back({label, w.Bytes(), reason});
  };
  {
    NrbfWriter w;
    w.Header(1);
    w.ObjectString(1, "not a record");
    w.MessageEnd();
    add("string root", w, "root is not a UserData");
  }
  {
    NrbfWriter w = RootStart(UserDataMembers(), "Settings");
    w.Nulls(1);
    RootTail(w);
    w.MessageEnd();
    add("other class root", w, "root is not a UserData (it is a Settings)");
  }
  {
    NrbfWriter w = RootStart();
    w.Nulls(1);
    RootTail(w, 1);  // the string takes the root's id
    w.MessageEnd();
    add("duplicate id", w, "object id 1 is used twice");
  }
  {
    NrbfWriter w = RootStart();
    w.Reference(99);
    RootTail(w);
    w.MessageEnd();
    add("dangling reference", w, "reference to missing object 99");
  }
  {
    NrbfWriter w = RootStart();
    w.Nulls(1);
    w.Reference(1);  // clearStage refers to the root itself
    w.Nulls(1);
    w.ObjectString(51, "B1S1");
    w.Boolean(false);
    w.Int32(1);
    w.MessageEnd();
    add("string member is a class", w, "clearStage is not a string");
  }
  {
    auto members = UserDataMembers();
    // With isEnd declared as an Int32, the value below must be a four-byte integer too. Otherwise
    // the stream would go out of step and fail for another reason.
    members[4].primitive = PrimitiveType::Int32;
    NrbfWriter w = RootStart(members);
    w.Nulls(1);
    w.ObjectString(50, "C1S1");
    w.Nulls(1);
    w.ObjectString(51, "B1S1");
    w.Int32(1);
    w.Int32(1);
    w.MessageEnd();
    add("wrong member kind", w, "isEnd is not a Boolean");
  }
  {
    auto members = UserDataMembers();
    // Drops currentDLCStage from the declaration, and the values below stop after isEnd to match,
    // so the stream stays well formed and only the member is absent.
    members.pop_back();
    NrbfWriter w = RootStart(members);
    w.Nulls(1);
    w.ObjectString(50, "C1S1");
    w.Nulls(1);
    w.ObjectString(51, "B1S1");
    w.Boolean(false);
    w.MessageEnd();
    add("missing member", w, "UserData has no member currentDLCStage");
  }
  {
    NrbfWriter w;
    w.Header(1);
    // RootStart is not used here because it would register library 2; this stream must define no
    // library at all.
    w.ClassRecord(1, "UserData", UserDataMembers(), 7);
    w.Nulls(1);
    RootTail(w);
    w.MessageEnd();
    add("missing library", w, "reference to missing library 7");
  }
  {
    NrbfWriter w = RootStart();
    w.Nulls(1);
    w.Byte(6);  // BinaryObjectString
    w.Int32(50);
    // A string length is stored seven bits to a byte, lowest first. Four bytes of 0xff and then
    // 0x07 give 28 one bits plus three more, which is 2147483647, and no text follows.
    for (std::uint8_t b : {0xff, 0xff, 0xff, 0xff, 0x07}) w.Byte(b);
    add("string longer than the file", w, "truncated");
  }
  {
    NrbfWriter w;
    w.Header(1);
    w.Library(2, "L");
    // The class record is spelled out by hand because ClassRecord takes a real member list and so
    // could not claim 2147483647 members.
    w.Byte(5);
    w.Int32(1);
    w.String("UserData");
    w.Int32(0x7fffffff);
    add("member count larger than the file", w, "member count 2147483647 does not fit the file");
  }
  {
    // Inline objects nested in object-typed members, deeper than the limit.
    NrbfWriter w = RootStart();
    // Each box is written as the value of the previous box's only member, so the reader goes one
    // level deeper per round. Distinct ids 100 to 111 keep the duplicate-id check from firing
    // first.
    for (int level = 0; level < 12; ++level) {
      w.ClassRecord(100 + level, "Box" + std::to_string(level), {Ref("inner", BinaryType::Object)}, 2);
    }
    w.Nulls(1);
    add("nesting too deep", w, "objects nested too deep");
  }
  {
    NrbfWriter w = RootStart();
    w.Reference(3);
    RootTail(w);
    ChapterListRecord(w, 3, 4, 0);
    // The array has four slots and the run below claims five, so the reader must compare the run
    // with the slots still open.
    w.ClassArray(4, 4, "UserData+Chapter", 2);
    w.Nulls(5);
    w.MessageEnd();
    add("null run past the array", w, "null run does not fit its array");
  }
  {
    NrbfWriter w = RootStart();
    w.Reference(3);
    RootTail(w);
    // The list claims five used elements while its array holds four.
    ChapterListRecord(w, 3, 4, 5);
    w.ClassArray(4, 4, "UserData+Chapter", 2);
    w.Nulls(4);
    w.MessageEnd();
    add("size beyond capacity", w, "_size is out of range");
  }
  {
    NrbfWriter w = RootStart();
    w.Reference(3);
    RootTail(w);
    // Both slots count as used, so the null in the first one is a missing chapter. Nulls beyond
    // _size are only spare capacity and are accepted, as with the 424 trailing ones in the
    // round-trip test.
    ChapterListRecord(w, 3, 4, 2);
    w.ClassArray(4, 2, "UserData+Chapter", 2);
    w.Nulls(1);
    w.Reference(5);
    w.ClassRecord(5, "UserData+Chapter", {Ref("stageList", BinaryType::SystemClass, kStageList)}, 2);
    w.Nulls(1);
    w.MessageEnd();
    add("null chapter", w, "holds a null element");
  }
  {
    // Both chapter lists are the same object: a small file could otherwise describe a
    // record far larger than itself.
    NrbfWriter w = RootStart();
    w.Reference(3);
    w.ObjectString(50, "C1S1");
    w.Reference(3);
    w.ObjectString(51, "B1S1");
    w.Boolean(false);
    w.Int32(1);
    // The shared list is empty, so the refusal depends on there being two owners and not on how
    // much data is shared.
    ChapterListRecord(w, 3, 0, 0);
    w.MessageEnd();
    add("shared list", w, "object 3 is shared by two owners");
  }
  {
    NrbfWriter w = RootStart();
    w.Reference(3);
    RootTail(w);
    ChapterListRecord(w, 3, 3, 0);  // _items is the list itself
    w.MessageEnd();
    add("list items refer to the list", w, "_items is not an array");
  }
  {
    NrbfWriter w = RootStart();
    // This record form borrows the member layout of an earlier class by its id, and no class with
    // id 77 has been written.
    w.ClassWithId(3, 77);
    add("unknown class metadata", w, "class metadata id 77 is not defined");
  }
  {
    NrbfWriter w;
    w.Header(1);
    w.Byte(0x7f);
    add("unknown record", w, "unexpected record 127");
  }
  {
    NrbfWriter w;
    w.Byte(0);
    w.Int32(1);
    w.Int32(-1);
    // The header is written field by field to get major version 2 in place of the 1 that Header
    // writes; the other fields keep their usual values.
    w.Int32(2);
    w.Int32(0);
    w.MessageEnd();
    add("other format version", w, "unsupported format version");
  }
  {
    NrbfWriter w;
    w.Header(1);
    w.Byte(6);
    w.Int32(1);
    // The byte 0xc3 opens a two-byte sequence, but 0x28 is not a continuation byte.
    w.String("\xc3\x28");
    w.MessageEnd();
    add("invalid UTF-8", w, "not valid UTF-8");
  }
  for (const auto& c : cases) {
    MeasuredLoad load = Load(c.bytes);
    EXPECT_FALSE(load.result.data) << c.label;
    // Checking the reason and not just the failure proves that the intended check refused the
    // stream, and not an earlier accident in a hand-made one.
    EXPECT_NE(load.result.error.find(c.reason), std::string::npos)
        << c.label << ": got \"" << load.result.error << "\"";
    ExpectBoundedAllocation(load, c.bytes.size(), c.label);
  }
}

// Tries each proper prefix, from the empty file to one that lacks only the final end byte. Even
// that last one is refused, although the record's data is complete by then.
TEST(SaveStream, EveryTruncationIsRefused) {
  for (const UserData& data : {UserData::NewRecord(), test::VariedRecord()}) {
    std::string bytes = EncodeUserData(data);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      MeasuredLoad load = Load(std::string_view(bytes).substr(0, length));
      ASSERT_FALSE(load.result.data) << "length " << length;
      ASSERT_FALSE(load.result.error.empty()) << "length " << length;
      ExpectBoundedAllocation(load, length, "length " + std::to_string(length));
    }
    // The uncut bytes must load, which shows that the refusals above came from the cut.
    EXPECT_TRUE(DecodeUserData(bytes).data);
  }
}

TEST(SaveStream, BitFlipsLoadOrAreRefused) {
  // A fixed seed repeats the same flips on each run with a given standard library, so a trial
  // number in a failure message can be reproduced there.
  std::mt19937 random(20261223);
  int loaded = 0;
  int refused = 0;
  for (const UserData& data : {UserData::NewRecord(), test::VariedRecord()}) {
    const std::string original = EncodeUserData(data);
    std::uniform_int_distribution<std::size_t> position(0, original.size() - 1);
    for (int trial = 0; trial < 2500; ++trial) {
      std::string bytes = original;
      // Cycles through one, two and three flips: trials 0, 1 and 2 give 1, 2 and 3, and trial 3
      // gives 1 again. Two flips may hit the same bit and cancel out.
      int flips = 1 + trial % 3;
      for (int f = 0; f < flips; ++f) bytes[position(random)] ^= static_cast<char>(1u << (random() % 8));
      MeasuredLoad load = Load(bytes);
      std::string label = "trial " + std::to_string(trial);
      // The bound is checked before the outcome is known, so it covers damaged files that load as
      // well as those refused.
      ExpectBoundedAllocation(load, bytes.size(), label);
      if (load.result.data) {
        ++loaded;
        // Whatever loads is a record the writer can store and read back unchanged.
        auto again = DecodeUserData(EncodeUserData(*load.result.data));
        ASSERT_TRUE(again.data) << label << ": " << again.error;
        EXPECT_EQ(*again.data, *load.result.data) << label;
      } else {
        ++refused;
        EXPECT_FALSE(load.result.error.empty()) << label;
      }
    }
  }
  // Flips of star counts and flags load; flips of structure are refused.
  EXPECT_GT(loaded, 100);
  // The two floors, out of 5000 trials, guard the test itself: if one branch hardly ran, its
  // checks would prove little.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace tisa::game
