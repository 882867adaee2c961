// The four alternative treatments: their offers, prices, cures and small gains.
#include "scenarios/health/PalimorScenarioAlternativeDoctors.h"

#include <algorithm>
#include <vector>

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/HeroDiseases.h"

namespace {

using KIND = PalimorEmojiHub::ALTERNATIVE_DOCTOR;
using Diseases = std::vector<std::shared_ptr<PalimorSimDisease>>;

// Offers one of four alternative treatments at an adjusted price and, once paid for, works out
// what the visit did. A fixed table holds each treatment's texts and base price, while a function
// per kind draws the cure and the gains into a Visit without touching the hero.
// ChoiceSelectedAtIndex then applies that Visit, queues the result and writes the log and
// obituary. RefreshScenario must run before a choice is taken, because it sets the cost that is
// charged.
struct Treatment {
  int Kind;
  const char* Title;
  const char* Body;
  float BasePrice;
  const char* Choice;
  const char* ForWhat;
  std::vector<std::string> ResultTitles;
  const char* ResultBody;
  const char* LogLine;
};

// The table is built on the first call and never changes afterwards, so pointers to its rows stay
// valid. A new kind needs a row here and a case in VisitOfKind, or it would be treated as colon
// hydrotherapy.
const std::vector<Treatment>& Treatments() {
  static const std::vector<Treatment> treatments = {
      {KIND::_ACUPUNCTURE,
       "Acupuncture",
       "Get acupuncture today!",
       65,
       "Do it",
       "to get acupunture",
       {"Jab well done", "Stabbingly good time", "I'm relaxed, I think?"},
       "You had acupuncture.",
       "I had acupuncture."},
      {KIND::_CHIROPRACTOR,
       "Chiropractor",
       "Visit the chiropractor today!",
       125,
       "Do it",
       "to visit the chiropractor",
       {"I'll be back", "Lovely lumbar", "Spine tingling"},
       "You were treated by the chiropractor.",
       "I visited the chiropractor."},
      {KIND::_HOMEOPATHIC_DOCTOR,
       "Homeopathic Doctor",
       "Visit the homeopathic doctor today!",
       250,
       "Do it",
       "to visit the homeopathic doctor",
       {"Was I?", "Like cures like", "What did they even do"},
       "You were treated by the homeopathic doctor.",
       "I received homeopathic treatment."},
      {KIND::_COLON_HYDROTHERAPIST,
       "Colon Hydrotherapy",
       "Get your colon cleansed today!",
       90,
       "Cleanse my colon",
       "to get your colon cleansed",
       {"Squeaky clean", "Power washed", "Flushed out"},
       "You had colon hydrotherapy.",
       "I had colon hydrotherapy."},
  };
  return treatments;
}

// Null for a kind without a row; ScenarioStillApplies uses that to turn away an unknown kind.
const Treatment* TreatmentOfKind(int kind) {
  for (const Treatment& treatment : Treatments())
    if (treatment.Kind == kind) return &treatment;
  return nullptr;
}

// Tests IsKnown before calling the predicate, so the predicates may read DiseaseType without a
// check of their own. List order decides when several diseases match.
std::shared_ptr<PalimorSimDisease> FirstWhere(const Diseases& diseases,
                                              bool (*treats)(const PalimorSimDisease&)) {
  for (const auto& disease : diseases)
    if (HeroDiseases::IsKnown(disease) && treats(*disease)) return disease;
  return nullptr;
}

std::shared_ptr<PalimorSimDisease> AcupunctureDisease(const Diseases& diseases) {
  return FirstWhere(diseases, [](const PalimorSimDisease& d) { return d.DiseaseType->TreatedByAcupuncture; });
}

std::shared_ptr<PalimorSimDisease> ChiropractorDisease(const Diseases& diseases) {
  return FirstWhere(diseases,
                    [](const PalimorSimDisease& d) { return d.DiseaseType->TreatedByChiropractor; });
}

// The lowest seriousness below 6, the first of equals.
std::shared_ptr<PalimorSimDisease> LeastSeriousDisease(const Diseases& diseases) {
  std::shared_ptr<PalimorSimDisease> least;
  // Starts as an exclusive limit: scores 5, 3, 3 give the first 3, while a disease of 6 or more is
  // never picked.
  int lowest = 6;
  for (const auto& disease : diseases)
    if (HeroDiseases::IsKnown(disease) && disease->DiseaseType->SeriousnessScore < lowest) {
      lowest = disease->DiseaseType->SeriousnessScore;
      least = disease;
    }
  return least;
}

std::shared_ptr<PalimorSimDisease> ColonHydrotherapyDisease(const Diseases& diseases) {
  return FirstWhere(diseases, [](const PalimorSimDisease& d) {
    // The body part is optional; a cancer without one matches none of the three and is not
    // treated.
    const std::string part = d.BodyPart.value_or("");
    return d.DiseaseType->Name == "cancer" && (part == "rectum" || part == "anus" || part == "buttocks");
  });
}

// What one visit did: the disease it cured, if any, and the health and happiness scores it gave.
struct Visit {
  std::shared_ptr<PalimorSimDisease> Cured;
  int Health = 0;
  int Happiness = 0;
};

// Acupuncture and the chiropractor: the disease of their kind cured when karma beats a draw of 0
// to 199, and a little health and happiness.
Visit ByHand(const PalimorSimHero& hero, const std::shared_ptr<PalimorSimDisease>& disease) {
  Visit visit;
  // Karma of 50 beats the draws 0 to 49, a quarter of the 200. Karma of 0 or less never cures, and
  // without a disease no draw is made.
  if (disease && hero.Att_karma > static_cast<float>(PalimorReference::GetRandomNumber(0, 200)))
    visit.Cured = disease;
  // Health gains 0 to 2 and happiness 0 or 1, whether or not the disease was cured.
  visit.Health = PalimorReference::GetRandomNumber(0, 3);
  visit.Happiness = PalimorReference::GetRandomNumber(0, 2);
  return visit;
}

// Acupuncture gives its gains also without a disease to treat; the chiropractor gives nothing then.
Visit Acupuncture(const PalimorSimHero& hero, const Diseases& diseases) {
  return ByHand(hero, AcupunctureDisease(diseases));
}

Visit Chiropractor(const PalimorSimHero& hero, const Diseases& diseases) {
  const auto disease = ChiropractorDisease(diseases);
  // The empty Visit means no cure and no gains, though the price has been paid by then.
  return disease ? ByHand(hero, disease) : Visit{};
}

Visit Homeopathy(const PalimorSimHero& hero, const Diseases& diseases) {
  Visit visit;
  const auto disease = LeastSeriousDisease(diseases);
  // With nothing to treat, the visit ends here without even the small health gain.
  if (!disease) return visit;
  const int effectiveness = disease->DiseaseType->TreatmentEffectivenessScore;
  // The better the karma, the smaller the draw to beat; never a reversed range.
  const int odds = std::max(0, 120 - PalimorReference::SafeTruncateToInt(hero.Att_karma));
  // Karma of 80 leaves a range of 40, so an effectiveness of 10 wins on draws 0 to 9, one in four;
  // karma of 0 widens the range to 120, one in twelve. An effectiveness of 0 can't cure and skips
  // the draw.
  if (effectiveness != 0 && PalimorReference::GetRandomNumber(0, odds) < effectiveness) visit.Cured = disease;
  visit.Health = PalimorReference::GetRandomNumber(0, 2);
  return visit;
}

Visit ColonHydrotherapy(const Diseases& diseases) {
  Visit visit;
  // The cure comes on one draw in three and does not depend on karma, unlike the other treatments.
  if (const auto disease = ColonHydrotherapyDisease(diseases);
      disease && PalimorReference::GetRandomNumber(0, 3) == 0)
    visit.Cured = disease;
  const int gain = PalimorReference::GetRandomNumber(0, 3);
  // The gain of 0 to 2 counts only on every second draw on average, so about two visits in three
  // give no health. Happiness stays at 0.
  if (PalimorReference::GetRandomNumber(0, 2) != 0) visit.Health = gain;
  return visit;
}

Visit VisitOfKind(int kind, const PalimorSimHero& hero, const Diseases& diseases) {
  switch (kind) {
    case KIND::_ACUPUNCTURE:
      return Acupuncture(hero, diseases);
    case KIND::_CHIROPRACTOR:
      return Chiropractor(hero, diseases);
    case KIND::_HOMEOPATHIC_DOCTOR:
      return Homeopathy(hero, diseases);
    // Stands for the colon hydrotherapy. The caller passes the kind of a table row, so no unknown
    // value arrives here.
    default:
      return ColonHydrotherapy(diseases);
  }
}

}  // namespace

