// The save reader's fuzz check: decode, and when that succeeds, encoding must reach a fixed point.
#include "tests/fuzz/SaveReaderFuzz.h"

#include "save/SaveFile.h"
#include "save/SaveFormatError.h"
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

}  // namespace kestrum
