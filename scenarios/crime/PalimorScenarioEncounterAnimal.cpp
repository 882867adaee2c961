// An animal in the street: running, retreating, rescuing or petting, and the attack that may follow.
#include "scenarios/crime/PalimorScenarioEncounterAnimal.h"

#include <memory>
#include <vector>

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "scenarios/health/PalimorScenarioDiseaseContract.h"

namespace {

constexpr int kDangerous = 4;  // from this danger on, a success or failure is "Are you freaking crazy"

std::string WithArticle(const PalimorDataAnimal& animal) {
  return PalimorReference::AddIndefiniteArticleToString(animal.Animal);
}

// The animal's attack: health, perhaps death or rabies, and the "Help!" message. Answers the log
// line's ending.
std::string Attack(PalimorScenario& encounter, PalimorSimHero& hero,
                   const std::shared_ptr<PalimorDataAnimal>& animal) {
  // Starts with a space because the caller appends it to a finished sentence.
  const std::string ending = " The " + animal->Animal + " " + animal->AttackString + " me!";
  // The added 1 makes even an animal of danger 0 hurt: danger 3 hands -4 to the catalogue
  // conversion, danger 0 hands it -1.
  hero.ImpactHealth(ScenarioKit::ImpactScoreFromCatalogue(-(animal->DangerScore + 1)));
  // Health below 1 means death. The early return then skips the rabies roll, the "Help!" message
  // and the obituary sentence, which are for a hero who survives.
  if (hero.Att_health < 1) {
    ScenarioKit::KillHero(encounter,
                          [&animal](PalimorSimDeath& death) { death.UpdateWithKillerAnimal(animal); });
    return ending;
  }
  // The upper bound of GetRandomNumber is exclusive, so the roll is 1 to 15 and must be below the
  // score. A score of 4 passes on 1, 2 or 3, which is 3 in 15; a score of 1 or less cannot infect.
  if (PalimorReference::GetRandomNumber(0, 15) + 1 < animal->RabidScore) {
    const std::shared_ptr<PalimorDataDiseaseType> rabies = PalimorDataHub::GetDiseaseTypeForString("rabies");
    // A hero who already has rabies does not catch it twice, and the disease dialog is inserted
    // only when a disease was really contracted.
    if (rabies && !hero.CurrentlySufferingFromDiseaseType(rabies))
      if (const std::shared_ptr<PalimorSimDisease> disease = hero.ContractDiseaseType(rabies))
        ScenarioKit::InsertAhead(encounter, std::make_shared<PalimorScenarioDiseaseContract>(disease));
  }
  ScenarioKit::InsertResult(encounter, "Help!",
                            "The " + animal->Animal + " " + animal->AttackString + " you!");
  ScenarioKit::AppendObituarySentence("Friends recount the time {0} was attacked by {1}.",
                                      {ScenarioKit::HeOrShe(hero.Gender), WithArticle(*animal)});
  return ending;
}

std::string TitleForDangerOr(const PalimorDataAnimal& animal, const std::vector<std::string>& titles) {
  // From the danger limit on, the title is the same for success and failure, and the list passed
  // in is not used.
  if (animal.DangerScore >= kDangerous) return "Are you freaking crazy";
  // The size can serve as the bound because it is exclusive: four titles give indexes 0 to 3. The
  // list must not be empty.
  return titles[static_cast<size_t>(PalimorReference::GetRandomNumber(0, static_cast<int>(titles.size())))];
}

// Rescuing or petting; answers the log line and whether the animal attacks.
std::string Approach(PalimorScenario& encounter, PalimorSimHero& hero, const PalimorDataAnimal& animal,
                     bool rescue, bool& attacks) {
  // The price of approaching an animal that scores at least 2 in both danger and aggression. It is
  // paid before the outcome is rolled, so success does not spare the hero.
  if (animal.DangerScore > 1 && animal.AggressionScore > 1) hero.ImpactIntelligence(-2);
  const std::string verb = rescue ? "rescue" : "pet";
  std::string line;
  // The roll is 1 to 20, and shyness narrows the winning range. Skittishness 1 needs a roll below
  // 4, so 3 in 20 succeed; at 4 or more the limit is 1 or less and success is impossible.
  if (PalimorReference::GetRandomNumber(0, 20) + 1 < 5 - animal.SkittishnessScore) {
    line = ScenarioKit::Fill("I encountered {0} and {1} it.",
                             {WithArticle(animal), rescue ? "successfully rescued" : "pet"});
    hero.ImpactHappiness(3);
    hero.ImpactKarma(3);
    ScenarioKit::InsertResult(
        encounter,
        TitleForDangerOr(animal,
                         {"Big heart", "Star citizen", "It lives to see another day", "Animal whisperer"}),
        ScenarioKit::Fill("You {0} the {1}!",
                          {rescue ? "successfully rescued" : "gently caressed", animal.Animal}));
    if (rescue)
      ScenarioKit::AppendObituarySentence(
          "A story is told at {0} funeral of how {1} once rescued {2}.",
          {ScenarioKit::HisOrHer(hero.Gender), ScenarioKit::HeOrShe(hero.Gender), WithArticle(animal)});
  } else if (PalimorReference::GetRandomNumber(0, 8) + 1 < animal.AggressionScore) {
    // Reached when the approach failed and a second roll of 1 to 8 fell below the aggression
    // score: a score of 4 attacks on 1, 2 or 3, or 3 in 8. No result is inserted here, because the
    // caller runs Attack once it sees the flag.
    line = ScenarioKit::Fill("I encountered {0} and tried to {1} it.", {WithArticle(animal), verb});
    attacks = true;
  } else {
    // The approach failed but the animal stays calm, so the hero gets a message and no harm.
    line = ScenarioKit::Fill("I encountered {0} and tried unsuccessfully to {1} it.",
                             {WithArticle(animal), verb});
    ScenarioKit::InsertResult(
        encounter,
        TitleForDangerOr(animal, {"Big heart", "Animal magnetism", "Brave but naive", "Hands to yourself"}),
        ScenarioKit::Fill("Your attempt to {0} the {1} was unsuccessful.", {verb, animal.Animal}));
  }
  // Added for the attempt itself, whether it succeeded, failed or is about to end in an attack.
  ScenarioKit::AppendObituarySentence("Friends describe {0} as having a soft spot for animals of all sizes.",
                                      {ScenarioKit::HimOrHer(hero.Gender)});
  return line;
}

}  // namespace

