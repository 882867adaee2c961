// The app's key-value preferences: integers and texts under string keys, kept across runs.
#pragma once

#include <string>

namespace kestrum {

// Main thread only. Changes live in memory until Save writes them out.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  // The stored integer; `fallback` when the key is missing or holds something else.
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  // The stored text; `fallback` when the key is missing or holds something else.
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Makes the current values persistent. False (and the failure logged) when they could not be
  // written; the values stay in memory and the next Save tries again.
  virtual bool Save() = 0;
};

}  // namespace kestrum
