// Fetches the remote advertising configuration once per start: the minutes between interstitials
// and whether ad requests ask for non-personalised ads, stored for GameManager::Semaphore to read.
// Until an answer arrives (and when none does) the values of an earlier run, or the defaults, hold.
#pragma once

#include <cstddef>
#include <string>

#include "kestrum/ShellSettings.h"
#include "platform/scene/Component.h"

namespace kestrum {
class HttpClient;
class PreferenceStore;
}  // namespace kestrum

class SemaphoreInit final : public kestrum::ClonableComponent<SemaphoreInit> {
public:
  static constexpr const char* kMisc1Key = "Misc1";
  static constexpr const char* kGdprKey = "GDPR";

  // A setting of the build; empty: no configuration is fetched.
  std::string Address = kestrum::build::kAdConfigUrl;
  // The answer is outside input: a slow or oversized one is dropped.
  double TimeoutSeconds = 10;
  size_t MaxAnswerBytes = 16 * 1024;

  // At scene start. Both services must outlive the component; an answer arriving after the
  // component is gone is dropped.
  void Start(kestrum::HttpClient& http, kestrum::PreferenceStore& preferences);
  void GetSephamore(kestrum::HttpClient& http, kestrum::PreferenceStore& preferences);

  // Stores "misc1" and "gdpr" of a JSON object (a missing member as the empty text) and saves the
  // store. Anything but a JSON object stores nothing; false then.
  static bool StoreAnswer(const std::string& body, kestrum::PreferenceStore& preferences);
};
