// The configuration request and the reading of its answer on the main thread.
#include "shell/SemaphoreInit.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/services/HttpClient.h"
#include "platform/services/PlatformLog.h"
#include "platform/services/PreferenceStore.h"

namespace {

// A member's value as the text to store: a text as it is, a number or a truth value as its JSON
// text, a missing member or null as the empty text. A list or an object is no value to store:
// nothing, and the earlier value stays.
std::optional<std::string> MemberText(const nlohmann::json& answer, const char* name) {
  const auto it = answer.find(name);
  if (it == answer.end() || it->is_null()) return std::string();
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number() || it->is_boolean()) return it->dump();
  return std::nullopt;
}

}  // namespace

void SemaphoreInit::Start(kestrum::HttpClient& http, kestrum::PreferenceStore& preferences) {
  GetSephamore(http, preferences);
}

void SemaphoreInit::GetSephamore(kestrum::HttpClient& http, kestrum::PreferenceStore& preferences) {
  if (Address.empty()) return;
  kestrum::HttpRequest request;
  request.url = Address;
  request.timeoutSeconds = TimeoutSeconds;
  request.maxResponseBytes = MaxAnswerBytes;
  kestrum::PreferenceStore* store = &preferences;
  auto handle = [self = kestrum::Handle<SemaphoreInit>(this), store](const kestrum::HttpResponse& answer) {
    if (!self) return;
    if (!answer.IsSuccess()) {
      kestrum::PlatformLog::Info("no advertising configuration: " +
                                 (answer.Failed() ? answer.error : "status " + std::to_string(answer.status)));
      return;
    }
    if (!StoreAnswer(answer.body, *store))
      kestrum::PlatformLog::Info("the advertising configuration is no JSON object");
  };
  http.Get(std::move(request), std::move(handle));
}

bool SemaphoreInit::StoreAnswer(const std::string& body, kestrum::PreferenceStore& preferences) {
  const nlohmann::json answer = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!answer.is_object()) return false;
  if (const std::optional<std::string> misc1 = MemberText(answer, "misc1")) preferences.SetString(kMisc1Key, *misc1);
  if (const std::optional<std::string> gdpr = MemberText(answer, "gdpr")) preferences.SetString(kGdprKey, *gdpr);
  preferences.Save();
  return true;
}
