// The table of one saved record type: its keys in file order, each bound to a member, from which
// the record's map is written and read. One table per record type, one line per key:
//
//   const kestrum::RecordTable<PalimorSimHouse>& SaveTable(kestrum::SaveTag<PalimorSimHouse>) {
//     using T = PalimorSimHouse;
//     static const kestrum::RecordTable<T> table{
//         {"Age", &T::Age},
//         {"YearsOwnedByHero", &T::YearsOwnedByHero},
//         ...
//     };
//     return table;
//   }
//
// A base type's members can be listed once in a table of the base and spliced into each derived
// table where they stand (`PersonBaseProperties(),` as an item). Reading fills a staging slot per
// key, then makes the record with its parameterless constructor and sets every member from its
// slot in table order; a key absent from the file leaves its slot value-initialised (0, false,
// null, empty), and that value replaces whatever the constructor set. A type declared
// kSaveReadsInPlace (its constructor does nothing visible) is made first instead and read straight
// into its members, each member whose key is absent then set to that same value-initialised state.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "save/RecordBlock.h"
#include "save/SaveCodec.h"
#include "save/SaveFormatError.h"
#include "save/SaveValueRule.h"

namespace kestrum {

// Whether a record type's parameterless constructor does nothing anyone could see (no random draw,
// no registration), so that reading may make the record first and set each member as its value
// comes, with no staging. Whether nested records are made before or after their owner is then
// beyond notice. Declared true beside the type's table.
template <class T>
inline constexpr bool kSaveReadsInPlace = false;

// Whether a member holds records, directly or in a list.
template <class M>
inline constexpr bool kSaveHoldsRecords = kIsRecordReference<M>;
template <class E>
inline constexpr bool kSaveHoldsRecords<std::vector<E>> = kIsRecordReference<E>;
template <class E>
inline constexpr bool kSaveHoldsRecords<std::optional<std::vector<E>>> = kIsRecordReference<E>;

// A deep copy of a member: each record it holds copied by its table (RecordTable::CloneShared),
// so that the copy shares no record with the original and takes no hold on the original's.
template <class M>
M SaveDeepCopy(const M& value) {
  return value;
}
template <class R>
  requires HasSaveTable<R>
std::shared_ptr<R> SaveDeepCopy(const std::shared_ptr<R>& record) {
  return record ? SaveTable(SaveTag<R>{}).CloneShared(*record) : nullptr;
}
template <class E>
std::vector<E> SaveDeepCopy(const std::vector<E>& list) {
  if constexpr (kIsRecordReference<E>) {
    std::vector<E> copy;
    copy.reserve(list.size());
    using R = typename E::element_type;
    if constexpr (kSaveListsShareRoom<R>) {
      const RecordBlock::Filling room(list.size());
      const auto& table = SaveTable(SaveTag<R>{});
      for (const E& element : list) copy.push_back(element ? table.CloneShared(*element, room.Block()) : nullptr);
    } else {
      for (const E& element : list) copy.push_back(SaveDeepCopy(element));
    }
    return copy;
  } else {
    return list;
  }
}
template <class E>
std::optional<std::vector<E>> SaveDeepCopy(const std::optional<std::vector<E>>& list) {
  if (!list) return std::nullopt;
  return SaveDeepCopy(*list);
}

// Reads a member's value and holds it to the member's rule. A codec that takes the rule holds each
// value to it as it reads (the log's lines, each cut before it is stored).
template <class M>
void ReadSaveValue(MessagePackReader& r, M& value, const SaveValueRule& rule) {
  if constexpr (requires { SaveCodec<M>::ReadInto(r, value, rule); }) {
    SaveCodec<M>::ReadInto(r, value, rule);
  } else {
    ReadSaveValue(r, value);
    rule.Apply(value);
  }
}

template <class T>
class RecordTable {
  // What a table needs of one member, with the member's type erased.
  struct FieldOps {
    virtual ~FieldOps() = default;
    virtual size_t SlotSize() const = 0;
    virtual size_t SlotAlign() const = 0;
    virtual void Construct(void* slot) const = 0;  // value-initialised: 0, false, null
    virtual void Destroy(void* slot) const = 0;
    virtual void Write(MessagePackWriter& w, const T& record) const = 0;
    virtual void Read(MessagePackReader& r, void* slot) const = 0;
    virtual void Assign(T& record, void* slot) const = 0;
    // Reading in place: straight into the record's member, and the value-initialised member
    // for a key the map lacked.
    virtual void ReadMember(MessagePackReader& r, T& record) const = 0;
    virtual void ResetMember(T& record) const = 0;
    virtual void Deepen(T& record) const = 0;
    virtual void CopyDeep(T& to, const T& from) const = 0;
  };

