// The surgeon's offer and its outcome: a success, a sex change with what it changes, or a botch.
#include "scenarios/health/PalimorScenarioPlasticSurgery.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "data/PalimorDataPlasticSurgery.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"

namespace {

// Compared with the whole Procedure text, so a different spelling there would be handled as an
// ordinary procedure.
constexpr const char* kSexChange = "sex change";
constexpr int kDeadlyDanger = 3;  // a botch of a procedure more dangerous than this can kill
constexpr int kFallbackDamage = 3;

// Draws from 0 up to but not including max: Draw(2) gives 0 or 1. Pick relies on this to stay
// inside its list.
int Draw(int max) {
  return PalimorReference::GetRandomNumber(0, max);
}

// The list must not be empty, since there would be no title to index.
std::string Pick(const std::vector<std::string>& titles) {
  return titles[static_cast<size_t>(Draw(static_cast<int>(titles.size())))];
}

// How much longer: whole millimetres up to 9, else centimetres with two decimals; singular only for
// exactly one of either.
std::string LengthGain(int millimetres) {
  // 0 gives "0 millimeters" and 1 gives "1 millimeter"; from 10 on the text changes unit, so 10
  // gives "1.00 centimeter" and 25 gives "2.50 centimeters".
  if (millimetres < 10) return std::to_string(millimetres) + " millimeter" + (millimetres == 1 ? "" : "s");
  char centimetres[16];
  std::snprintf(centimetres, sizeof centimetres, "%.2f", millimetres / 10.0);
  return std::string(centimetres) + " centimeter" + (millimetres == 10 ? "" : "s");
}

// The looks a procedure gives, as a score: up to its appearance score, at least 1; a procedure that
// does not touch the looks still pleases by 1 to 4.
int LooksGain(PalimorSimHero& hero, const PalimorDataPlasticSurgery& surgery) {
  // This path leaves the hero's appearance alone; the score only feeds happiness and the result
  // bar.
  if (surgery.AppearanceScore < 1) return 1 + Draw(4);
  // Drawing from twice the score and capping it makes the full score come up half the time: for 3
  // the draws 0 to 5 give 1, 1, 2, 3, 3, 3.
  const int gain = std::max(1, std::min(Draw(2 * surgery.AppearanceScore), surgery.AppearanceScore));
  hero.ImpactAppearance(ScenarioKit::ImpactScoreFromCatalogue(gain));
  return gain;
}

// Only the two listed values trade places; a different one comes back unchanged.
int SwappedSexuality(int sexuality) {
  if (sexuality == SEXUALITY::_HETERO) return SEXUALITY::_HOMO;
  if (sexuality == SEXUALITY::_HOMO) return SEXUALITY::_HETERO;
  return sexuality;
}

// The new gender, the sexuality it turns and the partner it may cost; answers the happiness score and
// the bar's fifths, and extends the log line.
std::pair<int, int> ChangeSex(PalimorScenario& scenario, PalimorSimHero& hero, std::string& line) {
  // Read before the sexuality is swapped below; afterwards the test would judge the new value. It
  // gives 4 or 5, or 0 for the others.
  const int happiness = hero.Sexuality == SEXUALITY::_HOMO ? 4 + Draw(2) : 0;
  hero.ImpactAppearance(-(3 + Draw(3)));
  // 4 or 5 fifths, which the caller turns into a bar of 80 or 100, independent of the happiness
  // score.
  const int bar = 4 + Draw(2);
  hero.Gender = hero.Gender == GENDER::_FEMALE ? GENDER::_MALE : GENDER::_FEMALE;
  hero.Att_fertility = 1;
  hero.Sexuality = SwappedSexuality(hero.Sexuality);
  line = ScenarioKit::Fill("{0}\nI am now {1}.", {line, hero.Gender == GENDER::_FEMALE ? "female" : "male"});

  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::shared_ptr<PalimorSimLover> partner = life ? life->Lover : nullptr;
  // Compares with the gender already changed above, so a partner leaves when both now have the
  // same gender. A man with a female partner loses her here, while one with a male partner keeps
  // him.
  if (partner && partner->Gender == hero.Gender) {
    const std::string firstName = ScenarioKit::FirstName(*partner);
    line += "\n" + firstName + " left me.";
    // Losing a spouse costs one point more than losing another partner.
    hero.ImpactHappiness(partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED ? -4 : -3);
    ScenarioKit::EndRelationshipWithMessage(
        scenario, "Not a fan", "Your " + ScenarioKit::PartnerPhrase(*partner) + ", has left you.");
  }
  return {happiness, bar};
}

}  // namespace

PalimorScenarioPlasticSurgery::PalimorScenarioPlasticSurgery(
    std::shared_ptr<PalimorDataPlasticSurgery> thePlasticSurgery, std::shared_ptr<PalimorSimDoctor> theDoctor)
    : _plasticSurgery(std::move(thePlasticSurgery)), _doctor(std::move(theDoctor)) {
  HasDismissButton = true;
  ExteriorTitle = "Surgery";
  if (_plasticSurgery) CustomEmojiIndex = PalimorEmojiHub::EmojiForPlasticSurgery(*_plasticSurgery);
}

bool PalimorScenarioPlasticSurgery::ScenarioStillApplies() {
  return _plasticSurgery && _doctor && ScenarioKit::CurrentHero();
}

