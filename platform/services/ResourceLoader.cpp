// Asset lookup on disk. Names are single path components, so an asset name can never leave its folder.
#include "platform/services/ResourceLoader.h"


#include <filesystem>
#include <fstream>
#include <sstream>

#include "kestrum/BuildConfig.h"
#include "platform/services/DataFolder.h"

namespace kestrum {

FolderResourceLoader::FolderResourceLoader(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

std::optional<std::string> FolderResourceLoader::LoadTextAsset(const std::string& name) const {
  if (!IsSafeFileName(name)) return std::nullopt;
  for (const std::string& folder : m_folders) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

std::vector<std::string> FolderResourceLoader::DefaultFolders() {
  std::vector<std::string> folders;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) folders.push_back((self.parent_path() / "assets").string());
  folders.emplace_back(build::kAssetDir);
  return folders;
}

}  // namespace kestrum
