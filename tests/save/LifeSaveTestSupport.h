// Helpers for the life save file's tests: a controller for the duration of a test, a temporary
// folder, and the independent schema script run with the system's Python.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "shell/GameManager.h"

namespace lifesave {

// A controller that is GameManager::Inst while the object lives; the one before comes back after.
class ScopedController {
 public:
  ScopedController() : m_previous(GameManager::Inst) { GameManager::Inst = m_game.get(); }
  ~ScopedController() { GameManager::Inst = m_previous; }
  ScopedController(const ScopedController&) = delete;
  ScopedController& operator=(const ScopedController&) = delete;

  GameManager& Game() { return *m_game; }

 private:
  std::unique_ptr<GameManager> m_game = std::make_unique<GameManager>();
  GameManager* m_previous;
};

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::filesystem::temp_directory_path() / ("kestrum-life-save-" + std::to_string(::getpid()) +
                                                       "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry of the folder with its type, inode, modification time and bytes: equal snapshots
// mean nothing in the folder was made, removed, replaced or written to.
inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    entries[entry.path().filename().string()] = std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) +
                                                " " + std::to_string(info.st_mtim.tv_sec) + "." +
                                                std::to_string(info.st_mtim.tv_nsec) + " " + ReadBytes(entry.path());
  }
  return entries;
}

// Runs tests/save/schema/life_schema.py with the arguments (each quoted) and returns what it
// prints; a failing run fails the test.
inline std::string RunSchemaScript(const std::string& arguments) {
  const std::string command =
      "/usr/bin/python3 '" KESTRUM_TEST_SOURCE_DIR "/save/schema/life_schema.py' " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return {};
  }
  std::string output;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << "the schema script failed: " << command;
  return output;
}

}  // namespace lifesave
