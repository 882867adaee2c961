// The preference file and the configuration answer, read from hostile bytes.
#include "tests/fuzz/SettingsReaderFuzz.h"

#include "platform/services/FilePreferenceStore.h"
#include "platform/services/PlatformLog.h"
#include "platform/testing/FakeDataFolder.h"
#include "shell/SemaphoreInit.h"

namespace kestrum {
namespace {

constexpr const char* kFile = FilePreferenceStore::kDefaultFileName;
// A value of our own, so that every store has something to save.
constexpr const char* kProbeKey = "FuzzProbe";

std::string Saved(const FakeDataFolder& folder) {
  const auto it = folder.Files().find(kFile);
  return it == folder.Files().end() ? std::string() : it->second;
}

// The saved file, read back by a new store and saved again, must come out as it went in.
std::string CheckSavedFileReadsBack(FakeDataFolder& folder) {
  const std::string saved = Saved(folder);
  const size_t files = folder.Files().size();
  FilePreferenceStore again(folder);
  if (folder.Files().size() != files || Saved(folder) != saved) return "the store refused the file it saved";
  again.SetInt(kProbeKey, again.GetInt(kProbeKey));
  if (!again.Save()) return "the store could not save again";
  if (Saved(folder) != saved) return "saving what was read back changed the file";
  return "";
}

std::string CheckPreferenceFile(std::string_view bytes) {
  FakeDataFolder folder;
  folder.WriteFileAtomically(kFile, std::string(bytes));
  FilePreferenceStore store(folder);
  const bool refused = !folder.Exists(kFile);
  if (refused) {
    bool kept = false;
    for (const auto& [name, kept_bytes] : folder.Files()) kept = kept || kept_bytes == bytes;
    if (!kept) return "a refused preference file was not kept aside as it was";
  }
  store.SetInt(kProbeKey, 1);
  if (!store.Save()) return "the store could not save";
  return CheckSavedFileReadsBack(folder);
}

std::string CheckConfigurationAnswer(std::string_view bytes) {
  FakeDataFolder folder;
  FilePreferenceStore store(folder);
  store.SetInt(kProbeKey, 1);
  if (!SemaphoreInit::StoreAnswer(std::string(bytes), store)) return "";
  if (!store.Save()) return "the store could not save";
  FilePreferenceStore again(folder);
  for (const char* key : {SemaphoreInit::kMisc1Key, SemaphoreInit::kGdprKey})
    if (again.GetString(key) != store.GetString(key) || again.HasKey(key) != store.HasKey(key))
      return std::string("the answer's ") + key + " did not come back from the saved file";
  return CheckSavedFileReadsBack(folder);
}

}  // namespace

std::string CheckSettingsReaderOn(std::string_view bytes) {
  PlatformLog::SetQuiet(true);
  std::string problem = CheckPreferenceFile(bytes);
  if (problem.empty()) problem = CheckConfigurationAnswer(bytes);
  // Refused files are logged; the log of one input is no business of the next.
  PlatformLog::ResetErrorCount();
  return problem;
}

}  // namespace kestrum
