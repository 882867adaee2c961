// The doctor's diagnosis, the treatments offered and the roll of a cure.
#include "scenarios/health/PalimorScenarioDoctorTreatments.h"

#include <algorithm>
#include <utility>

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "scenarios/health/HeroDiseases.h"

namespace {

using Diseases = std::vector<std::shared_ptr<PalimorSimDisease>>;

// Serves both as the size up to which the whole list is offered and as the number drawn from a
// longer one.
constexpr size_t kMostOffered = 2;
constexpr int kReliefCap = 2;  // a failed treatment eases each harm by at most this score

std::string DiseaseString(const Diseases& diseases) {
  std::vector<std::string> descriptions;
  for (const auto& disease : diseases)
    descriptions.push_back(disease->Description());
  return PalimorReference::GroupedStringForStringArray(descriptions);
}

// A disease without a type gives an empty name instead of a null dereference.
std::string NameOf(const PalimorSimDisease& disease) {
  return disease.DiseaseType ? disease.DiseaseType->Name : std::string();
}

// All of one or two diseases; of more, two distinct ones drawn; in random order.
Diseases DiseasesToOffer(const Diseases& current) {
  Diseases offered;
  // Drawing is needed only above the limit: two diseases are both offered, three go to the loop.
  if (current.size() <= kMostOffered) {
    offered = current;
  } else {
    // Repeats until two different diseases are found, so it ends only if the list holds at least
    // two distinct pointers; a list of one disease repeated would loop forever.
    while (offered.size() < kMostOffered) {
      // The list's size is passed as the upper bound, so the index relies on that bound being
      // excluded: three diseases need 0 to 2.
      const auto& drawn = current[static_cast<size_t>(
          PalimorReference::GetRandomNumber(0, static_cast<int>(current.size())))];
      // A disease drawn twice is ignored and another draw made, which keeps the two buttons
      // different.
      if (std::find(offered.begin(), offered.end(), drawn) == offered.end()) offered.push_back(drawn);
    }
  }
  return PalimorReference::RandomizeOrderOfMutableArray(offered);
}

// Some relief from a treatment that did not cure: each harm of the disease eased a little.
void EaseSymptoms(PalimorSimHero& hero, const PalimorDataDiseaseType& type) {
  // The impact is positive here, unlike the toll on contracting. A harm of 5 is eased by 2, a harm
  // of 1 by 1, and a harm of 0 not at all, so relief never exceeds the type's own score.
  if (type.HealthImpactScore > 0) hero.ImpactHealth(std::min(type.HealthImpactScore, kReliefCap));
  if (type.HappinessImpactScore > 0) hero.ImpactHappiness(std::min(type.HappinessImpactScore, kReliefCap));
  if (type.AppearanceImpactScore > 0) hero.ImpactAppearance(std::min(type.AppearanceImpactScore, kReliefCap));
}

}  // namespace

// The title is read through _doctor, since theDoctor has been moved from. A null doctor leaves the
// title alone, and ScenarioStillApplies refuses the scenario.
PalimorScenarioDoctorTreatments::PalimorScenarioDoctorTreatments(std::shared_ptr<PalimorSimDoctor> theDoctor)
    : _doctor(std::move(theDoctor)) {
  DismissSelectedCallback = true;
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  if (_doctor) Title = _doctor->NameString();
}

bool PalimorScenarioDoctorTreatments::ScenarioStillApplies() {
  return _doctor && ScenarioKit::CurrentHero();
}

// Rebuilds the costs, buttons and offered diseases together from the hero's present state. They
// must change as one, because a button's index is looked up in _treatDiseaseArray. With three or
// more diseases each refresh draws again, so the offer can change.
void PalimorScenarioDoctorTreatments::RefreshScenario() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  TableDictionary.Clear();
  ChoiceArray.clear();
  _treatDiseaseArray.clear();
  Diseases current;
  if (hero)
    for (const auto& disease : hero->DiseaseArray)
      if (HeroDiseases::IsKnown(disease)) current.push_back(disease);
  const std::string doctorName = _doctor ? _doctor->NameString() : std::string();

  // A missing hero also ends up here, since the list is then empty; no treatment is offered.
  if (current.empty()) {
    Body = "You are currently in good health.";
    _narrative = doctorName + " said I am in good health.";
  } else {
    // Names all the known diseases, including those for which no treatment is drawn below.
    const std::string diagnosis = DiseaseString(current);
    Body = ScenarioKit::Fill(
        "{0} has determined you are currently suffering from {1}.\n\n{2} has outlined the following "
        "treatments.",
        {doctorName, diagnosis, _doctor && _doctor->Gender == GENDER::_FEMALE ? "She" : "He"});
    _narrative = doctorName + " said I am suffering from " + diagnosis + ".";
    _treatDiseaseArray = DiseasesToOffer(current);
    for (const auto& disease : _treatDiseaseArray) {
      // Prices are listed from age 18; a younger hero sees the buttons without them.
      if (hero->Age > 17 && _doctor)
        TableDictionary.Set(PalimorReference::CapitalizeString(NameOf(*disease)),
                            ScenarioKit::MoneyText(_doctor->CostForTreatingDisease(disease)));
      // One button is added per offered disease, in array order; skipping one here would shift the
      // later indices.
      ChoiceArray.emplace_back("Treat " + NameOf(*disease), false, true);
    }
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDoctorTreatments::ShowFromDerived() {
  Show();
}

void PalimorScenarioDoctorTreatments::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioDoctorTreatments::DismissSelected() {
  ScenarioKit::RefreshAndLog(_narrative);
}

// Logs the diagnosis, charges for the chosen treatment, then lets the doctor's answer decide
// between cure and relief. The diagnosis goes first, so it is logged even if the treatment cannot
// be paid for.
void PalimorScenarioDoctorTreatments::ChoiceSelectedAtIndex(int indexZI) {
  ScenarioKit::RefreshAndLog(_narrative);
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  // With two diseases offered only 0 and 1 pass. The sign is tested before the cast, which would
  // turn a negative index into a huge one.
  if (!hero || !_doctor || indexZI < 0 || static_cast<size_t>(indexZI) >= _treatDiseaseArray.size()) return;
  // The button's own disease, while the hero still has it.
  const std::shared_ptr<PalimorSimDisease> disease = _treatDiseaseArray[static_cast<size_t>(indexZI)];
  if (!HeroDiseases::Holds(disease)) return;

  const std::string doctorName = _doctor->NameString();
  const std::string name = NameOf(*disease);
  // Payment comes before the cure is decided, so a hero who cannot pay gets neither cure nor
  // relief, and the chained refusal takes the place of a result.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _doctor->CostForTreatingDisease(disease),
                                              "to pay " + doctorName + " to treat your " + name))
    return;

  std::string line = "My " + name + " was treated by " + doctorName + ".";
  // Asked once per payment, and that single answer picks the branch.
  if (_doctor->CuresDisease(disease)) {
    // The cure brings its own notice, so no result dialog is inserted in this branch.
    HeroDiseases::CureWithNotice(*this, disease);
  } else {
    // A hero of 17 or under still gets the "No luck" dialog, but no relief.
    if (hero->Age > 17) EaseSymptoms(*hero, *disease->DiseaseType);
    line += "\nI continue to suffer from " + disease->Description() + ".";
    ScenarioKit::InsertResult(*this, "No luck",
                              "You received treatment from " + doctorName +
                                  ".\n\nYou continue to suffer from " + disease->Description() + ".");
  }
  // A second log entry, after the diagnosis: the treatment, with a further line if the disease
  // remains.
  ScenarioKit::RefreshAndLog(line);
}
