// Test doubles for the catalogue: assets served from memory (enciphered on the way in through the
// real cipher), device facts set by the test, and a fixture that installs them with the pinned data
// set of tests/data/fixtures and a controller with counters and a life.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/services/ResourceLoader.h"
#include "platform/services/SystemInfo.h"
#include "shell/GameManager.h"

class TestAssets final : public kestrum::ResourceLoader {
 public:
  // Serves `plain` under `name`; an "ENC_" asset is enciphered with the build's key and a fresh IV.
  void Set(const std::string& name, const std::string& plain);
  // Serves `text` exactly as given (a damaged or foreign asset).
  void SetRaw(const std::string& name, std::string text) { m_texts[name] = std::move(text); }
  void Remove(const std::string& name) { m_texts.erase(name); }
  // The pinned fixture file's text.
  static std::string Fixture(const std::string& file);

  int RequestCount(const std::string& name) const;
  std::optional<std::string> LoadTextAsset(const std::string& name) const override;

 private:
  std::map<std::string, std::string> m_texts;
  mutable std::map<std::string, int> m_requests;
};

class TestSystemInfo final : public kestrum::SystemInfo {
 public:
  std::string language;
  std::chrono::system_clock::time_point now{};

  std::string AppVersion() const override { return "test"; }
  std::string OperatingSystem() const override { return "test"; }
  std::string Region() const override { return ""; }
  std::string Language() const override { return language; }
  bool IsDebugBuild() const override { return false; }
  std::chrono::system_clock::time_point Now() const override { return now; }

  // Local midnight of that day (the holiday careers go by the local date).
  void SetLocalDate(int year, int month, int day);
};

// Every set of the pinned data set served, the generators seeded, and GameManager::Inst a
// controller with zeroed counters, a current life and no custom persons.
class CatalogueTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every pinned fixture asset, served again (after a test replaced one).
  void ServeFixtures();
  void AddCustomPerson(const std::string& first, const std::string& last, int gender);

  std::shared_ptr<TestAssets> assets;
  std::shared_ptr<TestSystemInfo> system;
  GameManager manager;
};
