// The life-log view: the lines in the virtual list of "LogContent", each line recorded in the
// current life's history, and the scroll to the newest line.
#include <string>
#include <string_view>

#include "engine/PalimorLifeLog.h"
#include "engine/TextTrim.h"
#include "model/PalimorSimHero.h"
#include "platform/anim/TweenService.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Runtime.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "shell/GameManager.h"

namespace {

void AddLine(kestrum::VirtualList& lines, const std::shared_ptr<kestrum::Template>& lineTemplate,
             const std::string& text) {
  if (lineTemplate) lines.Append(lineTemplate, text);
}

constexpr double kLogGlideSeconds = 0.2;

std::string AgeLineText(int years) { return "Age: " + std::to_string(years) + (years == 1 ? " year" : " years"); }

}  // namespace

kestrum::VirtualList* GameManager::LogLines() const {
  kestrum::SceneObject* content = LogContent.Get();
  return content ? content->GetComponent<kestrum::VirtualList>() : nullptr;
}

void GameManager::ClearLogView() {
  if (kestrum::VirtualList* lines = LogLines()) lines->Clear();
}

void GameManager::AppendToLog(HeroLogEventType logType, const std::string& prompt) {
  // Without a screen (a bare controller) the line is still recorded in the history.
  kestrum::SceneObject* content = LogContent.Get();
  kestrum::VirtualList* lines = LogLines();
  const kestrum::Vec2 remembered = content ? content->Rect().anchoredPosition : kestrum::Vec2{};
  PalimorLifeLog* log = _currentLife_ ? _currentLife_->LifeLog.get() : nullptr;
  const int heroAge = _currentLife_ && _currentLife_->Hero ? _currentLife_->Hero->Age : 0;
  auto record = [log](std::string_view entry) {
    if (log) log->EntireLogHistory.push_back(entry);
  };

  switch (logType) {
    case HeroLogEventType::AgeLog:
      AppendAgeLog(0);
      record(std::to_string(heroAge));
      break;
    case HeroLogEventType::AgeLogWithOne:
      AppendAgeLog(1);
      record(std::to_string(heroAge));
      break;
    case HeroLogEventType::EventLog: {
      const std::string text = TrimWhiteSpace(prompt);
      if (lines) AddLine(*lines, EventLogTemplate, text);
      record(text);
      break;
    }
    case HeroLogEventType::BlankLog:
      if (lines) AddLine(*lines, BlankLogTemplate, "");
      record("");
      break;
    default:
      return;
  }
  if (!content || !lines) return;

  // Only the log's content changed; the next frame lays out the rest of the screen. A line that
  // lands below the lines the list has laid out changes nothing a layout would show.
  if (lines->NeedsArrange()) m_runtime->ForceLayout(*content);
  // The new line must not move what is on screen; the scroll below brings it into view.
  content->Rect().anchoredPosition = remembered;
  const double glide = IsRestoringLog ? 0 : kLogGlideSeconds;
  m_logGlidePending = m_replayingLog && glide > 0;
  if (!m_logGlidePending) ScrollLogToNewest(glide);
}

void GameManager::ScrollLogToNewest(double seconds) {
  if (kestrum::ScrollRect* scroll = LogScroll.Get()) {
    m_runtime->GetTweens().StopAll(scroll->Owner());
    m_runtime->GetTweens().ScrollTo(LogScroll, 0, seconds, kestrum::Easing::Linear);
  }
}

void GameManager::BeginLogReplay() {
  m_replayingLog = true;
  m_logGlidePending = false;
}

void GameManager::EndLogReplay() {
  m_replayingLog = false;
  if (m_logGlidePending) ScrollLogToNewest(kLogGlideSeconds);
  m_logGlidePending = false;
}

void GameManager::AppendAgeLog(int plusYears) {
  const int heroAge = _currentLife_ && _currentLife_->Hero ? _currentLife_->Hero->Age : 0;
  AppendAgeLogExactYear(heroAge + plusYears);
}

void GameManager::AppendAgeLogExactYear(int years) {
  if (kestrum::VirtualList* lines = LogLines()) AddLine(*lines, AgeLogTemplate, AgeLineText(years));
}
