// The deportation to the newest legal residence: the move, the partner who stays behind, and the
// arrest that waits where the hero returns.
#include "scenarios/crime/PalimorScenarioDeportation.h"

#include "data/PalimorDataCountry.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "model/TravelTypes.h"
#include "scenarios/crime/CrimeTexts.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"

namespace {

// Null when there is no past, which ScenarioStillApplies takes as nowhere to go.
std::shared_ptr<PalimorSimPlace> LegalResidenceToReturnTo() {
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  return past ? past->LastLegalPlaceOfResidence() : nullptr;
}

// Empty when the place or its country is missing.
std::string CountryFullName(const std::shared_ptr<PalimorSimPlace>& place) {
  return place && place->Country ? place->Country->FullName() : "";
}

void RecordDeportation(PalimorSimHero& hero, const std::shared_ptr<PalimorSimPlace>& destination) {
  auto move = std::make_shared<PalimorSimEmigration>();
  move->Type = EMIGRATION_TYPE::_DEPORTATION;
  // Has to be read before the residence is overwritten at the end, or the record would show the
  // destination on both sides of the move.
  move->FromPlace = hero.PlaceOfResidence;
  move->ToPlace = destination;
  move->HeroAgeAtEmigration = hero.Age;
  if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
    past->EmigrationHistoryArray.push_back(move);
  // The hero moves even when there is no past to hold the record.
  hero.PlaceOfResidence = destination;
}

}  // namespace

PalimorScenarioDeportation::PalimorScenarioDeportation() {
  ExteriorTitle = "Emigration";
  Title = "Deported";
  HasDismissButton = false;
}

bool PalimorScenarioDeportation::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  const std::shared_ptr<PalimorSimPlace> destination = LegalResidenceToReturnTo();
  return hero && destination && !destination->IsTheSamePlaceAs(hero->PlaceOfResidence);
}

void PalimorScenarioDeportation::RefreshScenario() {
  // Kept in the member so that the answer sends the hero to the very country the dialog named,
  // without looking it up again.
  _deportingToPlace = LegalResidenceToReturnTo();
  Body = CrimeTexts::ResidenceDemonym() + " immigration authorities are deporting you back to " +
         CountryFullName(_deportingToPlace) + ".\n\nHow will you behave?";
  ChoiceArray.clear();
  ChoiceArray.emplace_back("Cooperate with authorities", false, true);
  ChoiceArray.emplace_back("Resist deportation", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioDeportation::ShowFromDerived() {
  Show();
}

void PalimorScenarioDeportation::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioDeportation::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // The destination is set by RefreshScenario, so an answer before the dialog was built changes
  // nothing.
  if (!life || !life->Hero || !_deportingToPlace) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // Taken before RecordDeportation changes the residence, so the log and the obituary name the
  // country that deports, not the one the hero returns to.
  const std::string demonym = CrimeTexts::ResidenceDemonym();
  std::string line;
  if (key.find("cooperate") != std::string::npos) {
    hero.ImpactDiscipline(1);
    line = "I cooperated with " + demonym + " immigration authorities.";
  } else if (key.find("resist") != std::string::npos) {
    hero.ImpactDiscipline(-1);
    line = "I resisted " + demonym + " immigration authorities.";
  }
  ScenarioKit::AppendObituarySentence(
      "{0} was once apprehended and deported by {1} authorities.",
      {PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(hero.Gender)), demonym});
  const std::string destination = CountryFullName(_deportingToPlace);
  const std::string body = "You have been deported back to " + destination + ".";
  line += "\nI have been deported back to " + destination + ".";

  // The move comes before any arrest is inserted: the capture scenario works with the open crimes
  // of the current residence, which by then must be the destination.
  RecordDeportation(hero, _deportingToPlace);
  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  // Crimes left open at the destination bring an arrest on return. Without any, the hero simply
  // arrives.
  if (past && !past->GetOpenCrimesInPlace(_deportingToPlace).empty())
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioCrimeCapture>());
  hero.ImpactHappiness(-4);

  // A copy of the pointer, so the partner object stays alive in this block even if ending the
  // relationship clears the one in the life.
  if (const std::shared_ptr<PalimorSimLover> partner = life->Lover) {
    const std::string firstName = partner->Name ? partner->Name->FirstName : "";
    const bool married = partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
    // Comes on top of the 4 taken for the deportation itself: 9 in all for a married hero, 8 for
    // an unmarried one with a partner.
    hero.ImpactHappiness(married ? -5 : -4);
    line += "\n" + firstName + " left me.";
    // Called after the partner's name and marital status have been read for the log and the
    // happiness loss.
    ScenarioKit::EndRelationshipWithMessage(
        *this, "Farewell", "Your " + ScenarioKit::PartnerPhrase(*partner) + ", has left you.");
  }
  ScenarioKit::InsertResultWithQuip(
      *this, {"Seriously", "I tried", "Back to square one", "Great to be back..."}, body);
  // The log is written last, so one entry holds the answer, the move and the parting.
  ScenarioKit::RefreshAndLog(line);
}