  template <class M>
  struct MemberOps final : FieldOps {
    MemberOps(M T::*m, SaveValueRule r) : member(m), rule(std::move(r)) {}
    size_t SlotSize() const override { return sizeof(M); }
    size_t SlotAlign() const override { return alignof(M); }
    void Construct(void* slot) const override { ::new (slot) M(); }
    void Destroy(void* slot) const override { static_cast<M*>(slot)->~M(); }
    void Write(MessagePackWriter& w, const T& record) const override {
      SaveCodec<M>::Write(w, record.*member);
    }
    // A key that comes twice is read twice; the second value replaces the first.
    void Read(MessagePackReader& r, void* slot) const override { ReadSaveValue(r, *static_cast<M*>(slot), rule); }
    void Assign(T& record, void* slot) const override { record.*member = std::move(*static_cast<M*>(slot)); }
    void ReadMember(MessagePackReader& r, T& record) const override { ReadSaveValue(r, record.*member, rule); }
    void ResetMember(T& record) const override { record.*member = M(); }
    void Deepen(T& record) const override {
      if constexpr (kSaveHoldsRecords<M>) record.*member = SaveDeepCopy(record.*member);
    }
    void CopyDeep(T& to, const T& from) const override {
      if constexpr (kSaveHoldsRecords<M>) to.*member = SaveDeepCopy(from.*member);
      else to.*member = from.*member;
    }

    M T::*member;
    SaveValueRule rule;
  };

  // A member of a base type, through the base's own table entry.
  template <class B>
  struct BaseOps final : FieldOps {
    explicit BaseOps(std::shared_ptr<const typename RecordTable<B>::FieldOps> ops) : base(std::move(ops)) {}
    size_t SlotSize() const override { return base->SlotSize(); }
    size_t SlotAlign() const override { return base->SlotAlign(); }
    void Construct(void* slot) const override { base->Construct(slot); }
    void Destroy(void* slot) const override { base->Destroy(slot); }
    void Write(MessagePackWriter& w, const T& record) const override {
      base->Write(w, static_cast<const B&>(record));
    }
    void Read(MessagePackReader& r, void* slot) const override { base->Read(r, slot); }
    void Assign(T& record, void* slot) const override { base->Assign(static_cast<B&>(record), slot); }
    void ReadMember(MessagePackReader& r, T& record) const override { base->ReadMember(r, static_cast<B&>(record)); }
    void ResetMember(T& record) const override { base->ResetMember(static_cast<B&>(record)); }
    void Deepen(T& record) const override { base->Deepen(static_cast<B&>(record)); }
    void CopyDeep(T& to, const T& from) const override {
      base->CopyDeep(static_cast<B&>(to), static_cast<const B&>(from));
    }

    std::shared_ptr<const typename RecordTable<B>::FieldOps> base;
  };

