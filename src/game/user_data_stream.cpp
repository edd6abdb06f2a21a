/*
 * Converts the progress record to and from a binary object stream. Encoding walks the record from
 * its root, giving each object an id when it is referred to and queueing the job that writes it,
 * until the queue is empty. Decoding first has NrbfReader parse the bytes into an object graph,
 * then follows references from the root and copies the values out. Both directions depend on the
 * same class and member names, so a rename must be made on both sides. Faults found in the graph
 * travel as Rejected exceptions and leave as an error text.
 */
#include "game/user_data_stream.h"

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "game/nrbf_reader.h"
#include "game/nrbf_writer.h"

namespace tisa::game {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using Member = NrbfWriter::Member;

namespace {

constexpr std::string_view kUserData = "UserData";
constexpr std::string_view kChapter = "UserData+Chapter";
constexpr std::string_view kStage = "UserData+Chapter+Stage";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

// With element "UserData+Chapter" and library "Tisa" this gives
// "System.Collections.Generic.List`1[[UserData+Chapter, Tisa]]". IsListOf takes the same form
// apart when decoding.
std::string ListClass(std::string_view element, std::string_view library) {
  std::string name(kListPrefix);
  name += element;
  name += ", ";
  name += library;
  name += "]]";
  return name;
}

// The capacity a list reaches when its elements are added one by one: 0, then 4,
// doubling whenever it is full.
std::int32_t ListCapacity(std::size_t size) {
  if (size == 0) return 0;
  // Nine elements step through 4 and 8 to 16.
  std::size_t capacity = 4;
  while (capacity < size) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

// Writes objects breadth first: a member that refers to an object gets the next id when
// it is met and the object itself is written after the ones already waiting.
class Encoder {
 public:
  explicit Encoder(std::string_view library) : library_(library) {}

  // The root takes id 1 and the library id 2. The root id is drawn first because the header names
  // it before the object is written. Queued jobs hold references into `data`, which works because
  // the queue is drained before this returns.
  std::string Run(const UserData& data) {
    std::int32_t root = NextId();
    writer_.Header(root);
    libraryId_ = NextId();
    writer_.Library(libraryId_, library_);
    WriteUserData(root, data);
    while (!pending_.empty()) {
      // The job leaves the queue before it runs, as running it may append further jobs.
      auto job = std::move(pending_.front());
      pending_.pop_front();
      job();
    }
    writer_.MessageEnd();
    return writer_.Take();
  }

 private:
  std::int32_t NextId() { return nextId_++; }

  // Refers to an object that is written later.
  void Later(std::function<void(std::int32_t)> write) {
    // The id and the reference are written at once, keeping the place among the current object's
    // member values; only the object's own record waits, and it carries this same id.
    std::int32_t id = NextId();
    writer_.Reference(id);
    pending_.push_back([write = std::move(write), id] { write(id); });
  }

  // The first object of a class carries the class's metadata; later ones point at it.
  void ClassHeader(std::int32_t id, const std::string& name, const std::vector<Member>& members,
                   std::int32_t library) {
    // Keyed by class name: both chapter lists have the same list class, so the first one written
    // carries the member table and the second only refers to the first one's id.
    auto found = metadata_.find(name);
    if (found != metadata_.end()) {
      writer_.ClassWithId(id, found->second);
      return;
    }
    metadata_.emplace(name, id);
    writer_.ClassRecord(id, name, members, library);
  }

  Member Primitive(std::string name, PrimitiveType type) {
    Member member;
    member.name = std::move(name);
    member.type = BinaryType::Primitive;
    member.primitive = type;
    return member;
  }

  // A String member needs no class name, a SystemClass member gives the name alone, and a Class
  // member also gives the id of its library.
  Member OfType(std::string name, BinaryType type, std::string className = {},
                std::int32_t library = 0) {
    Member member;
    member.name = std::move(name);
    member.type = type;
    member.className = std::move(className);
    member.libraryId = library;
    return member;
  }

  void WriteUserData(std::int32_t id, const UserData& data) {
    std::string chapterList = ListClass(kChapter, library_);
    ClassHeader(id, std::string(kUserData),
                {OfType("chapterList", BinaryType::SystemClass, chapterList),
                 OfType("clearStage", BinaryType::String),
                 OfType("bonusChapterList", BinaryType::SystemClass, chapterList),
                 OfType("clearBonus", BinaryType::String),
                 Primitive("isEnd", PrimitiveType::Boolean),
                 Primitive("currentDLCStage", PrimitiveType::Int32)},
                libraryId_);
    // Values must follow in exactly the order of the member table above, since the values
    // themselves carry no names. Strings are written in place under their own ids while the lists
    // are deferred, so the ids run 3 for chapterList, 4 for clearStage, 5 for bonusChapterList and
    // 6 for clearBonus.
    Later([this, &data](std::int32_t list) { WriteChapterList(list, data.chapterList); });
    writer_.ObjectString(NextId(), data.clearStage);
    Later([this, &data](std::int32_t list) { WriteChapterList(list, data.bonusChapterList); });
    writer_.ObjectString(NextId(), data.clearBonus);
    writer_.Boolean(data.isEnd);
    writer_.Int32(data.currentDLCStage);
  }

  // Writes a list as three values: a reference to its backing array, then the size and the
  // version. The array is a separate object written later, and its elements are queued in turn
  // when that happens.
  template <typename T, typename WriteElement>
  void WriteList(std::int32_t id, std::string_view element, const std::vector<T>& items,
                 WriteElement writeElement) {
    // Library 0 goes with the list class, which is a system class; the array and its elements
    // belong to libraryId_.
    ClassHeader(id, ListClass(element, library_),
                {OfType("_items", BinaryType::Class, std::string(element) + "[]", libraryId_),
                 Primitive("_size", PrimitiveType::Int32),
                 Primitive("_version", PrimitiveType::Int32)},
                0);
    // `items` is captured by reference because it lives in the record being encoded.
    // `writeElement` is copied, since this call has returned by the time the job runs.
    Later([this, element, &items, writeElement](std::int32_t array) {
      std::int32_t capacity = ListCapacity(items.size());
      writer_.ClassArray(array, capacity, element, libraryId_);
      for (const T& item : items) {
        Later([&item, writeElement](std::int32_t object) { writeElement(object, item); });
      }
      // The array announces `capacity` slots, so the unused ones must be filled: nine chapters in
      // sixteen slots leave 16 - 9 = 7 nulls.
      writer_.Nulls(capacity - static_cast<std::int32_t>(items.size()));
    });
    writer_.Int32(static_cast<std::int32_t>(items.size()));
    writer_.Int32(static_cast<std::int32_t>(items.size()));  // one change per added element
  }

  void WriteChapterList(std::int32_t id, const std::vector<UserData::Chapter>& chapters) {
    WriteList(id, kChapter, chapters, [this](std::int32_t object, const UserData::Chapter& chapter) {
      WriteChapter(object, chapter);
    });
  }

  void WriteChapter(std::int32_t id, const UserData::Chapter& chapter) {
    ClassHeader(id, std::string(kChapter),
                {OfType("stageList", BinaryType::SystemClass, ListClass(kStage, library_))},
                libraryId_);
    // The stage list is one more object between the chapter and its stages, so it gets its own id
    // and its own place in the queue.
    Later([this, &chapter](std::int32_t list) {
      WriteList(list, kStage, chapter.stageList,
                [this](std::int32_t object, const UserData::Chapter::Stage& stage) {
                  WriteStage(object, stage);
                });
    });
  }

  // A stage holds only primitive values and queues nothing further, which is what lets the queue
  // run dry.
  void WriteStage(std::int32_t id, const UserData::Chapter::Stage& stage) {
    ClassHeader(id, std::string(kStage),
                {Primitive("starCount", PrimitiveType::Int32),
                 Primitive("isFirstPlay", PrimitiveType::Boolean)},
                libraryId_);
    writer_.Int32(stage.starCount);
    writer_.Boolean(stage.isFirstPlay);
  }

  std::string library_;
  NrbfWriter writer_;
  std::int32_t nextId_ = 1;
  std::int32_t libraryId_ = 0;
  // Class name to the id of the first object written with that class.
  std::map<std::string, std::int32_t> metadata_;
  std::deque<std::function<void()>> pending_;
};

// Carries the reason for refusing a graph from any depth of the decoder up to DecodeUserData,
// which turns it into the error text.
struct Rejected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns the object table into a UserData, checking every class name and member kind.
class Decoder {
 public:
  // One flag per object in the graph, all unclaimed at first.
  explicit Decoder(const NrbfReader::Graph& graph) : graph_(graph), used_(graph.objects.size()) {}

  UserData Run() {
    const NrbfReader::Object* root = graph_.Find(graph_.rootId);
    if (!root || root->kind != NrbfReader::Object::Kind::Class) {
      throw Rejected("root is not a UserData (it is not a class object)");
    }
    const auto& rootClass = graph_.classes[root->classIndex];
    if (rootClass.name != kUserData) {
      throw Rejected("root is not a UserData (it is a " + rootClass.name + ")");
    }
    Claim(graph_.rootId);
    UserData data;
    // Fields are found by name, so their order in the stream does not matter and additional
    // members are ignored.
    data.chapterList = Chapters(Field(*root, "chapterList"));
    data.clearStage = String(Field(*root, "clearStage"), "clearStage");
    data.bonusChapterList = Chapters(Field(*root, "bonusChapterList"));
    data.clearBonus = String(Field(*root, "clearBonus"), "clearBonus");
    data.isEnd = Boolean(Field(*root, "isEnd"), "isEnd");
    data.currentDLCStage = Int32(Field(*root, "currentDLCStage"), "currentDLCStage");
    return data;
  }

 private:
  // Each class or array object belongs to one owner; a second owner would let a small
  // file describe a huge record.
  void Claim(std::int32_t id) {
    // The id must belong to an object of the graph, because the index is used without a test;
    // callers pass ids of objects they have already looked up.
    std::size_t index = *graph_.IndexOf(id);
    if (used_[index]) throw Rejected("object " + std::to_string(id) + " is shared by two owners");
    used_[index] = true;
  }

  // Call this only for an object known to be of kind Class, as its classIndex selects the member
  // table. The value's kind is left for the caller to check.
  NrbfReader::Value Field(const NrbfReader::Object& object, std::string_view member) {
    const auto& info = graph_.classes[object.classIndex];
    auto index = info.MemberIndex(member);
    if (!index) throw Rejected(info.name + " has no member " + std::string(member));
    return object.members[*index];
  }

  // Resolves a reference to an object of exactly the named class and claims it, so asking twice
  // for the same object fails. The returned reference points into the graph.
  const NrbfReader::Object& ClassObject(const NrbfReader::Value& value, std::string_view className,
                                        std::string_view what) {
    if (value.kind != NrbfReader::Value::Kind::Reference) {
      throw Rejected(std::string(what) + " is not an object");
    }
    const NrbfReader::Object* object = graph_.Find(value.number);
    if (object->kind != NrbfReader::Object::Kind::Class ||
        graph_.classes[object->classIndex].name != className) {
      throw Rejected(std::string(what) + " is not a " + std::string(className));
    }
    Claim(object->id);
    return *object;
  }

  // The comma ending the prefix keeps a list of "UserData+Chapter" from matching one of
  // "UserData+Chapter+Stage". The library name after it is not compared.
  static bool IsListOf(const std::string& name, std::string_view element) {
    std::string prefix(kListPrefix);
    prefix += element;
    prefix += ',';
    // The length test comes first so that the closing "]]" cannot overlap the prefix and the
    // subtraction below cannot wrap.
    if (name.size() < prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 2, 2, "]]") != 0) {
      return false;
    }
    // Only an assembly name may follow the element class: no further type arguments.
    return name.find_first_of("[]", prefix.size()) == name.size() - 2;
  }

  // The elements of a generic list: `_size` non-null references at the front of `_items`.
  std::vector<NrbfReader::Value> ListItems(const NrbfReader::Value& value, std::string_view element) {
    // A null list reads as an empty one.
    if (value.kind == NrbfReader::Value::Kind::Null) return {};
    std::string what = "list of " + std::string(element);
    if (value.kind != NrbfReader::Value::Kind::Reference) throw Rejected(what + " is not an object");
    const NrbfReader::Object* list = graph_.Find(value.number);
    if (list->kind != NrbfReader::Object::Kind::Class ||
        !IsListOf(graph_.classes[list->classIndex].name, element)) {
      throw Rejected(what + " has the wrong class");
    }
    Claim(list->id);
    std::int32_t size = Int32(Field(*list, "_size"), "_size");
    NrbfReader::Value items = Field(*list, "_items");
    if (items.kind == NrbfReader::Value::Kind::Null) {
      if (size != 0) throw Rejected(what + " has elements but no _items");
      return {};
    }
    if (items.kind != NrbfReader::Value::Kind::Reference) throw Rejected(what + " _items is not an array");
    const NrbfReader::Object* array = graph_.Find(items.number);
    if (array->kind != NrbfReader::Object::Kind::Array) throw Rejected(what + " _items is not an array");
    Claim(array->id);
    // The array may be longer than the list, as spare capacity is normal, but never shorter.
    if (size < 0 || size > array->length) throw Rejected(what + " _size is out of range");
    // The non-null slots come in order; the first `size` must be slots 0 to size - 1.
    std::vector<NrbfReader::Value> result;
    // With size 3 and filled slots 0 and 2, slot 2 arrives when the result holds one element, so
    // the gap is caught here.
    for (const auto& [slot, item] : array->elements) {
      if (slot >= size) break;
      if (slot != static_cast<std::int32_t>(result.size())) throw Rejected(what + " holds a null element");
      result.push_back(item);
    }
    // Catches nulls at the end, which the loop cannot see: size 3 with only slots 0 and 1 filled
    // leaves two results.
    if (static_cast<std::int32_t>(result.size()) != size) throw Rejected(what + " holds a null element");
    return result;
  }

  // Takes as many chapters and stages as the stream holds, without padding short lists, and takes
  // star counts as stored.
  std::vector<UserData::Chapter> Chapters(const NrbfReader::Value& value) {
    std::vector<UserData::Chapter> chapters;
    for (const auto& item : ListItems(value, kChapter)) {
      const auto& object = ClassObject(item, kChapter, "chapter");
      UserData::Chapter chapter;
      for (const auto& stageValue : ListItems(Field(object, "stageList"), kStage)) {
        const auto& stageObject = ClassObject(stageValue, kStage, "stage");
        UserData::Chapter::Stage stage;
        stage.starCount = Int32(Field(stageObject, "starCount"), "starCount");
        stage.isFirstPlay = Boolean(Field(stageObject, "isFirstPlay"), "isFirstPlay");
        chapter.stageList.push_back(stage);
      }
      chapters.push_back(std::move(chapter));
    }
    return chapters;
  }

  // Null reads as empty text. String objects are not claimed, so both stage codes may refer to the
  // same one; each field gets its own copy.
  std::string String(const NrbfReader::Value& value, std::string_view what) {
    if (value.kind == NrbfReader::Value::Kind::Null) return {};
    if (value.kind == NrbfReader::Value::Kind::Reference) {
      const NrbfReader::Object* object = graph_.Find(value.number);
      if (object->kind == NrbfReader::Object::Kind::String) return object->text;
    }
    throw Rejected(std::string(what) + " is not a string");
  }

  static bool Boolean(const NrbfReader::Value& value, std::string_view what) {
    if (value.kind != NrbfReader::Value::Kind::Boolean) throw Rejected(std::string(what) + " is not a Boolean");
    return value.number != 0;
  }

  static std::int32_t Int32(const NrbfReader::Value& value, std::string_view what) {
    if (value.kind != NrbfReader::Value::Kind::Int32) throw Rejected(std::string(what) + " is not an Int32");
    return value.number;
  }

  // Held by reference, so the graph must outlive the decoder.
  const NrbfReader::Graph& graph_;
  std::vector<bool> used_;
};

}  // namespace

std::string EncodeUserData(const UserData& data, std::string_view library) {
  // Each call needs a fresh Encoder, because ids, class metadata and output belong to a single
  // stream.
  return Encoder(library).Run(data);
}

DecodedUserData DecodeUserData(std::string_view bytes) {
  DecodedUserData result;
  auto graph = NrbfReader::Parse(bytes, &result.error);
  if (!graph) return result;
  try {
    // `data` is assigned only once the whole graph has been accepted, so a rejection halfway
    // leaves it unset.
    result.data = Decoder(*graph).Run();
  } catch (const Rejected& rejected) {
    result.error = rejected.what();
  }
  return result;
}

}  // namespace tisa::game
