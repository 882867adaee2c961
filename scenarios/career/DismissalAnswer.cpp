// The two answers of a dismissal.
#include "scenarios/career/DismissalAnswer.h"

#include "data/PalimorDataHub.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"

// Reads the key of the chosen button, changes the hero to match and returns what kind of answer it
// was, so the caller can write its own text. The search is case-sensitive and expects a lower-case
// key.
DismissalAnswer::Given DismissalAnswer::Give(PalimorSimHero& hero, const std::string& choiceKey) {
  Given given;
  if (choiceKey.find("insult") != std::string::npos) {
    hero.ImpactDiscipline(-3);
    hero.ImpactKarma(-2);
    hero.ImpactHappiness(1);
    given.kind = Kind::Insult;
    given.insult = PalimorDataHub::GetRandomInsultForGender(GENDER::_MALE);
  } else if (choiceKey.find("wish") != std::string::npos) {
    hero.ImpactDiscipline(2);
    hero.ImpactKarma(2);
    given.kind = Kind::Thanks;
  }
  return given;
}