  struct Field {
    Field(std::string k, std::shared_ptr<const FieldOps> o) : key(std::move(k)), ops(std::move(o)) {
      keyBytes = MessagePackStringBytes(key);
      keySize = keyBytes.size();
      std::memcpy(&keyHead, key.data(), key.size() < 8 ? key.size() : 8);
      // Room for the writer's fixed-size copy.
      if (keyBytes.size() < MessagePackWriter::kPaddedBytes) keyBytes.resize(MessagePackWriter::kPaddedBytes);
    }
    std::string key;
    std::string keyBytes;  // the key as a str value, header included, prepared once; zero-padded
    size_t keySize = 0;    // of the str value in keyBytes
    uint64_t keyHead = 0;  // the key's first eight bytes (the rest zero), as the reader gives them
    std::shared_ptr<const FieldOps> ops;
    size_t offset = 0;  // of the field's slot in the staging buffer
  };

  template <class>
  friend class RecordTable;

public:
  // One table line: a key, the member it saves (a member of T or of one of its bases) and what a
  // value read into it may be (by default what its type calls for, see SaveValueRule.h); or a
  // whole table of a base type spliced in at this place.
  class Item {
  public:
    template <class C, class M>
    Item(std::string_view key, M C::*member, const SaveValueRule& rule = DefaultSaveValueRule<M>()) {
      static_assert(std::is_base_of_v<C, T>, "the member belongs to neither the record nor a base of it");
      static_assert(!std::is_function_v<M>, "a table line names a data member, not a function");
      if (rule.GetKind() != SaveValueRule::Kind::None && rule.GetKind() != SaveValueRule::KindFor<M>())
        throw std::logic_error("the key " + std::string(key) + " has a rule for another kind of value");
      M T::*own = member;
      m_fields.emplace_back(std::string(key), std::make_shared<const MemberOps<M>>(own, rule));
    }

    template <class B>
      requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    Item(const RecordTable<B>& baseTable) {
      for (const auto& field : baseTable.m_fields) {
        m_fields.emplace_back(field.key, std::make_shared<const BaseOps<B>>(field.ops));
      }
    }

  private:
    friend class RecordTable;
    std::vector<Field> m_fields;
  };

  RecordTable(std::initializer_list<Item> items) {
    for (const Item& item : items) {
      for (const Field& field : item.m_fields) m_fields.push_back(field);
    }
    for (size_t i = 0; i < m_fields.size(); ++i) {
      Field& field = m_fields[i];
      if (field.key.empty()) throw std::logic_error("a saved record has an empty key");
      if (Find({field.key, field.keyHead}, m_fields.size()) != nullptr)
        throw std::logic_error("the key " + field.key + " is listed twice");
      const size_t align = field.ops->SlotAlign();
      m_slotBytes = (m_slotBytes + align - 1) / align * align;
      field.offset = m_slotBytes;
      m_slotBytes += field.ops->SlotSize();
      if (align > m_slotAlign) m_slotAlign = align;
      if (m_byLength.size() <= field.key.size()) m_byLength.resize(field.key.size() + 1);
      m_byLength[field.key.size()].push_back(i);
    }
  }

  RecordTable(const RecordTable&) = delete;
  RecordTable& operator=(const RecordTable&) = delete;

  size_t size() const { return m_fields.size(); }
  const std::string& KeyAt(size_t index) const { return m_fields.at(index).key; }

  // The record's map: every key every time, in table order.
  void WriteMap(MessagePackWriter& w, const T& record) const {
    MessagePackWriter::Level level(w);
    w.WriteMapHeader(m_fields.size());
    for (const Field& field : m_fields) {
      w.WritePadded(field.keyBytes.data(), field.keySize);
      field.ops->Write(w, record);
    }
  }

  void WriteShared(MessagePackWriter& w, const T* record) const {
    if (record) WriteMap(w, *record);
    else w.WriteNil();
  }