PalimorScenarioAlternativeDoctors::PalimorScenarioAlternativeDoctors(int theAlternativeDoctor)
    : _alternativeDoctor(theAlternativeDoctor) {
  HasDismissButton = true;
  ExteriorTitle = "Treatment";
  CustomEmojiIndex = PalimorEmojiHub::EmojiForAlternativeDoctorType(_alternativeDoctor);
}

bool PalimorScenarioAlternativeDoctors::ScenarioStillApplies() {
  return TreatmentOfKind(_alternativeDoctor) != nullptr;
}

void PalimorScenarioAlternativeDoctors::RefreshScenario() {
  const Treatment* treatment = TreatmentOfKind(_alternativeDoctor);
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Table and choices are emptied first, so that a repeated refresh does not add the button a
  // second time.
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (treatment) {
    // A base price of 65 with an adjustment of 1.2 comes to 78; without a life the base price
    // stands. The result is kept in _cost so that the price shown is the one charged later.
    _cost = (life ? life->DeterministicCostAdjustmentPercent : 1.0f) * treatment->BasePrice;
    Title = treatment->Title;
    Body = treatment->Body;
    TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
    ChoiceArray.emplace_back(treatment->Choice, false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAlternativeDoctors::ShowFromDerived() {
  Show();
}

void PalimorScenarioAlternativeDoctors::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// The index is ignored because there is a single button. Payment comes before any draw, so a hero
// who can't pay gets no cure, gain, log line or obituary sentence.
void PalimorScenarioAlternativeDoctors::ChoiceSelectedAtIndex(int /*indexZI*/) {
  const Treatment* treatment = TreatmentOfKind(_alternativeDoctor);
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!treatment || !hero) return;
  // On failure the call has already chained the notice that the hero can't afford it, so leaving
  // at once is enough.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _cost, treatment->ForWhat)) return;

  // The Visit holds its own shared pointer to the cured disease, so it stays valid when the cure
  // below removes that disease from the hero's array.
  const Visit visit = VisitOfKind(treatment->Kind, *hero, hero->DiseaseArray);
  // Stays empty for the other three kinds, whose result then carries no bar.
  std::vector<GenericBarGraph> bars;
  if (treatment->Kind == KIND::_COLON_HYDROTHERAPIST) {
    // Purely for show: the draw of 0 to 100 has no bearing on the cure or the health gain.
    bars.emplace_back("Colon Dirtiness", PalimorReference::GetRandomNumber(0, 101), true);
    ScenarioKit::AppendObituarySentence("Friends say {0} often extolled the virtues of having a clean {1}.",
                                        {ScenarioKit::HeOrShe(hero->Gender),
                                         PalimorReference::GetRandomNumber(0, 2) != 0 ? "anus" : "rectum"});
  }

  if (visit.Health > 0) hero->ImpactHealth(visit.Health);
  if (visit.Happiness >= 1) hero->ImpactHappiness(visit.Happiness);
  // The hero's list changes only here; until this point the cure was just a result in the Visit.
  if (visit.Cured) HeroDiseases::CureWithNotice(*this, visit.Cured);
  // The insert call returns the queued result, which lets the bars be attached to it afterwards.
  ScenarioKit::InsertResultWithQuip(*this, treatment->ResultTitles, treatment->ResultBody)->BarGraphArray =
      bars;

  // Said after every paid visit, so colon hydrotherapy leaves two obituary sentences and the
  // others one.
  ScenarioKit::AppendObituarySentence("Friends say they'll remember {0} as a bit on the {1} side.",
                                      {ScenarioKit::HimOrHer(hero->Gender),
                                       PalimorReference::GetRandomNumber(0, 2) != 0 ? "granola" : "crunchy"});
  // Comes last, after the hero's scores and diseases have been changed.
  ScenarioKit::RefreshAndLog(treatment->LogLine);
}
