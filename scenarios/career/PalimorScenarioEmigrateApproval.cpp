// The destination's answer, and the legal or illegal move that may follow it.
#include "scenarios/career/PalimorScenarioEmigrateApproval.h"

#include <utility>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/CrimeTypes.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "model/TravelTypes.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/JobReading.h"
#include "scenarios/career/MilitaryReading.h"
#include "scenarios/career/SchoolSteps.h"
#include "scenarios/crime/CrimeTexts.h"
#include "scenarios/crime/PalimorScenarioCrimeCapture.h"
#include "scenarios/crime/PalimorScenarioDeportation.h"

namespace {

// Turns a destination's answer into a dialog and then carries out the chosen move. RefreshScenario
// asks the place, and on approval works out who comes and what it costs; ChoiceSelectedAtIndex
// relies on those stored results, so a refresh must come first. A move ends the hero's occupation
// before it changes the residence. The helpers extend two texts as they go: the card body, shown
// as a result, and NarrativeString, which starts as the answer and is logged once at the end.
constexpr int kOldestChildWhoComes = 17;
// A partner comes along only above this relationship strength.
constexpr float kStrengthToCome = 50.0f;
// The draw runs from 0 to 49 and catches the hero when it is above the karma. A karma of 20 is
// caught by 21 to 49, 29 draws in 50; a karma of 49 or more is not caught.
constexpr int kCaughtBound = 50;

std::string CountryFullName(const std::shared_ptr<PalimorSimPlace>& place) {
  return ScenarioKit::CountryFullName(place);
}

std::string ChildWord(size_t children) {
  return children == 1 ? "child" : "children";
}

// A minor child who lives with the hero in the ordinary way. A mother takes all of them; a father
// only the partner's, and only when the partner comes too.
bool ComesAlong(const PalimorSimChild& child, const PalimorSimHero& hero, bool partnerComes) {
  // The age limit is inclusive: a child of 17 comes, one of 18 stays. Living with the hero is
  // required as well as the normal relationship status.
  if (!child.Alive || child.Age > kOldestChildWhoComes ||
      child.RelationshipStatus != CHILD_RELATIONSHIP_STATUS::_NORMAL || !child.IsLivingWithHero())
    return false;
  // For a hero who is not female, a partner who stays behind means no child comes, and a child
  // from an earlier relationship stays even when the partner comes.
  return hero.Gender == GENDER::_FEMALE || (partnerComes && child.IsChildWithCurrentLover());
}

// The partner who stays behind leaves the hero.
void PartnerStaysBehind(PalimorScenarioEmigrateApproval& approval) {
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  if (!partner || !hero) return;
  approval.NarrativeString += "\n" + ScenarioKit::FirstName(*partner) + " left me.";
  // The status is read before the relationship is ended below. Losing a spouse costs 3 happiness,
  // any other partner 2.
  hero->ImpactHappiness(partner->RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED ? -3 : -2);
  // A spouse's divorce is settled after the farewell.
  ScenarioKit::EndRelationshipWithMessage(approval, "Farewell",
                                          "Your " + ScenarioKit::PartnerPhrase(*partner) + ", has left you.");
}

// The school, service or job the hero leaves behind, added to the card's body and the narrative.
void LeaveOccupation(PalimorScenarioEmigrateApproval& approval, PalimorSimHero& hero, std::string& body) {
  // At most one occupation is ended, tested in the order school, service, job. Each branch builds
  // its text first, while the occupation it describes is still in place.
  if (const std::shared_ptr<PalimorSimOccupationStudent> student = SchoolSteps::CurrentEnrolment(hero)) {
    const std::string school = kestrum::AsciiLower(student->SchoolTypeString());
    student->SchoolStatus = SCHOOL_STATUS::_DROPPED_OUT;
    if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
      past->StudentHistoryArray.push_back(student);
    // The enrolment was marked as dropped out and filed in the past before it is detached here, so
    // the history keeps the final status.
    hero.Occupation = nullptr;
    body += "You dropped out of " + school + ".\n\n";
    approval.NarrativeString += "\nI dropped out of " + school + ".";
  } else if (const auto service = MilitaryReading::HeroService()) {
    const std::string army = CrimeTexts::ResidenceDemonym() + " " + MilitaryReading::BranchName(service);
    body += "You deserted the " + army + ".\n\n";
    approval.NarrativeString += "\nI deserted the " + army + ".";
    // Deserting also opens a desertion crime where the hero serves.
    hero.LeaveMilitaryWithDischargeType(MILITARY_DISCHARGE_TYPE::_DESERTED);
  } else if (const auto employee = JobReading::HeroEmployment()) {
    // Title and employer are copied into a string before the resignation, so the texts do not
    // depend on the job afterwards.
    const std::string job =
        JobReading::Title(employee->Job) + " for " + JobReading::EmployerName(employee->Job);
    body += "You quit your job as " + job + ".\n\n";
    approval.NarrativeString += "\nI quit my job as " + job + ".";
    hero.LeaveCurrentJobWithTerminationType(JOB_TERMINATION_TYPE::_RESIGNED);
  }
}

// The approved move of everybody who comes; adds to the card's body and the narrative.
void MoveLegally(PalimorScenarioEmigrateApproval& approval, std::string& body) {
  const std::shared_ptr<PalimorSimPlace>& destination = approval._place;
  const std::vector<std::shared_ptr<PalimorSimChild>>& children = approval._emigratingChildArray;
  const std::shared_ptr<PalimorSimLover> partner = ScenarioKit::CurrentPartner();
  // The flag dates from the last refresh, so the partner is looked up again: with no partner now,
  // nobody is moved or named.
  const bool partnerComes = partner && approval._currentLoverGoing;
  std::string& narrative = approval.NarrativeString;

  // This call moves the hero; the partner and the children are given their new residence
  // separately below. A child outside the stored array keeps the old one.
  ScenarioKit::MoveHeroTo(destination, EMIGRATION_TYPE::_LEGAL);
  if (partnerComes) partner->PlaceOfResidence = destination;
  for (const auto& child : children)
    child->PlaceOfResidence = destination;

  body += "You have emigrated to " + destination->Description() + ".";
  narrative += "\nI emigrated to " + destination->Description() + ".";
  if (partnerComes) narrative += " " + ScenarioKit::FirstName(*partner) + " came with me.";
  // The narrative so far goes in as {0} and the result replaces it, so the sentence about the
  // children lands after the one about the partner.
  if (!children.empty())
    narrative = ScenarioKit::Fill(
        "{0} My {1}, {2}, came with me.",
        {narrative, ChildWord(children.size()), PalimorReference::StringForChildArray(children)});

  const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast();
  // An approved move does not clear old crimes: an open one in the destination brings a capture.
  // It is inserted before the caller inserts the result, and what is inserted later shows first,
  // so the hero reads about the arrival before the capture.
  if (past && !past->GetOpenCrimesInPlace(destination).empty())
    ScenarioKit::InsertAhead(approval, std::make_shared<PalimorScenarioCrimeCapture>());
  // Comes after the texts about the move, so the narrative tells of the arrival first and the
  // parting second.
  if (partner && !partnerComes) PartnerStaysBehind(approval);
}

// Sneaking in; adds to the card's body and the narrative; answers whether the hero got through.
bool MoveIllegally(PalimorScenarioEmigrateApproval& approval, PalimorSimHero& hero, std::string& body) {
  const std::shared_ptr<PalimorSimPlace>& destination = approval._place;
  std::string& narrative = approval.NarrativeString;
  hero.ImpactKarma(-3);
  // The residence changes before the draw, so a hero who is caught has already been moved when the
  // deportation follows.
  ScenarioKit::MoveHeroTo(destination, EMIGRATION_TYPE::_ILLEGAL);
  // The karma after this move's own cost.
  if (hero.Att_karma < PalimorReference::GetRandomNumber(0, kCaughtBound)) {
    hero.ImpactHappiness(-2);
    body += "You were caught sneaking into " + CountryFullName(destination) + "!";
    narrative += "\nI was caught trying to sneak into " + CountryFullName(destination) + ".";
    // The deportation deals with the partner, who stayed where the hero was.
    ScenarioKit::InsertAhead(approval, std::make_shared<PalimorScenarioDeportation>());
    return false;
  }
  // Only a hero who got through gets this crime. It is filed under the destination, the same place
  // MoveLegally checks for open crimes.
  if (const std::shared_ptr<PalimorSimPast> past = ScenarioKit::CurrentPast())
    past->OpenCrimeArray.push_back(
        std::make_shared<PalimorSimCrime>(CRIME_TYPE::_ILLEGAL_IMMIGRATION, hero.Age, destination));
  body += "You illegally emigrated to " + destination->Description() + ".";
  narrative += "\nI illegally emigrated to " + destination->Description() + ".";
  // Nobody comes along on an illegal move, so any partner is left, however strong the
  // relationship.
  if (ScenarioKit::CurrentPartner()) PartnerStaysBehind(approval);
  return true;
}

}  // namespace

