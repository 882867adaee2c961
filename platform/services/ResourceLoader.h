// The app's bundled text assets, loaded by name (no extension).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrum {

class ResourceLoader {
public:
  virtual ~ResourceLoader() = default;
  // The asset's whole text, or nothing when there is no asset of that name.
  virtual std::optional<std::string> LoadTextAsset(const std::string& name) const = 0;
};

// Reads assets from the first folder of a search list that holds a file of that name.
class FolderResourceLoader final : public ResourceLoader {
public:
  explicit FolderResourceLoader(std::vector<std::string> folders);
  std::optional<std::string> LoadTextAsset(const std::string& name) const override;

  // Next to the running executable ("assets/"), then the build's asset folder.
  static std::vector<std::string> DefaultFolders();

private:
  std::vector<std::string> m_folders;
};

}  // namespace kestrum
