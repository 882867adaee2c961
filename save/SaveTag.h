// The tag through which the save file finds the table of a record or union type.
#pragma once

namespace kestrum {

// A type is saved by declaring, in the type's own namespace (the global one for the game's
// records), a function found by argument-dependent lookup:
//   const kestrum::RecordTable<T>& SaveTable(kestrum::SaveTag<T>);   // a record
//   const kestrum::UnionTable<T>& SaveTable(kestrum::SaveTag<T>);    // an abstract base saved as a union
template <class T>
struct SaveTag {};

template <class T>
concept HasSaveTable = requires { SaveTable(SaveTag<T>{}); };

}  // namespace kestrum
