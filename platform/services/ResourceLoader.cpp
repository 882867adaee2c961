// Asset lookup on disk. Names are single path components, so an asset name can never leave its folder.
#include "platform/services/ResourceLoader.h"


#include <filesystem>
#include <fstream>

#include "kestrum/BuildConfig.h"
#include "platform/services/DataFolder.h"

namespace kestrum {
namespace {

// Hundreds of times the largest asset shipped: a file past it is no asset of ours, and reading it
// whole could exhaust memory.
constexpr uintmax_t kMaxAssetBytes = uintmax_t{64} << 20;

}  // namespace

FolderResourceLoader::FolderResourceLoader(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

std::optional<std::string> FolderResourceLoader::LoadTextAsset(const std::string& name) const {
  if (!IsSafeFileName(name)) return std::nullopt;
  for (const std::string& folder : m_folders) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxAssetBytes) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    // Never more than the size seen, should the file grow meanwhile.
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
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