  // Nil is no record. The whole map is read before the record is made, so nested records exist
  // before their owner and the constructor's side effects happen after the map was read.
  std::shared_ptr<T> ReadShared(MessagePackReader& r, RecordBlock* block = nullptr) const {
    if (r.TryReadNil()) return nullptr;
    MessagePackReader::Level level(r);
    if constexpr (kSaveReadsInPlace<T>) {
      if (m_fields.size() <= kMaxInPlaceFields) {
        auto record = MakeFresh(block);
        ReadEntriesInPlace(r, *record);
        return record;
      }
    }
    Staging staging(*this);
    ReadEntries(r, staging);
    auto record = std::make_shared<T>();
    AssignAll(*record, staging);
    return record;
  }

  // A record that may be a repeat of one read before (MessagePackReader::TakeRepeat), for the types
  // held by many holders at once: a repeat is a deep copy of that earlier one.
  std::shared_ptr<T> ReadSharedRepeatable(MessagePackReader& r) const {
    if (r.TryReadNil()) return nullptr;
    if (const void* earlier = r.TakeRepeat(this)) return CloneShared(*static_cast<const T*>(earlier));
    const auto repeat = r.BeginRepeat();
    std::shared_ptr<T> record = ReadShared(r);
    r.EndRepeat(repeat, this, record);
    return record;
  }

  // A copy of the record that shares nothing with it: every record it holds is copied too. Only for
  // records as reading makes them, whose members not saved are what the constructor set.
  std::shared_ptr<T> CloneShared(const T& record, RecordBlock* block = nullptr) const {
    if constexpr (kSaveReadsInPlace<T>) {
      // Made as reading makes it, then each saved member copied: the original, whose other members
      // are what the constructor set, is only read (its records' reference counts stay as they are).
      auto copy = MakeFresh(block);
      for (const Field& field : m_fields) field.ops->CopyDeep(*copy, record);
      return copy;
    } else {
      auto copy = std::make_shared<T>(record);
      for (const Field& field : m_fields) field.ops->Deepen(*copy);
      return copy;
    }
  }

  // A record held by value; it has no "none", so nil fails.
  T ReadValue(MessagePackReader& r) const {
    if (r.TryReadNil()) throw SaveFormatError("typecode is null, struct not supported");
    MessagePackReader::Level level(r);
    Staging staging(*this);
    ReadEntries(r, staging);
    T record{};
    AssignAll(record, staging);
    return record;
  }

private:
  // A record read in place as its constructor makes it, in a list's room when it has one
  // (kSaveListsShareRoom); the records of other types are made alone.
  static std::shared_ptr<T> MakeFresh([[maybe_unused]] RecordBlock* block) {
    if constexpr (kSaveListsShareRoom<T>) {
      static_assert(kSaveReadsInPlace<T> && !kSaveCopiesRepeats<T>, "only a record read in place, without repeats, shares a list's room");
      if (block) return std::allocate_shared<T>(RecordBlock::Allocator<T>(block));
    }
    return std::make_shared<T>();
  }

  // One value-initialised slot per field, in one block: on the stack for the usual record, whose
  // slots fit (one heap block per record read was a fifth of a load), else on the heap.
  class Staging {
  public:
    static constexpr size_t kLocalBytes = 1024;

    explicit Staging(const RecordTable& table) : m_table(table) {
      if (table.m_slotBytes == 0) return;
      if (table.m_slotBytes <= kLocalBytes && table.m_slotAlign <= alignof(std::max_align_t))
        m_block = m_local;
      else
        m_block = static_cast<std::byte*>(::operator new(table.m_slotBytes, std::align_val_t(table.m_slotAlign)));
      try {
        for (; m_constructed < table.m_fields.size(); ++m_constructed) {
          table.m_fields[m_constructed].ops->Construct(Slot(table.m_fields[m_constructed]));
        }
      } catch (...) {
        Release();
        throw;
      }
    }
    ~Staging() { Release(); }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    void* Slot(const Field& field) { return m_block + field.offset; }

