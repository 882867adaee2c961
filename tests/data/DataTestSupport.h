// Test doubles for the catalogue: assets served from memory (enciphered on the way in through the
// real cipher), device facts set by the test, and a fixture that installs them with the pinned data
// set of tests/data/fixtures and a controller with counters and a life.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/random/RandomGenerator.h"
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
  bool debug = false;
  std::chrono::system_clock::time_point now{};

  std::string AppVersion() const override { return "test"; }
  std::string OperatingSystem() const override { return "test"; }
  std::string Region() const override { return ""; }
  std::string Language() const override { return language; }
  bool IsDebugBuild() const override { return debug; }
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

// Runs `act` once for every value one of its random draws can take: the draw number `drawIndex`
// (0 the first) answered with each value in turn, every other draw with its range's minimum. The
// results come in the order of the values, so a test sees every outcome of that draw and how often
// each comes. When `act` makes no such draw, the one result. Every generator is scripted meanwhile.
template <typename Act>
auto ForEachValueOfDraw(int drawIndex, Act act) -> std::vector<decltype(act())> {
  struct Range {
    std::optional<std::pair<int, int>> found;
    int calls = 0;
  };
  auto range = std::make_shared<Range>();
  kestrum::RandomGenerator::SetScript([range, drawIndex](int min, int max) {
    if (range->calls++ == drawIndex) range->found = std::make_pair(min, max);
    return min;
  });
  std::vector<decltype(act())> results;
  results.push_back(act());
  // Far wider draws are no single pick from a list; enumerating them would take for ever.
  constexpr int64_t kMaxValues = 100000;
  if (range->found && static_cast<int64_t>(range->found->second) - range->found->first > kMaxValues) {
    ADD_FAILURE() << "draw " << drawIndex << " has " << range->found->second - range->found->first
                  << " values";
  } else if (range->found && range->found->second > range->found->first) {
    results.clear();
    for (int value = range->found->first; value < range->found->second; ++value) {
      auto calls = std::make_shared<int>(0);
      kestrum::RandomGenerator::SetScript(
          [calls, value, drawIndex](int min, int) { return (*calls)++ == drawIndex ? value : min; });
      results.push_back(act());
    }
  }
  kestrum::RandomGenerator::SetScript(nullptr);
  return results;
}

template <typename Act>
auto ForEachFirstDraw(Act act) -> std::vector<decltype(act())> {
  return ForEachValueOfDraw(0, act);
}

// The same for the last draw `act` makes (with every draw answered by its minimum).
template <typename Act>
auto ForEachLastDraw(Act act) -> std::vector<decltype(act())> {
  int draws = 0;
  kestrum::RandomGenerator::SetScript([&draws](int min, int) {
    ++draws;
    return min;
  });
  act();
  kestrum::RandomGenerator::SetScript(nullptr);
  return ForEachValueOfDraw(draws - 1, act);
}

// How many draws `act` takes from all generators together.
int DrawsMadeBy(const std::function<void()>& act);

// Answers the next draws with these values above each draw's minimum, in order; later draws take
// their minimum. Cleared by the fixture's TearDown or by SetScript(nullptr).
void ScriptNextDraws(std::vector<int> values);
