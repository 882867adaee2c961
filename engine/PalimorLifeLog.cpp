// The life log's blank-line rules and the replay of a saved history.
#include "engine/PalimorLifeLog.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "shell/GameManager.h"

namespace {

// Only a short all-digit line can have come from an age line; any other short line is an event.
bool IsAgeEntry(std::string_view line) {
  if (line.empty() || line.size() > 3) return false;
  for (char c : line)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void PalimorLifeLog::Log(const std::string& text) {
  if (text.empty()) return;
  GameManager* game = GameManager::Inst;
  if (LifeLogCategory != PreviousLifeLogCategory) {
    PreviousLifeLogCategory = LifeLogCategory;
    BlankLineQueued = !WasLastLogAgeLog;
  }
  if (BlankLineQueued) {
    BlankLineQueued = false;
    if (game) game->AppendToLog(GameManager::HeroLogEventType::BlankLog, "");
  }
  if (game) game->AppendToLog(GameManager::HeroLogEventType::EventLog, text);
  WasLastLogAgeLog = false;
}

void PalimorLifeLog::AppendBlankLog() {
  if (GameManager* game = GameManager::Inst) game->AppendToLog(GameManager::HeroLogEventType::BlankLog, "");
  WasLastLogAgeLog = false;
}

void PalimorLifeLog::AgeLine(int logType) {
  GameManager* game = GameManager::Inst;
  const auto type = static_cast<GameManager::HeroLogEventType>(logType);
  if (game) {
    // A year in which nothing was logged gets two blank lines before its age line.
    if (WasLastLogAgeLog) game->AppendToLog(GameManager::HeroLogEventType::BlankLog, "");
    game->AppendToLog(GameManager::HeroLogEventType::BlankLog, "");
    game->AppendToLog(type, "");
  }
  WasLastLogAgeLog = true;
}

void PalimorLifeLog::IncrementAge() { AgeLine(static_cast<int>(GameManager::HeroLogEventType::AgeLog)); }

void PalimorLifeLog::IncrementAgeWithOneOffset() {
  AgeLine(static_cast<int>(GameManager::HeroLogEventType::AgeLogWithOne));
}

void PalimorLifeLog::RestoreSavedLog() {
  GameManager* game = GameManager::Inst;
  if (!game) return;
  game->IsRestoringLog = true;
  game->BeginLogReplay();
  // Ends the replay however the loop leaves, so later lines glide again.
  struct ReplayEnd {
    GameManager& game;
    ~ReplayEnd() {
      game.IsRestoringLog = false;
      game.EndLogReplay();
    }
  } replayEnd{*game};
  const LifeLogHistory saved = std::move(EntireLogHistory);
  EntireLogHistory.clear();
  bool seenZeroAge = false;
  std::string event;  // one text for every event line, its room reused
  for (const std::string_view line : saved) {
    if (line.empty()) {
      AppendBlankLog();
    } else if (IsAgeEntry(line)) {
      int recorded = 0;
      std::from_chars(line.data(), line.data() + line.size(), recorded);
      int shown = recorded + 1;
      if (recorded == 0) {
        // Only the birth line of a life records 0 and shows 0; a later 0 was the year step from 0.
        shown = seenZeroAge ? 1 : 0;
        seenZeroAge = true;
      }
      game->AppendAgeLogExactYear(shown);
      EntireLogHistory.push_back(line);
    } else {
      event.assign(line);
      game->AppendToLog(GameManager::HeroLogEventType::EventLog, event);
      // From the first event line on, lines scroll with the ordinary animation.
      game->IsRestoringLog = false;
    }
  }
}
