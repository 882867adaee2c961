// The hero assaults someone.
#include "scenarios/health/PalimorScenarioAttackOutbound.h"

#include <utility>

#include "engine/ScenarioKit.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimParent.h"
#include "model/PersonTypes.h"

// The other constructors delegate here, so the style and caption are set in one place. The
// description lands in mid-sentence after "assaulted", hence lower-case wording such as "the
// bully" or "mother".
PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(const std::string& someoneDescription, int gender,
                                                             bool retaliatory)
    : _attackRetaliatory(retaliatory), _attackeeDescription(someoneDescription), _attackeeGender(gender) {
  FeedbackStyleScenario = true;
  ExteriorTitle = "Conflict";
}

PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(int gender)
    : PalimorScenarioAttackOutbound("the bully", gender, false) {
  _attackeeIsBully = true;
}

// The pointer is read for the delegated arguments and moved only in the body, after the delegation
// is complete. A null parent falls back to "father" and the male gender.
PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(std::shared_ptr<PalimorSimParent> parent)
    : PalimorScenarioAttackOutbound(parent && parent->Gender == GENDER::_FEMALE ? "mother" : "father",
                                    parent ? parent->Gender : GENDER::_MALE, false) {
  _attackeeParent = std::move(parent);
}

// A lover is described by a pronoun, "her" or "him", and a null lover gives "him". As with the
// parent, the move must wait until the gender has been read.
PalimorScenarioAttackOutbound::PalimorScenarioAttackOutbound(std::shared_ptr<PalimorSimLover> lover)
    : PalimorScenarioAttackOutbound(lover && lover->Gender == GENDER::_FEMALE ? "her" : "him",
                                    lover ? lover->Gender : GENDER::_MALE, false) {
  _attackeeLover = std::move(lover);
}

void PalimorScenarioAttackOutbound::DismissSelected() {
  ScenarioKit::RefreshAndLog(_narrative);
}

bool PalimorScenarioAttackOutbound::ScenarioStillApplies() {
  return true;
}

// The description is worded twice, with "me" for the hero's log and "you" for the dialog, so a new
// kind of description must suit both.
void PalimorScenarioAttackOutbound::RefreshScenario() {
  _narrative = "I assaulted " + ScenarioKit::WithPronoun(_attackeeDescription, "me") + "!";
  DismissSelectedCallback = true;
  Title = "Ouch";
  Body = "You assaulted " + ScenarioKit::WithPronoun(_attackeeDescription, "you") + "!";
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioAttackOutbound::ShowFromDerived() {
  Show();
}

void PalimorScenarioAttackOutbound::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
