// A hand-built life for the school dialogs: a hero at home in a country that says "high school",
// prices at the catalogue's, a school history to fill, the college records pinned for one test, and
// the result cards of a chain read one after another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataCollege.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorScenarioTimestamp.h"
#include "tests/scenarios/ScenarioFixtures.h"
#include "tests/support/TestGame.h"

namespace kestrum::test::school {

using namespace fixtures;

// A hero of `age` named Sam Reed at home in "Home" (code "us", surnames and first names of one
// entry each), smarts and discipline 50, the life's cost factor 1.
inline PalimorLife& SchoolLife(TestGame& game, int age, float balance = 0, int gender = GENDER::_MALE) {
  PalimorLife& life = game.NewLife(age, gender, balance);
  Settle(life);
  PalimorDataCountry& home = *life.Hero->PlaceOfResidence->Country;
  home.Code = "us";
  home.MaleNames = {"Tom"};
  home.FemaleNames = {"Anna"};
  home.LastNames = {"Smith"};
  life.Hero->Name = std::make_shared<PalimorSimPersonName>("Sam", "Reed", false);
  life.Hero->Att_intelligence = 50;
  life.Hero->Att_discipline = 50;
  life.DeterministicCostAdjustmentPercent = 1.0f;
  return life;
}

// A record of the hero's school history, filed as completed.
inline std::shared_ptr<PalimorSimOccupationStudent> Completed(PalimorLife& life, int schoolType, int major = 0) {
  auto record = std::make_shared<PalimorSimOccupationStudent>();
  record->SchoolType = schoolType;
  record->SchoolMajor = major;
  record->SchoolStatus = SCHOOL_STATUS::_COMPLETED;
  life.Past->StudentHistoryArray.push_back(record);
  return record;
}

// Ability (4 x smarts + discipline) / 5.
inline void Abilities(PalimorSimHero& hero, float smarts, float discipline) {
  hero.Att_intelligence = smarts;
  hero.Att_discipline = discipline;
}

// The catalogue's record of one school with the figures a test relies on; the shipped figures come
// back when it goes. `present` false hides the record, as a catalogue without it.
class PinnedCollege {
 public:
  PinnedCollege(int schoolType, int difficulty, int tuition, int years, std::vector<std::string> prerequisites = {},
                bool present = true)
      : m_college(PalimorDataHub::CollegeForSchoolType(schoolType)), m_shipped(m_college ? *m_college : PalimorDataCollege()) {
    if (!m_college) return;
    m_college->DifficultyScore = difficulty;
    m_college->Tuition = tuition;
    m_college->Years = years;
    if (!prerequisites.empty()) m_college->PrerequisiteArray = std::move(prerequisites);
    if (!present) m_college->SchoolType = SCHOOL_TYPE::_NONE;
  }
  ~PinnedCollege() {
    if (m_college) *m_college = m_shipped;
  }
  PinnedCollege(const PinnedCollege&) = delete;
  PinnedCollege& operator=(const PinnedCollege&) = delete;

  const std::shared_ptr<PalimorDataCollege>& Record() const { return m_college; }

 private:
  std::shared_ptr<PalimorDataCollege> m_college;
  PalimorDataCollege m_shipped;
};

struct Card {
  std::string title;
  std::string body;
  std::vector<std::pair<std::string, std::string>> table;
  std::vector<DialogBar> bars;
};

// The plain messages shown one after another, each tapped away, until a dialog with choices or a
// dismiss button is open, or none is.
inline std::vector<Card> TapAwayCards(TestGame& game) {
  std::vector<Card> cards;
  for (int i = 0; i < 10 && game.HasOpenDialog(); ++i) {
    const DialogView view = game.ReadDialog();
    if (!view.buttons.empty() || view.dismissButtonShown) break;
    cards.push_back({view.header, view.body, view.table, view.bars});
    game.TapBeside();
    game.Settle();
  }
  return cards;
}

inline std::vector<std::string> Titles(const std::vector<Card>& cards) {
  std::vector<std::string> titles;
  for (const Card& card : cards) titles.push_back(card.title);
  return titles;
}

// The class names of the dialogs shown in this life, in order.
inline std::vector<std::string> Shown(const PalimorLife& life) {
  std::vector<std::string> names;
  for (const auto& entry : life.ScenarioLogArray) names.push_back(entry->ScenarioName);
  return names;
}

// The lines the life's log holds, without the blank lines that part its categories.
inline std::vector<std::string> Written(TestGame& game) {
  std::vector<std::string> lines;
  for (const std::string& line : game.LogHistory())
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace kestrum::test::school
