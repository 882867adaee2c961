// The save reader's fuzz checks, on the codec's test records and on the game's own life: decode, and
// when that succeeds, encoding must reach a fixed point.
#include "tests/fuzz/SaveReaderFuzz.h"

#include "engine/PalimorLife.h"
#include "save/LifeSaveFile.h"
#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
#include "shell/GameManager.h"
#include "tests/save/SaveTestRecords.h"

namespace kestrum {

std::string CheckSaveReaderOn(std::string_view bytes) {
  savetest::Effects() = savetest::SideEffects();  // the constructors' record would grow without end
  std::shared_ptr<savetest::Life> life;
  try {
    life = DecodeSave<savetest::Life>(bytes);
  } catch (const SaveFormatError&) {
    return {};  // damaged input is refused; that is fine
  }
  std::string once;
  try {
    once = EncodeSave(life);
  } catch (const SaveFormatError& e) {
    return std::string("a decoded life cannot be encoded: ") + e.what();
  }
  std::shared_ptr<savetest::Life> again;
  try {
    again = DecodeSave<savetest::Life>(once);
  } catch (const SaveFormatError& e) {
    return std::string("the encoded life does not decode: ") + e.what();
  }
  if (EncodeSave(again) != once) return "encoding a decoded life is not a fixed point";
  return {};
}

std::string CheckLifeSaveFileOn(std::string_view bytes) {
  // A bare controller, as at a start: a hero and a past read from the file become its own.
  static GameManager controller;
  GameManager* previous = GameManager::Inst;
  GameManager::Inst = &controller;
  struct Restore {
    GameManager* previous;
    ~Restore() {
      GameManager::Inst->_hero_ = nullptr;
      GameManager::Inst->_past_ = nullptr;
      GameManager::Inst = previous;
    }
  } restore{previous};

  std::shared_ptr<PalimorLife> life;
  try {
    life = LifeSaveFile::Decode(bytes);
  } catch (const SaveFormatError&) {
    return {};
  }
  if (!life) return {};
  std::string once;
  try {
    once = LifeSaveFile::Encode(life);
  } catch (const SaveFormatError& e) {
    return std::string("a decoded game life cannot be encoded: ") + e.what();
  }
  std::shared_ptr<PalimorLife> again;
  try {
    again = LifeSaveFile::Decode(once);
  } catch (const SaveFormatError& e) {
    return std::string("the encoded game life does not decode: ") + e.what();
  }
  if (!again) return "the encoded game life decodes as no life";
  if (LifeSaveFile::Encode(again) != once) return "encoding a decoded game life is not a fixed point";
  return {};
}

}  // namespace kestrum
