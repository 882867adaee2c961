// How each member type is written and read: one specialisation per value kind of the save file.
// Records and unions are reached through their tables (see SaveTag.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "save/MessagePackReader.h"
#include "save/MessagePackWriter.h"
#include "save/RecordBlock.h"
#include "save/SaveTag.h"
#include "save/SaveValueRule.h"
#include "platform/text/SharedText.h"
#include "platform/text/SharedTextList.h"

namespace kestrum {

// Write(writer, value) and Read(reader) -> value for a member type. A type without a
// specialisation cannot be saved.
template <class M>
struct SaveCodec;

template <>
struct SaveCodec<int32_t> {
  static void Write(MessagePackWriter& w, int32_t v) { w.WriteInt(v); }
  static int32_t Read(MessagePackReader& r) { return r.ReadInt32(); }
};

template <>
struct SaveCodec<int64_t> {
  static void Write(MessagePackWriter& w, int64_t v) { w.WriteInt(v); }
  static int64_t Read(MessagePackReader& r) { return r.ReadInt64(); }
};

template <>
struct SaveCodec<float> {
  static void Write(MessagePackWriter& w, float v) { w.WriteFloat(v); }
  static float Read(MessagePackReader& r) { return r.ReadFloat(); }
};

template <>
struct SaveCodec<bool> {
  static void Write(MessagePackWriter& w, bool v) { w.WriteBool(v); }
  static bool Read(MessagePackReader& r) { return r.ReadBool(); }
};

// A text that may be missing: nil for none.
template <>
struct SaveCodec<std::optional<std::string>> {
  static void Write(MessagePackWriter& w, const std::optional<std::string>& v) {
    if (v) w.WriteString(*v);
    else w.WriteNil();
  }
  static std::optional<std::string> Read(MessagePackReader& r) { return r.ReadString(); }
  static void ReadInto(MessagePackReader& r, std::optional<std::string>& v) {
    if (!v) v.emplace();
    if (!r.ReadStringInto(*v)) v.reset();
  }
};

// A text that is never missing in the model; nil in a file reads as the empty text.
template <>
struct SaveCodec<std::string> {
  static void Write(MessagePackWriter& w, const std::string& v) { w.WriteString(v); }
  static std::string Read(MessagePackReader& r) { return r.ReadString().value_or(std::string()); }
  static void ReadInto(MessagePackReader& r, std::string& v) {
    if (!r.ReadStringInto(v)) v.clear();
  }
};

// A text whose copies share its characters. Read into the reader's batch of texts, held to its
// bound as it is read; nil is the empty text, as for a std::string.
template <>
inline constexpr bool kSaveHoldsTexts<SharedText> = true;

template <>
struct SaveCodec<SharedText> {
  static void Write(MessagePackWriter& w, const SharedText& v) { w.WriteString(v.view()); }
  static void ReadInto(MessagePackReader& r, SharedText& v, const SaveValueRule& rule) {
    std::string_view bytes;
    std::string repaired;
    if (!r.ReadText(bytes, repaired)) {
      v = SharedText();
      return;
    }
    v = r.Texts().Make(bytes.substr(0, rule.KeptLength(bytes)));
  }
  static void ReadInto(MessagePackReader& r, SharedText& v) { ReadInto(r, v, SaveValueRule::None()); }
};

// Reads a value straight into where it is kept (texts and lists reuse that room rather than
// being made aside and moved in); types without ReadInto are read and assigned.
template <class M>
void ReadSaveValue(MessagePackReader& r, M& value) {
  if constexpr (requires { SaveCodec<M>::ReadInto(r, value); }) SaveCodec<M>::ReadInto(r, value);
  else value = SaveCodec<M>::Read(r);
}

// An enumeration is its integer in the int forms; a value outside its enumerators is kept as it
// is, so declare such enumerations with a fixed underlying type (enum X : int).
template <class E>
  requires std::is_enum_v<E>
struct SaveCodec<E> {
  static_assert(sizeof(E) <= sizeof(int32_t), "saved enumerations are 32-bit integers");
  static void Write(MessagePackWriter& w, E v) { w.WriteInt(static_cast<int64_t>(v)); }
  static E Read(MessagePackReader& r) { return static_cast<E>(r.ReadInt32()); }
};

// Whether the records of a list of this type are made in one room for the whole list
// (RecordBlock), for records held in long lists: a place's companies. Only for a record type read
// in place (kSaveReadsInPlace) through the plain reference codec below, without repeats. Declared
// true beside the type's table.
template <class T>
inline constexpr bool kSaveListsShareRoom = false;

template <class E>
inline constexpr bool kIsRecordReference = false;
template <class T>
inline constexpr bool kIsRecordReference<std::shared_ptr<T>> = true;

// A list the model always holds: written as an array; nil in a file reads as the empty list. A nil
// entry of a list of records is dropped while reading: we never write one, and the model walks its
// lists without looking for holes. The entries of a list of texts are kept as they read.
template <class E>
struct SaveCodec<std::vector<E>> {
  // An empty list counts no level of nesting, here and when read, so that nil read as the empty
  // list can always be written again.
  static void Write(MessagePackWriter& w, const std::vector<E>& list) {
    w.WriteArrayHeader(list.size());
    if (list.empty()) return;
    MessagePackWriter::Level level(w);
    for (const E& element : list) SaveCodec<E>::Write(w, element);
  }
  static std::vector<E> Read(MessagePackReader& r) {
    std::vector<E> list;
    ReadInto(r, list);
    return list;
  }
  static void ReadInto(MessagePackReader& r, std::vector<E>& list) {
    if (r.TryReadNil()) list.clear();
    else ReadArrayInto(r, list);
  }
  // The array itself, once the caller has ruled out nil; what the list held before is dropped.
  static void ReadArrayInto(MessagePackReader& r, std::vector<E>& list) {
    const uint32_t count = r.ReadArrayHeader();
    list.clear();
    if (count == 0) return;
    MessagePackReader::Level level(r);
    list.reserve(r.TakeReservation(count));
    [[maybe_unused]] std::string repaired;
    [[maybe_unused]] std::optional<RecordBlock::Filling> room;
    if constexpr (InRoom()) room.emplace(count);
    for (uint32_t i = 0; i < count; ++i) {
      if constexpr (kIsRecordReference<E>) {
        E element = ReadElement(r, room);
        if (element != nullptr) list.push_back(std::move(element));
      } else if constexpr (std::is_same_v<E, std::string>) {
        // Made from the file's bytes where it stands (a long log is most of a save's texts).
        std::string_view text;
        if (!r.ReadText(text, repaired)) {
          list.emplace_back();
        } else if (!repaired.empty()) {
          list.push_back(std::move(repaired));
          repaired.clear();
        } else {
          list.emplace_back(text);
        }
      } else {
        ReadSaveValue(r, list.emplace_back());
      }
    }
  }

private:
  static constexpr bool InRoom() {
    if constexpr (kIsRecordReference<E>) return kSaveListsShareRoom<typename E::element_type>;
    else return false;
  }
  static E ReadElement(MessagePackReader& r, const std::optional<RecordBlock::Filling>& room) {
    if constexpr (InRoom()) {
      // Found once, not for every element.
      static const auto& table = SaveTable(SaveTag<typename E::element_type>{});
      return table.ReadShared(r, room->Block());
    } else {
      return SaveCodec<E>::Read(r);
    }
  }
};

// A list that may be missing: nil for none, distinct from the empty list.
template <class E>
struct SaveCodec<std::optional<std::vector<E>>> {
  static void Write(MessagePackWriter& w, const std::optional<std::vector<E>>& list) {
    if (list) SaveCodec<std::vector<E>>::Write(w, *list);
    else w.WriteNil();
  }
  static std::optional<std::vector<E>> Read(MessagePackReader& r) {
    std::optional<std::vector<E>> list;
    ReadInto(r, list);
    return list;
  }
  static void ReadInto(MessagePackReader& r, std::optional<std::vector<E>>& list) {
    if (r.TryReadNil()) {
      list.reset();
      return;
    }
    if (!list) list.emplace();
    SaveCodec<std::vector<E>>::ReadArrayInto(r, *list);
  }
};

// Whether a record type is held by many holders at once, so that its bytes are written once per
// save and copied for the others (MessagePackWriter::CopyRepeat), and a repeat of them in a file is
// read as a deep copy of the first (MessagePackReader::TakeRepeat). Declared true beside the
// type's table; every user of the table sees it there.
template <class T>
inline constexpr bool kSaveCopiesRepeats = false;

// A reference to a record or to a union of records: nil for none, else the record's map or the
// union's [key, map].
template <class T>
  requires HasSaveTable<T>
struct SaveCodec<std::shared_ptr<T>> {
  static void Write(MessagePackWriter& w, const std::shared_ptr<T>& v) {
    if constexpr (kSaveCopiesRepeats<T>) {
      if (v) {
        if (w.CopyRepeat(v.get())) return;
        const auto repeat = w.BeginRepeat(v.get());
        SaveTable(SaveTag<T>{}).WriteMap(w, *v);
        w.EndRepeat(repeat);
        return;
      }
    }
    SaveTable(SaveTag<T>{}).WriteShared(w, v.get());
  }
  static std::shared_ptr<T> Read(MessagePackReader& r) {
    if constexpr (kSaveCopiesRepeats<T>) return SaveTable(SaveTag<T>{}).ReadSharedRepeatable(r);
    else return SaveTable(SaveTag<T>{}).ReadShared(r);
  }
};

// A list of texts whose copies share it: read and bounded as a list of std::string is, then
// shared by every copy made of the record that holds it.
template <>
inline constexpr bool kSaveHoldsTexts<SharedTextList> = true;

template <>
struct SaveCodec<SharedTextList> {
  using List = std::vector<std::string>;
  static void Write(MessagePackWriter& w, const SharedTextList& v) { SaveCodec<List>::Write(w, v.Vector()); }
  static void ReadInto(MessagePackReader& r, SharedTextList& v, const SaveValueRule& rule) {
    List list;
    SaveCodec<List>::ReadInto(r, list);
    rule.Apply(list);
    v = std::move(list);
  }
  static void ReadInto(MessagePackReader& r, SharedTextList& v) { ReadInto(r, v, SaveValueRule::None()); }
};

// A record held by value (the loan terms): always its map; nil fails.
template <class T>
  requires(std::is_class_v<T> && HasSaveTable<T>)
struct SaveCodec<T> {
  static void Write(MessagePackWriter& w, const T& v) { SaveTable(SaveTag<T>{}).WriteMap(w, v); }
  static T Read(MessagePackReader& r) { return SaveTable(SaveTag<T>{}).ReadValue(r); }
};

}  // namespace kestrum