void PalimorScenarioPlasticSurgery::RefreshScenario() {
  // Table and choices are emptied first, so repeated refreshes don't pile up and nothing is
  // offered without both a procedure and a surgeon.
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (_plasticSurgery && _doctor) {
    Title = PalimorReference::CapitalizeString(_plasticSurgery->Name());
    Body = _doctor->NameString() + " can perform " + _plasticSurgery->DescriptiveName() + " on you.";
    // Stored because ChoiceSelectedAtIndex charges this same amount, which keeps the price paid
    // equal to the price shown.
    _cost = _doctor->CostForPerformingPlasticSurgery(_plasticSurgery);
    TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
    ChoiceArray.emplace_back("Get the surgery", false, true);
    ChoiceArray.emplace_back("No way I'm doing that", false, false);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioPlasticSurgery::ShowFromDerived() {
  Show();
}

void PalimorScenarioPlasticSurgery::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

// Runs the whole operation: charge, let the surgeon succeed or fail, apply the effects to the
// hero, insert the result and log one line. The accepting button is recognised by the word
// "surgery" in its key, which the refusal lacks, so rewording either button can change what it
// does.
void PalimorScenarioPlasticSurgery::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_plasticSurgery || !_doctor ||
      ScenarioKit::ChoiceKey(*this, indexZI).find("surgery") == std::string::npos) {
    ScenarioKit::RefreshAndLog("");
    return;
  }
  PalimorSimHero& hero = *life->Hero;
  const PalimorDataPlasticSurgery& surgery = *_plasticSurgery;
  const std::string surgeon = _doctor->NameString();
  // The charge comes before the outcome is known, so a botch costs as much as a success. If the
  // hero can't pay, nothing else happens here, not even the log line.
  if (!ScenarioKit::ChargeOrChainCannotAfford(*this, _cost,
                                              "to pay " + surgeon + " for " + surgery.DescriptiveName()))
    return;

  std::string line;
  if (_doctor->SucceedsAtPlasticSurgery(_plasticSurgery)) {
    line = "I had " + surgery.DescriptiveName() + " performed by " + surgeon + ".";
    std::string body = "Your " + surgery.Name() + " was successful.";
    if (surgery.Procedure.find("penis") != std::string::npos) {
      // 0 to 49 millimetres, so the text ranges from "0 millimeters" to "4.90 centimeters".
      const std::string gain = LengthGain(Draw(50));
      line += " My penis is now " + gain + " longer.";
      body += "\n\nYour penis is now " + gain + " longer.";
    }
    const bool sexChange = surgery.Procedure == kSexChange;
    const std::string title = sexChange ? Pick({"I feel free", "This is who <br>I was meant to be",
                                                "This is gonna take<br> some getting used to"})
                                        : Pick({"How you like me now", "Fixer-upper no more",
                                                "Feeling a little stiff", "Am I beautiful yet?"});
    // Recorded on success only; a botched procedure is not added.
    life->PlasticSurgeriesArray.push_back(surgery.Procedure);
    const int looks = LooksGain(hero, surgery);
    // For an ordinary procedure the looks score serves as both happiness and bar. A sex change
    // replaces both with its own pair, and ChangeSex also extends the log line, which must be set
    // by then.
    const auto [happiness, fifths] = sexChange ? ChangeSex(*this, hero, line) : std::make_pair(looks, looks);
    hero.ImpactHappiness(ScenarioKit::ImpactScoreFromCatalogue(happiness));
    // Each fifth is worth 20, so a score of 3 fills the bar to 60.
    ScenarioKit::InsertResult(*this, title, body)->BarGraphArray = {GenericBarGraph("Results", fifths * 20)};
  } else {
    line = "I had a botched " + surgery.Name() + "!";
    const std::string title =
        Pick({"Oh my god", "Are you kidding me?!", "Unbelievable", "Where's my lawyer"});
    const int danger = std::max(0, surgery.DangerScore);
    // Capped like the looks gain: a danger of 4 draws 0 to 7 and keeps at most 4 before the
    // conversion.
    int health = ScenarioKit::ImpactScoreFromCatalogue(std::min(Draw(2 * danger), danger));
    // Makes sure a botch always costs some health, even when the draw or the conversion gives 0.
    if (health == 0) health = kFallbackDamage;
    // A procedure that does not touch the looks can't spoil them; the others cost 4 or 5.
    const int looks = surgery.AppearanceScore >= 1 ? 4 + Draw(2) : 0;
    const int happiness = 4 + Draw(2);
    hero.ImpactHealth(-health);
    hero.ImpactAppearance(-looks);
    hero.ImpactHappiness(-happiness);
    // Tested after the health loss has been applied. A danger of 3 never kills here, whatever
    // health is left; 4 or more does once health is below 1.
    if (surgery.DangerScore > kDeadlyDanger && hero.Att_health < 1)
      ScenarioKit::KillHero(
          *this, [this](PalimorSimDeath& death) { death.UpdateWithFatalPlasticSurgery(_plasticSurgery); });
    // The bar is the average of the three losses at 20 a point: health 3, looks 4 and happiness 5
    // give 240 / 3 = 80. Untouched looks still count as a third, so 3, 0 and 4 give 46.
    ScenarioKit::InsertResult(*this, title, "Your " + surgery.Name() + " was botched by " + surgeon + "!")
        ->BarGraphArray = {GenericBarGraph("Damage", (20 * health + 20 * looks + 20 * happiness) / 3, true)};
    ScenarioKit::AppendObituarySentence(
        "Friends say they couldn't stop laughing after {0} got a botched {1}.",
        {ScenarioKit::HeOrShe(hero.Gender), surgery.Name()});
  }
  ScenarioKit::RefreshAndLog(line);
}