  private:
    void Release() {
      while (m_constructed > 0) {
        --m_constructed;
        m_table.m_fields[m_constructed].ops->Destroy(Slot(m_table.m_fields[m_constructed]));
      }
      if (m_block && m_block != m_local) ::operator delete(m_block, std::align_val_t(m_table.m_slotAlign));
      m_block = nullptr;
    }

    const RecordTable& m_table;
    alignas(std::max_align_t) std::byte m_local[kLocalBytes];
    std::byte* m_block = nullptr;
    size_t m_constructed = 0;
  };

  // Each entry of the map whose key is the table's, given to `read` with its field; the values of
  // other keys are skipped.
  template <class Read>
  void ForEachEntry(MessagePackReader& r, Read&& read) const {
    const uint32_t count = r.ReadMapHeader();
    size_t next = 0;  // files written by us list the keys in table order: try that one first
    for (uint32_t i = 0; i < count; ++i) {
      // The key as we write it is recognised by its bytes alone; any other form of it is read.
      const Field* field = next < m_fields.size() && r.TryTakeExactly(m_fields[next].keyBytes.data(), m_fields[next].keySize)
                               ? &m_fields[next]
                               : Find(r.ReadMapKey(), next);
      if (field == nullptr) {
        r.Skip();
        continue;
      }
      const size_t index = static_cast<size_t>(field - m_fields.data());
      read(*field, index);
      next = index + 1;
    }
  }

  void ReadEntries(MessagePackReader& r, Staging& staging) const {
    ForEachEntry(r, [&](const Field& field, size_t) { field.ops->Read(r, staging.Slot(field)); });
  }

  static constexpr size_t kMaxInPlaceFields = 128;

  // The map's values straight into the record's members; then every member whose key did not
  // come is set as a staging slot would have left it.
  void ReadEntriesInPlace(MessagePackReader& r, T& record) const {
    uint64_t seen[kMaxInPlaceFields / 64] = {};
    size_t seenCount = 0;
    ForEachEntry(r, [&](const Field& field, size_t index) {
      field.ops->ReadMember(r, record);
      uint64_t& word = seen[index / 64];
      const uint64_t bit = uint64_t{1} << (index % 64);
      if ((word & bit) == 0) {
        word |= bit;
        ++seenCount;
      }
    });
    if (seenCount == m_fields.size()) return;
    for (size_t index = 0; index < m_fields.size(); ++index)
      if ((seen[index / 64] & (uint64_t{1} << (index % 64))) == 0) m_fields[index].ops->ResetMember(record);
  }

  void AssignAll(T& record, Staging& staging) const {
    for (const Field& field : m_fields) field.ops->Assign(record, staging.Slot(field));
  }

  // Byte-for-byte comparison: no case folding, trimming or normalising. By length, then the first
  // eight bytes as one number, then the rest eight at a time (the last eight overlapping).
  static bool Matches(const Field& field, const MessagePackReader::Key& key) {
    const size_t n = key.bytes.size();
    if (field.key.size() != n || field.keyHead != key.head) return false;
    for (size_t at = 8; at < n; at += 8) {
      const size_t from = at + 8 <= n ? at : n - 8;
      uint64_t a, b;
      std::memcpy(&a, field.key.data() + from, 8);
      std::memcpy(&b, key.bytes.data() + from, 8);
      if (a != b) return false;
    }
    return true;
  }

  const Field* Find(const MessagePackReader::Key& key, size_t hint) const {
    if (hint < m_fields.size() && Matches(m_fields[hint], key)) return &m_fields[hint];
    if (key.bytes.size() >= m_byLength.size()) return nullptr;
    for (size_t index : m_byLength[key.bytes.size()]) {
      if (Matches(m_fields[index], key)) return &m_fields[index];
    }
    return nullptr;
  }

  std::vector<Field> m_fields;
  std::vector<std::vector<size_t>> m_byLength;  // field indexes by key length
  size_t m_slotBytes = 0;
  size_t m_slotAlign = alignof(std::max_align_t);
};

}  // namespace kestrum
