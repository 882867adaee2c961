// The first kiss: with tongue, without, or running away, scored by the schoolmate's looks.
#include "scenarios/family/PalimorScenarioLoveFirstKiss.h"

#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPast.h"
#include "model/PersonTypes.h"
#include "scenarios/career/SchoolSteps.h"

namespace {

// Offers a first kiss with a newly generated schoolmate and turns the answer into changes to the
// hero, a log line and, after a kiss, a result card. The schoolmate's looks steer the outcome:
// they set the happiness gained, the range of the experience score and whether running away is a
// loss. RefreshScenario has to set _kissee before an answer can count; without a schoolmate no
// choices are built and an answer is ignored.
int WholeLooks(const PalimorSimLover& kissee) {
  return PalimorReference::SafeTruncateToInt(kissee.Att_appearance);
}

// A better-looking schoolmate makes the kiss the sweeter.
int HappinessOfTheKiss(float looks) {
  // The limits themselves belong to the lower step: 75 gives 3 and 50 gives 1.
  if (looks > 75) return 4;
  if (looks > 50) return 3;
  return 1;
}

}  // namespace

PalimorScenarioLoveFirstKiss::PalimorScenarioLoveFirstKiss() {
  HasDismissButton = false;
  ExteriorTitle = "Love";
  Title = "First Kiss";
}

bool PalimorScenarioLoveFirstKiss::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  if (!SchoolSteps::InElementaryOrHighSchool(hero) || hero.Age < 10) return false;
  // A former partner rules the scenario out as much as a present one. A life without a Past object
  // counts as having no former partners.
  if (life->Lover || (life->Past && !life->Past->ExLoverArray.empty())) return false;
  if (life->NumSexualPartners != 0 || hero.Sexuality != SEXUALITY::_UNDECIDED) return false;
  // Showings are counted, not kisses, so a hero who ran away does not get a second offer from the
  // draw.
  return life->PresentedCountForScenario(kClassName) == 0;
}

void PalimorScenarioLoveFirstKiss::RefreshScenario() {
  _kissee = PalimorLife::GenerateLoverCandidate();
  BarGraphArray.clear();
  ChoiceArray.clear();
  if (_kissee) {
    const PalimorSimLover& kissee = *_kissee;
    Body = ScenarioKit::Fill(
        "You have an opportunity to have your first kiss with a {0} named {1}.\n\nWhat will you do?",
        {ScenarioKit::BoyOrGirl(kissee.Gender), ScenarioKit::FullName(kissee)});
    BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", kissee.Att_appearance));
    // The answers may appear in any order, which is why the handler reads their words instead of
    // relying on the index.
    RandomizeChoices = true;
    const std::string her = ScenarioKit::HimOrHer(kissee.Gender);
    // The handler looks for "no tongue", "tongue" and "run away", so rewording these three labels
    // means changing the tests there as well.
    ChoiceArray.emplace_back("Kiss " + her + " with tongue", false, true);
    ChoiceArray.emplace_back("Kiss " + her + " but definitely no tongue", false, true);
    ChoiceArray.emplace_back("Run away from " + her, false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveFirstKiss::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_kissee) return;
  PalimorSimHero& hero = *life->Hero;
  const PalimorSimLover& kissee = *_kissee;
  const float looks = kissee.Att_appearance;
  const std::string fullName = ScenarioKit::FullName(kissee);
  const std::string her = ScenarioKit::HimOrHer(kissee.Gender);

  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  std::string title;
  std::string body;
  float experience = 0;
  // True for both ways of kissing, because "no tongue" contains "tongue".
  const bool kissed = key.find("tongue") != std::string::npos;
  // Must come before the test of kissed, which would otherwise take this answer for a kiss with
  // tongue.
  if (key.find("no tongue") != std::string::npos) {
    // Looks are the ceiling here: with looks of 60 the draw gives 0 to 59.
    experience = static_cast<float>(PalimorReference::GetRandomNumber(0, WholeLooks(kissee)));
    line = ScenarioKit::Fill("I had my first kiss with {0}. I made sure to not slip {1} any tongue.",
                             {fullName, her});
    title = ScenarioKit::DrawQuip({"All grown up", "Kinda awkward", "Forgot my chapstick", "1st baseman"});
    body = "You kissed " + fullName + ".";
  } else if (kissed) {
    const std::string taste = PalimorDataHub::GetRandomGrossTaste();
    // Here looks are the floor: with looks of 60 the draw adds 0 to 39, for an experience of 60 to
    // 99. For the same schoolmate this beats the kiss without tongue.
    experience = looks + static_cast<float>(PalimorReference::GetRandomNumber(
                             0, PalimorReference::SafeTruncateToInt(100 - looks)));
    const std::string she =
        PalimorReference::CapitalizeFirstLetterOfSentenceString(ScenarioKit::HeOrShe(kissee.Gender));
    line = ScenarioKit::Fill("I tongue-kissed {0}. It was my first kiss. {1} tasted like {2}.",
                             {fullName, she, taste});
    title = ScenarioKit::DrawQuip({"All grown up", "Mature palette", "Grab a mint", "Wowza"});
    body = ScenarioKit::Fill("You tongue-kissed {0}.\n\n{1} tasted like {2}.", {fullName, she, taste});
  } else if (key.find("run away") != std::string::npos) {
    // Running from someone with looks above 50 is a missed chance; from anyone else it counts as
    // self-control. Title and body stay empty, as no card is shown for it.
    if (looks > 50) {
      hero.ImpactHappiness(-2);
      hero.ImpactDiscipline(-2);
    } else {
      hero.ImpactDiscipline(2);
    }
    line = ScenarioKit::Fill("I could have had my first kiss with {0} but I ran away from {1}.",
                             {fullName, her});
  }
  if (kissed) {
    // Shared by both kisses: they earn the same discipline and happiness, and differ only in the
    // texts and the experience.
    hero.ImpactDiscipline(2);
    hero.ImpactHappiness(HappinessOfTheKiss(looks));
    // The inserted card is returned, so the experience bar can still be added to it.
    const std::shared_ptr<PalimorScenario> card = ScenarioKit::InsertResult(*this, title, body);
    card->BarGraphArray.push_back(ScenarioKit::AttributeBar("Experience", experience));
  }
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoveFirstKiss::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveFirstKiss::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
