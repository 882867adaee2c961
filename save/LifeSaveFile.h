// The current life in the save file "gamedatainfo": encoding and decoding a life, and writing and
// reading the file through the app's data folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class PalimorLife;

namespace kestrum {
class DataFolder;
}

class LifeSaveFile {
 public:
  // The life's map, or the single byte C0 without a life. Throws SaveFormatError when the records
  // cannot be encoded.
  static std::string Encode(const std::shared_ptr<PalimorLife>& life);

  // The life the bytes begin with; what follows it is ignored. Null for nil and for a life without
  // a hero, which no start could show. A missing life log, screen-refresh object, past, world
  // or money record is made fresh (the past then becomes the controller's).
  // Throws SaveFormatError on damaged data. While reading, the hero and the past become the
  // controller's as they are made; whenever no life comes back, the controller's hero and past are
  // put back to what they were before.
  static std::shared_ptr<PalimorLife> Decode(std::string_view bytes);

  // Encodes first, then replaces the file atomically: on any error (passed on) the previous file
  // stays as it was.
  static void Write(kestrum::DataFolder& folder, const std::shared_ptr<PalimorLife>& life);

  // The saved life, or null: no file, fewer than two bytes, nil, no hero, or any failure at all
  // while reading. The file is left as it is.
  static std::shared_ptr<PalimorLife> Read(const kestrum::DataFolder& folder) noexcept;

  // What a start finds in the save file: the life, or null as Read gives it; and whether the file is
  // damaged, that is there but neither a life nor one of the forms that hold none (fewer than two
  // bytes, nil). A damaged file may hold a life someone can still recover by hand, so it must be
  // kept aside before a save replaces it.
  struct Found {
    std::shared_ptr<PalimorLife> life;
    bool damaged = false;
  };
  static Found Load(const kestrum::DataFolder& folder) noexcept;

  // Renames the file to its next damaged copy, keeping only the newest few copies. Nothing to do
  // when the file is gone; throws std::runtime_error when it is there and cannot be moved.
  static void KeepDamagedFileAside(kestrum::DataFolder& folder);
};
