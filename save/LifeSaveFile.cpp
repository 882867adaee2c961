// Encoding and decoding the life, with what a start needs of a decoded life, and the save file.
#include "save/LifeSaveFile.h"

#include <atomic>
#include <optional>
#include <stdexcept>

#include "engine/PalimorLife.h"
#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimWorld.h"
#include "platform/services/DamagedCopies.h"
#include "platform/services/DataFolder.h"
#include "platform/services/PlatformLog.h"
#include "save/LifeRecords.h"
#include "save/MessagePackWriter.h"
#include "save/SaveFile.h"
#include "shell/GameManager.h"

namespace {

std::atomic<size_t> g_lastEncodedSize{0};

// A file that begins with nil holds no life; it is what a save without one writes.
constexpr unsigned char kNilByte = 0xC0;

// What the controller held before a read, put back when the read gives no life.
class ControllerHeroAndPast {
 public:
  ControllerHeroAndPast() {
    if (GameManager::Inst == nullptr) return;
    m_hero = GameManager::Inst->_hero_;
    m_past = GameManager::Inst->_past_;
  }

  void Restore() const {
    if (GameManager::Inst == nullptr) return;
    GameManager::Inst->_hero_ = m_hero;
    GameManager::Inst->_past_ = m_past;
  }

 private:
  std::shared_ptr<PalimorSimHero> m_hero;
  std::shared_ptr<PalimorSimPast> m_past;
};

}  // namespace

std::string LifeSaveFile::Encode(const std::shared_ptr<PalimorLife>& life) {
  kestrum::MessagePackWriter writer;
  // Growing the buffer step by step costs more than the encoding itself on a long life; a life only
  // grows, so the last save's size is a close guess for the next one.
  const size_t last = g_lastEncodedSize.load(std::memory_order_relaxed);
  writer.Reserve(last + last / 8 + 4096);
  kestrum::SaveCodec<std::shared_ptr<PalimorLife>>::Write(writer, life);
  g_lastEncodedSize.store(writer.Bytes().size(), std::memory_order_relaxed);
  return writer.TakeBytes();
}

std::shared_ptr<PalimorLife> LifeSaveFile::Decode(std::string_view bytes) {
  const ControllerHeroAndPast before;
  std::shared_ptr<PalimorLife> life;
  try {
    life = kestrum::DecodeSave<PalimorLife>(bytes);
  } catch (...) {
    before.Restore();
    throw;
  }
  if (life == nullptr) return nullptr;
  if (life->Hero == nullptr) {
    // Every start shows the hero: without one there is no life to show.
    before.Restore();
    return nullptr;
  }
  // The start replays the log and refreshes the screen through these two.
  if (life->LifeLog == nullptr) life->LifeLog = std::make_shared<PalimorLifeLog>();
  if (life->LifeInterface == nullptr) life->LifeInterface = std::make_shared<PalimorLifeInterface>();
  // The year step walks these three without asking; a file written elsewhere may lack them. A fresh
  // past becomes the controller's, as a past read from the file would.
  if (life->Past == nullptr) life->Past = PalimorSimPast::Make();
  if (life->World == nullptr) life->World = std::make_shared<PalimorSimWorld>();
  if (life->Finances == nullptr) life->Finances = std::make_shared<PalimorSimFinances>();
  return life;
}

void LifeSaveFile::Write(kestrum::DataFolder& folder, const std::shared_ptr<PalimorLife>& life) {
  folder.WriteFileAtomically(kestrum::kSaveFileName, Encode(life));
}

std::shared_ptr<PalimorLife> LifeSaveFile::Read(const kestrum::DataFolder& folder) noexcept {
  return Load(folder).life;
}

LifeSaveFile::Found LifeSaveFile::Load(const kestrum::DataFolder& folder) noexcept {
  Found found;
  std::optional<std::string> bytes;
  try {
    bytes = folder.ReadFile(kestrum::kSaveFileName);
    if (!bytes) {
      // Too large or unreadable: there may be a life in it all the same.
      found.damaged = folder.Exists(kestrum::kSaveFileName);
      return found;
    }
    if (bytes->size() < 2 || static_cast<unsigned char>((*bytes)[0]) == kNilByte) return found;
    found.life = Decode(*bytes);
  } catch (...) {
    found.life = nullptr;
  }
  found.damaged = found.life == nullptr;
  return found;
}

void LifeSaveFile::KeepDamagedFileAside(kestrum::DataFolder& folder) {
  if (!folder.Exists(kestrum::kSaveFileName)) return;
  const std::optional<std::string> aside = kestrum::DamagedCopies::KeepAside(folder, kestrum::kSaveFileName);
  if (!aside) throw std::runtime_error("the damaged save file cannot be kept aside; it is not replaced");
  kestrum::PlatformLog::Info("the damaged save file was kept as " + *aside);
}
