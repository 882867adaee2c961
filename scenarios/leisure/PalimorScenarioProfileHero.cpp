// The hero's profile: the rows of facts present for this hero, the bars and the finances choice.
#include "scenarios/leisure/PalimorScenarioProfileHero.h"

#include <utility>
#include <vector>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "engine/ScenarioRegistry.h"
#include "model/PalimorSimAddiction.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"

namespace {

// The finances screen is known by name, so the profile does not depend on its code.
constexpr const char* kFinancesClass = "PalimorScenarioProfileFinances";

// Empty for a child, and for a partner of no status the sheet names.
std::string MaritalStatus(const PalimorSimHero& hero) {
  // An empty answer makes the profile leave the row out. From 18 on, a hero without a partner
  // always gets one, at least "Single".
  if (hero.Age <= 17) return "";
  // Partner and past come from ScenarioKit and not from the hero passed in, so the rows only agree
  // when the profile is that of the current hero.
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  if (partner) {
    // A partner settles the matter: an earlier divorce is not looked at, and a status not listed
    // here gives no row instead of "Single".
    switch (partner->RelationshipStatus) {
      case LOVER_RELATIONSHIP_STATUS::_DATING:
        return "In Relationship";
      case LOVER_RELATIONSHIP_STATUS::_ENGAGED:
        return "Engaged";
      case LOVER_RELATIONSHIP_STATUS::_MARRIED:
        return "Married";
      default:
        return "";
    }
  }
  // One divorced former partner is enough, wherever it stands in the list. Former partners with
  // another status leave the hero "Single".
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  if (past)
    for (const auto& former : past->ExLoverArray)
      if (former && former->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_DIVORCED) return "Divorced";
  return "Single";
}

std::string Education() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  const std::shared_ptr<PalimorSimOccupationStudent> school = past ? past->HighestSchoolCompleted() : nullptr;
  // Type 0 is treated like having completed no school and gives no row.
  if (!school || school->SchoolType == 0) return "";
  return PalimorDataHub::GetStringForSchoolType(school->SchoolType);
}

std::string Job(const PalimorSimHero& hero) {
  // The occupation is tried as one kind after the other. A job without a known company shows the
  // title alone, without the "at".
  if (const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation)) {
    const bool knownEmployer = employee->Job && employee->Job->Company;
    return employee->JobTitle() +
           (knownEmployer ? " at " + employee->Job->Company->CompanyName : std::string());
  }
  if (const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero.Occupation))
    return military->RankString + " in the " +
           PalimorDataHub::GetStringForMilitaryBranch(military->MilitaryBranch);
  // Any other occupation, and having none, leaves the row out.
  return "";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // The comma goes in front of a name only once some text is there, so a skipped empty name leaves
  // no stray separator: "", "flu" and "asthma" give two names with one comma between them.
  for (const std::string& name : names)
    if (!name.empty()) text += (text.empty() ? "" : ", ") + PalimorReference::CapitalizeString(name);
  return text;
}

std::string Diseases(const PalimorSimHero& hero) {
  std::vector<std::string> names;
  // An entry without a disease type has no name to show and is passed over.
  for (const auto& disease : hero.DiseaseArray)
    if (disease && disease->DiseaseType) names.push_back(disease->DiseaseType->Name);
  return Joined(names);
}

std::string Addictions(const PalimorSimHero& hero) {
  std::vector<std::string> names;
  for (const auto& addiction : hero.AddictionArray)
    if (addiction) names.push_back(addiction->AddictionString());
  return Joined(names);
}

// Keeps a fact that does not apply from showing as a label with nothing beside it; the helpers
// above answer an empty text for that purpose.
void SetRowWhenKnown(ScenarioTable& table, const std::string& label, const std::string& value) {
  if (!value.empty()) table.Set(label, value);
}

}  // namespace

// Shares ownership of the hero, so it lives at least as long as the profile. A null hero is
// accepted, and the methods below test for it.
PalimorScenarioProfileHero::PalimorScenarioProfileHero(std::shared_ptr<PalimorSimHero> theHero)
    : _hero(std::move(theHero)) {
  ExteriorTitle = "Profile";
  HasDismissButton = true;
}

bool PalimorScenarioProfileHero::ScenarioStillApplies() {
  return _hero && _hero->Alive;
}

void PalimorScenarioProfileHero::RefreshScenario() {
  // All three are rebuilt from the hero's present state; without clearing, a job since lost would
  // keep its row and the bars would pile up.
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  // Without a hero the dialog stays empty but can still be closed, as the constructor turned the
  // dismiss button on.
  if (_hero) {
    const PalimorSimHero& hero = *_hero;
    Title = ScenarioKit::FullName(hero);
    TableDictionary.Set("Gender", PalimorReference::CapitalizeString(hero.GenderString()));
    TableDictionary.Set("Age", std::to_string(hero.Age));
    TableDictionary.Set("Sexuality", PalimorReference::CapitalizeString(hero.SexualityString()));
    SetRowWhenKnown(TableDictionary, "Marital Status",
                    PalimorReference::CapitalizeString(MaritalStatus(hero)));
    SetRowWhenKnown(TableDictionary, "Education", PalimorReference::CapitalizeString(Education()));
    // The job is shown as its title and the employer's name are written.
    SetRowWhenKnown(TableDictionary, "Job", Job(hero));
    SetRowWhenKnown(TableDictionary, "Diseases", Diseases(hero));
    SetRowWhenKnown(TableDictionary, "Addictions", Addictions(hero));
    // Set directly, so unlike the optional rows this one appears even when no residence is known,
    // with an empty text.
    TableDictionary.Set("Location",
                        PalimorReference::CapitalizeString(
                            hero.PlaceOfResidence ? hero.PlaceOfResidence->Description() : std::string()));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Happiness", hero.Att_happiness));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Health", hero.Att_health));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Smarts", hero.Att_intelligence));
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", hero.Att_appearance));
    // Offered from age 13. The word "finances" in the title is what ChoiceSelectedAtIndex looks
    // for.
    if (hero.Age > 12) ChoiceArray.emplace_back("My finances", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileHero::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileHero::Show() {
  // Refreshed at each showing, so the profile never opens with the facts of an earlier one.
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioProfileHero::ChoiceSelectedAtIndex(int indexZI) {
  // Any other choice is ignored, without a log line or a further screen.
  if (ScenarioKit::ChoiceKey(*this, indexZI).find("finances") == std::string::npos) return;
  // Shown when the profile closes.
  ScenarioKit::InsertAhead(*this, ScenarioRegistry::Game().Create(kFinancesClass));
}
