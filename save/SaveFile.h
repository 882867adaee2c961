// The life save file "gamedatainfo" in the data folder: one MessagePack value, the root record or
// nil. Encoded whole in memory, then written atomically; read once, any failure meaning no life.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/services/DataFolder.h"
#include "save/MessagePackReader.h"
#include "save/MessagePackWriter.h"
#include "save/SaveCodec.h"

namespace kestrum {

inline constexpr const char* kSaveFileName = "gamedatainfo";

// The root's map, or the single byte C0 when there is none. Throws SaveFormatError when the
// records cannot be encoded (a reference cycle).
template <class Root>
std::string EncodeSave(const std::shared_ptr<Root>& root) {
  MessagePackWriter writer;
  SaveCodec<std::shared_ptr<Root>>::Write(writer, root);
  return writer.TakeBytes();
}

// The first value of bytes as the root; what follows it is ignored. Nil gives null. Throws on
// damaged data; no partly read record escapes.
template <class Root>
std::shared_ptr<Root> DecodeSave(std::string_view bytes) {
  MessagePackReader reader(bytes);
  return SaveCodec<std::shared_ptr<Root>>::Read(reader);
}

// Encoding happens before the file is touched and the write replaces the file atomically, so on
// any error (passed on to the caller) the previous file stays as it was.
template <class Root>
void WriteSaveFile(DataFolder& folder, const std::shared_ptr<Root>& root) {
  folder.WriteFileAtomically(kSaveFileName, EncodeSave(root));
}

// The saved root, or null when there is none: no file, a file shorter than two bytes, nil, or any
// failure at all while reading (out of memory included). The file is left as it is.
template <class Root>
std::shared_ptr<Root> ReadSaveFile(const DataFolder& folder) noexcept {
  try {
    const std::optional<std::string> bytes = folder.ReadFile(kSaveFileName);
    if (!bytes || bytes->size() < 2) return nullptr;
    return DecodeSave<Root>(*bytes);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace kestrum
