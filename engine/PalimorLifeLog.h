// The life log: decides where blank lines go between the first-person lines of a life, remembers its
// state between lines, and replays the saved history after a load. The controller displays and
// records each line (GameManager::AppendToLog).
#pragma once

#include <string>

#include "engine/LifeLogHistory.h"

class PalimorLifeLog {
public:
  enum LogCategory : int { News = 0, Push = 1, Pull = 2, Event = 3 };

  // --- saved members, in declared order ---------------------------------------------------------
  LogCategory LifeLogCategory = News;          // category of the lines being written now
  LogCategory PreviousLifeLogCategory = News;  // category of the last event line written
  // Every displayed line: an event line trimmed, "" for a blank line, the age as decimal digits.
  LifeLogHistory EntireLogHistory;
  bool BlankLineQueued = false;
  bool WasLastLogAgeLog = false;

  // One event line; an empty text is ignored. A change of category asks for a blank line first,
  // except right after an age line.
  void Log(const std::string& text);
  void AppendBlankLog();
  // The age line at birth (shows the hero's age).
  void IncrementAge();
  // The age line of a year step, written before the hero ages (shows the hero's age plus one).
  void IncrementAgeWithOneOffset();
  void QueueBlankLine() { BlankLineQueued = true; }
  // Replays the saved history into the empty log view; each line records itself again.
  void RestoreSavedLog();

private:
  void AgeLine(int logType);
};