PalimorScenarioEncounterAnimal::PalimorScenarioEncounterAnimal() {
  ExteriorTitle = "Encounter";
  HasDismissButton = false;
}

bool PalimorScenarioEncounterAnimal::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  // Counts of 0 and 1 pass, so the draw can pick the encounter a second time but not a third.
  const int presented = life->PresentedCountForScenario(kClassName);
  return hero.Age > 17 && presented <= 1 && !hero.CurrentlyInPrison();
}

// Age and the count matter for the draw alone; an encounter already waiting needs just a hero
// outside prison.
bool PalimorScenarioEncounterAnimal::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && !hero->CurrentlyInPrison();
}

void PalimorScenarioEncounterAnimal::RefreshScenario() {
  // May give no animal. Then the dialog has no choices, the title and body stay as they were, and
  // ChoiceSelectedAtIndex does nothing.
  _animal = PalimorDataHub::GetRandomAnimal();
  ChoiceArray.clear();
  if (_animal) {
    CustomEmojiIndex = PalimorEmojiHub::EmojiForAnimal(*_animal);
    Title = PalimorReference::CapitalizeString(_animal->Animal);
    Body = PalimorDataHub::GetRandomCircumstance() + ", you encounter " + WithArticle(*_animal) +
           ".\n\nWhat will you do?";
    ChoiceArray.emplace_back("Run for my life", false, true);
    ChoiceArray.emplace_back("Retreat slowly", false, true);
    ChoiceArray.emplace_back("Try to rescue it", false, true);
    ChoiceArray.emplace_back("Pet it", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEncounterAnimal::ShowFromDerived() {
  Show();
}

void PalimorScenarioEncounterAnimal::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioEncounterAnimal::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!hero || !_animal) return;
  const PalimorDataAnimal& animal = *_animal;
  // The branches below look for words from the option texts of RefreshScenario, so those texts
  // have to keep "run", "retreat", "rescue" and "pet".
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  bool attacks = false;
  if (key.find("run") != std::string::npos) {
    // Animals of aggression 3 or less do not give chase; above that it is an even chance.
    attacks = animal.AggressionScore > 3 && PalimorReference::GetRandomNumber(0, 2) == 0;
    line = "I encountered " + WithArticle(animal) +
           (attacks ? " and ran for my life but it chased me!" : " and ran for my life. I evaded it.");
  } else if (key.find("retreat") != std::string::npos) {
    // The roll is 1 to 30 and the score itself counts as a hit here: aggression 5 is attacked on 1
    // to 5, or 1 in 6. Unlike running, retreating from a mildly aggressive animal carries some
    // risk.
    attacks = animal.AggressionScore >= PalimorReference::GetRandomNumber(0, 30) + 1;
    line = "I encountered " + WithArticle(animal) +
           (attacks ? " and tried to retreat but it chased me!" : " but retreated carefully.");
  } else if (key.find("rescue") != std::string::npos || key.find("pet") != std::string::npos) {
    // One function serves both answers; it sets the attack flag through its last argument.
    line = Approach(*this, *hero, animal, key.find("rescue") != std::string::npos, attacks);
  }
  // The attack is handled in one place for all four answers, after the branch has written its part
  // of the line, so the ending follows in the same log entry.
  if (attacks) line += Attack(*this, *hero, _animal);
  ScenarioKit::RefreshAndLog(line);
}