PalimorScenarioEmigrateApproval::PalimorScenarioEmigrateApproval(std::shared_ptr<PalimorSimPlace> thePlace)
    : _place(std::move(thePlace)) {
  HasDismissButton = true;
  DismissSelectedCallback = true;
  ExteriorTitle = "Emigration";
  // Without a place or its country the title and emoji stay unset; ScenarioStillApplies turns such
  // a dialog down.
  if (!_place || !_place->Country) return;
  Title = _place->Country->Name;
  CustomEmojiIndex = PalimorEmojiHub::EmojiForCountryCode(_place->Country->Code);
}

bool PalimorScenarioEmigrateApproval::ScenarioStillApplies() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero && _place && _place->Country && !ScenarioKit::InSameCountry(hero->PlaceOfResidence, _place);
}

void PalimorScenarioEmigrateApproval::RefreshScenario() {
  // Everything derived from the answer is reset first. Otherwise a second refresh would append the
  // same children again and raise the cost with them.
  _emigratingChildArray.clear();
  _currentLoverGoing = false;
  _cost = 0.0f;
  TableDictionary.Clear();
  ChoiceArray.clear();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_place) {
    PalimorScenario::RefreshScenario();
    return;
  }
  const std::string country = CountryFullName(_place);
  const std::string answerer = PalimorReference::CapitalizeString(country);

  // One answer per hero age: asking again within the year gets the same one.
  if (!_place->WillPermitHeroToEmigrate()) {
    NarrativeString = answerer + " denied my immigration request.";
    Body = answerer + " has denied your immigration request.";
    // The label doubles as the key: ChoiceSelectedAtIndex looks for "illegally" here and for
    // "emigrate to" in the approved choice. Rewording either label means changing that test too.
    ChoiceArray.emplace_back("Emigrate illegally", false, true);
    ChoiceArray.emplace_back("Never mind", false, true);
    PalimorScenario::RefreshScenario();
    return;
  }

  NarrativeString = answerer + " approved my immigration request.";
  Body = answerer + " approved your immigration request.";
  if (const std::shared_ptr<PalimorSimLover> partner = life->Lover) {
    // A strength of exactly 50 is a refusal. This must be settled before the children are
    // gathered, because a father's children depend on it.
    _currentLoverGoing = partner->RelationshipStrength > kStrengthToCome;
    Body += "\n\nYour " + ScenarioKit::PartnerPhrase(*partner) +
            (_currentLoverGoing ? ", has agreed to go with you." : ", has refused to go with you.");
  }
  for (const auto& child : life->ChildArray)
    if (child && ComesAlong(*child, *life->Hero, _currentLoverGoing)) _emigratingChildArray.push_back(child);
  if (!_emigratingChildArray.empty())
    Body = ScenarioKit::Fill("{0}\n\nYour {1}, {2}, will come with you.",
                             {Body, ChildWord(_emigratingChildArray.size()),
                              PalimorReference::StringForChildArray(_emigratingChildArray)});

  // The hero always counts as one. With a partner and two children there are 4 movers, so a price
  // of 1000 each gives a cost of 4000.
  const int movers = 1 + (_currentLoverGoing ? 1 : 0) + static_cast<int>(_emigratingChildArray.size());
  _cost = _place->CostToEmigrate() * static_cast<float>(movers);
  TableDictionary.Set("Cost", ScenarioKit::MoneyText(_cost));
  ChoiceArray.emplace_back("Emigrate to " + country, false, true);
  ChoiceArray.emplace_back("Actually, never mind", false, true);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioEmigrateApproval::DismissSelected() {
  // NarrativeString holds just the answer at this point, since the sentences about a move are
  // added only by a choice.
  ScenarioKit::RefreshAndLog(NarrativeString);
}

