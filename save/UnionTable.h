// The table of an abstract base type saved as a union of its concrete kinds: nil for none, else
// the array [key, kind's map] with the key always in the 5-byte D2 form.
//
//   const kestrum::UnionTable<PalimorSimOccupation>& SaveTable(kestrum::SaveTag<PalimorSimOccupation>) {
//     using kestrum::SaveTag;
//     static const kestrum::UnionTable<PalimorSimOccupation> table{
//         "global::PalimorSimOccupation",
//         {{0, SaveTag<PalimorSimOccupationEmployee>{}},
//          {1, SaveTag<PalimorSimOccupationMilitary>{}}, ...}};
//     return table;
//   }
//
// Each kind needs its own RecordTable. The kind of a value is told by `value.Kind() == K::kKind`
// when the types offer that, by its dynamic type when the base is polymorphic, or by a function
// given as the third element of the kind's line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "save/RecordTable.h"
#include "save/SaveFormatError.h"

namespace kestrum {

template <class Base>
class UnionTable {
public:
  using IsKindFunction = bool (*)(const Base&);

  class Kind {
  public:
    template <class K>
    Kind(int32_t key, SaveTag<K>, IsKindFunction isKind = nullptr)
        : m_key(key),
          m_isKind(isKind ? isKind : DefaultIsKind<K>()),
          m_write(&WriteBody<K>),
          m_read(&ReadBody<K>),
          m_clone(&CloneBody<K>) {
      static_assert(std::is_base_of_v<Base, K>, "a union kind derives from the union's base");
    }

  private:
    friend class UnionTable;

    template <class K>
    static IsKindFunction DefaultIsKind() {
      if constexpr (requires(const Base& b) { b.Kind() == K::kKind; }) {
        return [](const Base& b) { return b.Kind() == K::kKind; };
      } else if constexpr (std::is_polymorphic_v<Base>) {
        return [](const Base& b) { return typeid(b) == typeid(K); };
      } else {
        return nullptr;  // checked by the table's constructor
      }
    }
    template <class K>
    static void WriteBody(MessagePackWriter& w, const Base& value) {
      SaveTable(SaveTag<K>{}).WriteMap(w, static_cast<const K&>(value));
    }
    template <class K>
    static std::shared_ptr<Base> ReadBody(MessagePackReader& r) {
      return SaveTable(SaveTag<K>{}).ReadShared(r);
    }

    template <class K>
    static std::shared_ptr<Base> CloneBody(const Base& value) {
      return SaveTable(SaveTag<K>{}).CloneShared(static_cast<const K&>(value));
    }

    int32_t m_key;
    IsKindFunction m_isKind;
    void (*m_write)(MessagePackWriter&, const Base&);
    std::shared_ptr<Base> (*m_read)(MessagePackReader&);
    std::shared_ptr<Base> (*m_clone)(const Base&);
  };

  // typeName is the name the malformed-union error gives.
  UnionTable(const std::string& typeName, std::initializer_list<Kind> kinds)
      : m_invalidMessage("Invalid Union data was detected. Type:" + typeName), m_kinds(kinds) {
    for (const Kind& kind : m_kinds) {
      if (kind.m_isKind == nullptr) throw std::logic_error(typeName + ": a kind needs a way to tell it");
    }
  }

  UnionTable(const UnionTable&) = delete;
  UnionTable& operator=(const UnionTable&) = delete;

  // A value of no listed kind is written as nil, like none.
  void WriteShared(MessagePackWriter& w, const Base* value) const {
    const Kind* kind = value ? KindOf(*value) : nullptr;
    if (kind == nullptr) {
      w.WriteNil();
      return;
    }
    MessagePackWriter::Level level(w);
    w.WriteArrayHeader(2);
    w.WriteInt32Fixed(kind->m_key);
    kind->m_write(w, *value);
  }

  // The key may come in any integer form. A key of no listed kind reads as none, its body skipped.
  std::shared_ptr<Base> ReadShared(MessagePackReader& r) const {
    if (r.TryReadNil()) return nullptr;
    if (r.ReadArrayHeaderUnbounded() != 2) throw SaveFormatError(m_invalidMessage);
    MessagePackReader::Level level(r);
    const int32_t key = r.ReadInt32();
    for (const Kind& kind : m_kinds) {
      if (kind.m_key == key) return kind.m_read(r);
    }
    r.Skip();
    return nullptr;
  }

  // A deep copy by the kind's table (see RecordTable::CloneShared); a value of no listed kind, which
  // no read makes, copies as none.
  std::shared_ptr<Base> CloneShared(const Base& value) const {
    const Kind* kind = KindOf(value);
    return kind ? kind->m_clone(value) : nullptr;
  }

private:
  const Kind* KindOf(const Base& value) const {
    for (const Kind& kind : m_kinds) {
      if (kind.m_isKind(value)) return &kind;
    }
    return nullptr;
  }

  std::string m_invalidMessage;
  std::vector<Kind> m_kinds;
};

}  // namespace kestrum