void PalimorScenarioEmigrateApproval::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_place) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string body;

  // Both ways of declining match neither test, so they fall through to the log with the answer
  // alone.
  if (key.find("emigrate to") != std::string::npos) {
    // An unaffordable move changes nothing; the answer is still logged.
    if (ScenarioKit::ChargeOrChainCannotAfford(*this, _cost, "to emigrate to " + CountryFullName(_place))) {
      // The occupation must end before the move: the army's name and the desertion crime are taken
      // from where the hero lives and serves now, not from the destination.
      LeaveOccupation(*this, hero, body);
      MoveLegally(*this, body);
      ScenarioKit::InsertResultWithQuip(
          *this, {"A fresh start", "Left it all behind", "New beginnings", "Change of pace"}, body);
    }
  } else if (key.find("illegally") != std::string::npos) {
    LeaveOccupation(*this, hero, body);
    // The result card is inserted after whatever the move itself inserted, so "Busted" shows ahead
    // of the deportation.
    if (MoveIllegally(*this, hero, body))
      ScenarioKit::InsertResultWithQuip(
          *this, {"Made it", "On the run", "Unwelcome", "They'll never catch me alive"}, body);
    else
      ScenarioKit::InsertResultWithQuip(
          *this, {"Busted", "You was this close", "This is all a misunderstanding", "I plead the 5th"}, body);
  }
  ScenarioKit::RefreshAndLog(NarrativeString);
}

void PalimorScenarioEmigrateApproval::ShowFromDerived() {
  Show();
}

void PalimorScenarioEmigrateApproval::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
