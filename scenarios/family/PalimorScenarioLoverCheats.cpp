// The partner's cheating found out: the discovery by draw, and forgiving, arguing, ending it or an
// assault.
#include "scenarios/family/PalimorScenarioLoverCheats.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "scenarios/crime/PalimorScenarioAttackOutbound.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"

namespace {

// Takes one discovered affair from the draw to its aftermath. ScenarioIsEligibleForRandomPush
// holds the partner's TimesCheatedOnHero against CheatingCap, Show builds the dialog or passes it
// over, and ChoiceSelectedAtIndex applies the answer. Choices are tied to their effects by words
// in their labels, so RefreshScenario and ChoiceSelectedAtIndex have to change together. The count
// goes up when the player answers, not when the dialog is shown.
constexpr int kHomeDiscoveries = 18;
// Has to match PrisonDiscovery, where cases 0 and 1 and the default make three stories.
constexpr int kPrisonDiscoveries = 3;

bool IsMarried(const PalimorSimLover& partner) {
  return partner.RelationshipStatus == LOVER_RELATIONSHIP_STATUS::_MARRIED;
}

// A country that is not known counts as one outside Asia.
bool LivesInAsia(const PalimorSimHero& hero) {
  return hero.PlaceOfResidence && hero.PlaceOfResidence->Country &&
         hero.PlaceOfResidence->Country->Continent == "Asia";
}

// What the hero is told; `p` is "your girlfriend, Anna,". The rival is of the hero's gender.
std::string PrisonDiscovery(int draw, const std::string& p, const PalimorSimLover& partner,
                            const PalimorSimHero& hero) {
  const std::string rival = ScenarioKit::ManOrWoman(hero.Gender);
  switch (draw) {
    case 0:
      return ScenarioKit::Fill(
          "Your friend informed you that another {0} has been spending the night with {1} while you've been "
          "in prison.",
          {rival, p});
    case 1:
      return "You discovered that " + p + " has been seeing someone else while you are in prison.";
    default:
      // This sentence starts with the partner, so it builds its own phrase after a capital "Your"
      // instead of using `p`; the added comma closes the name as it does in `p`.
      return ScenarioKit::Fill(
          "Your {0} sent you a sex tape {1} made with another {2} while you've been in prison.",
          {ScenarioKit::PartnerPhrase(partner) + ",", ScenarioKit::HeOrShe(partner.Gender), rival});
  }
}

// Empty when the draw's condition does not hold for this couple.
std::string HomeDiscovery(int draw, const std::string& p, const PalimorSimLover& partner,
                          const PalimorSimHero& hero) {
  const std::string rival = ScenarioKit::ManOrWoman(hero.Gender);
  const bool femalePartner = partner.Gender == GENDER::_FEMALE;
  switch (draw) {
    case 0:
      return "You discover that " + p + " cheated on you.";
    case 1:
      return ScenarioKit::Fill("You come home to find {0} engaged in sexual intercourse with another {1}.",
                               {p, rival});
    case 2:
      return "You find " + p + " making out with someone else.";
    case 3:
      return ScenarioKit::Fill("You discover {0} texting naked pics to another {1}.", {p, rival});
    case 4:
      return "You come home early one afternoon and find " + p + " having an orgy.";
    case 5:
      return ScenarioKit::Fill("Your friend tells you {0} noticed that {1} has a profile on a dating app.",
                               {ScenarioKit::HeOrShe(hero.Gender), p});
    case 6:
      return ScenarioKit::Fill("You discover that {0} has a {1} lover.",
                               {p, femalePartner ? "lesbian" : "gay"});
    case 7:
      // An empty string asks Discovery for another draw. The stories limited to a female partner
      // all use it this way.
      if (!femalePartner) return "";
      return "You found out " + p + " is cheating with the pool boy.";
    case 8:
      if (!femalePartner) return "";
      return "You found out that the mailman has been giving " + p + " his package.";
    case 9:
      // "Another" wife or husband needs a marriage, and "in Asia" needs a couple living elsewhere.
      // With no known residence or country LivesInAsia is false, so a married couple can still get
      // this story.
      if (!IsMarried(partner) || LivesInAsia(hero)) return "";
      // The second spouse stands where the hero stands, so the noun follows the hero's gender: a
      // female hero's partner has another wife.
      return ScenarioKit::Fill("You found out that {0} has another {1} in Asia.",
                               {p, hero.Gender == GENDER::_FEMALE ? "wife" : "husband"});
    case 10:
      return "You discover that " + p + " has posted an ad online seeking an S&M relationship.";
    case 11:
      return ScenarioKit::Fill("You hear {0} call out another {1}'s name while having sex.", {p, rival});
    case 12:
      return ScenarioKit::Fill(
          "You hired a private investigator and discover that {0} is dating someone half {1} age.",
          {p, ScenarioKit::HisOrHer(partner.Gender)});
    case 13:
      return ScenarioKit::Fill(
          "You discover that {0} has been soliciting {1} on the corner of an intersection in a seedy part of "
          "town.",
          {p, femalePartner ? "men" : "women"});
    case 14:
      if (!femalePartner) return "";
      return "You found a positive pregnancy test in " + PalimorReference::AddPossessionToNameString(p) +
             " purse despite not having had sex with her in more than 9 months.";
    case 15:
      if (!femalePartner) return "";
      return "You discover that " + p + " has an escort profile online.";
    case 16:
      if (!femalePartner) return "";
      return "Your friend tells you he noticed that " + p + " is a webcam girl.";
    // Cases 0 to 16 and this one make the 18 of kHomeDiscoveries; a story added above needs the
    // constant raised with it. This one has no condition, so it can end the redraws for any
    // couple.
    default:
      return "You discover " + p + " has been cheating when you find a used condom in the bathroom.";
  }
}

std::string Discovery(const PalimorSimLover& partner, const PalimorSimHero& hero) {
  const std::string p = "your " + ScenarioKit::PartnerPhrase(partner) + ",";
  // The prison stories have no conditions and are never empty, so one draw is enough and the loop
  // below is left to the home stories.
  if (hero.CurrentlyInPrison())
    return PrisonDiscovery(PalimorReference::GetRandomNumber(0, kPrisonDiscoveries), p, partner, hero);
  // Most draws hold for every couple, so the redraws end.
  std::string text;
  // In the narrowest case, a male partner who is unmarried or whose hero lives in Asia, draws 7,
  // 8, 9, 14, 15 and 16 come back empty and 12 of the 18 still hold. A new conditional story must
  // leave some that hold for everyone, or this loop could not end.
  while (text.empty())
    text = HomeDiscovery(PalimorReference::GetRandomNumber(0, kHomeDiscoveries), p, partner, hero);
  return text;
}

// A fling of the partner's may have left her pregnant.
void MaybePregnantByTheFling(PalimorScenario& scenario, PalimorSimLover& partner) {
  // The attempt stands last so that it is made only for a female partner with _HETERO sexuality.
  // The pregnancy scenario is queued only when the attempt succeeds.
  if (partner.Gender == GENDER::_FEMALE && partner.Sexuality == SEXUALITY::_HETERO &&
      partner.ImpregnateAttemptWithType(PREGNANT::_FROM_FLING))
    ScenarioKit::InsertAhead(scenario, std::make_shared<PalimorScenarioPregnancy>());
}

}  // namespace

PalimorScenarioLoverCheats::PalimorScenarioLoverCheats() {
  // There is no dismiss button, so the answer has to come through one of the choices that
  // RefreshScenario builds.
  HasDismissButton = false;
}

int PalimorScenarioLoverCheats::CheatingCap(const PalimorSimLover& lover) {
  // A weak relationship is settled first and craziness is then ignored: strength 3 with craziness
  // 97 gives 1, not 5. From strength 5 up the thresholds run from high to low and the first one
  // reached decides, so they must stay in falling order; craziness 92 misses 95, reaches 90 and
  // gives 4.
  if (lover.RelationshipStrength < 5) return 1;
  const float c = lover.Att_craziness;
  if (c >= 95) return 5;
  if (c >= 90) return 4;
  if (c >= 80) return 3;
  if (c >= 60) return 2;
  if (c >= 50) return 1;
  return 0;
}

bool PalimorScenarioLoverCheats::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !life->Lover) return false;
  const PalimorSimHero& hero = *life->Hero;
  const PalimorSimLover& lover = *life->Lover;
  if (hero.Age < 18 || hero.Gender == lover.Gender) return false;
  // Strictly below the cap: with a cap of 2 the draw is open at 0 or 1 counted cheats and closed
  // at 2. A cap of 0, for a strong relationship and craziness below 50, closes it from the start.
  return lover.TimesCheatedOnHero < CheatingCap(lover);
}

bool PalimorScenarioLoverCheats::ScenarioStillApplies() {
  return ScenarioKit::CurrentPartner() != nullptr;
}

void PalimorScenarioLoverCheats::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (life && life->Hero && life->Lover) {
    const PalimorSimHero& hero = *life->Hero;
    const PalimorSimLover& partner = *life->Lover;
    ExteriorTitle = partner.RelationshipStatusString();
    Title = "Cheater";
    // The story is drawn again at each refresh and is not stored, so a second refresh may tell
    // another one. The answer does not depend on which story was told.
    Body = Discovery(partner, hero) + "\n\nWhat will you do?";
    const std::string him = ScenarioKit::HimOrHer(partner.Gender);
    // Cleared first, since a repeated refresh would otherwise add the same answers again.
    ChoiceArray.clear();
    ChoiceArray.emplace_back("Forgive and forget", false, true);
    ChoiceArray.emplace_back("Argue with " + him, false, true);
    // Exactly one of the two endings is offered, and ChoiceSelectedAtIndex tells them apart by
    // "divorce" and "break up".
    ChoiceArray.emplace_back((IsMarried(partner) ? "Divorce " : "Break up with ") + him, false, true);
    // Added last and only for a free hero, so the list has three or four entries. The handler goes
    // by label and not by position, so the length does not matter to it.
    if (!hero.CurrentlyInPrison()) ChoiceArray.emplace_back("Assault " + him, false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoverCheats::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // Without a partner nothing is counted and nothing is logged.
  if (!life || !life->Hero || !life->Lover) return;
  PalimorSimHero& hero = *life->Hero;
  // A shared pointer of its own keeps the partner alive through this method, even if ending the
  // relationship clears life->Lover.
  const std::shared_ptr<PalimorSimLover> partner = life->Lover;
  const std::string him = ScenarioKit::HimOrHer(partner->Gender);

  // These costs come before the answer is read, so each branch adds to them. Happiness comes to -4
  // for forgiving (-5 + 1), -6 for arguing, -2 for breaking up or divorcing and -5 for an assault;
  // relationship strength to -2 for forgiving and -6 for arguing.
  partner->TimesCheatedOnHero += 1;
  std::string line = ScenarioKit::FirstName(*partner) + " cheated on me.";
  hero.ImpactHappiness(-5);
  partner->ImpactRelationshipStrength(-2);

  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  // Set only by forgiving and arguing; it decides whether the fling may still lead to a pregnancy
  // in this life.
  bool stayTogether = false;
  if (key.find("forgive") != std::string::npos) {
    hero.ImpactHappiness(1);
    hero.ImpactDiscipline(1);
    line = ScenarioKit::Fill("{0} I forgave {1}.", {line, him});
    stayTogether = true;
  } else if (key.find("argue") != std::string::npos) {
    hero.ImpactHappiness(-1);
    hero.ImpactDiscipline(-2);
    partner->ImpactRelationshipStrength(-4);
    // Drawn once and kept, so that the log line and the result message name the same action.
    const std::string verb = PalimorDataHub::GetRandomArguerAction();
    line = ScenarioKit::Fill("{0} I {1} {2}.", {line, verb, him});
    ScenarioKit::InsertResult(
        *this, "Don't do it again",
        "You " + verb + " your " + ScenarioKit::PartnerPhrase(*partner) + ", for cheating on you.");
    stayTogether = true;
  } else if (key.find("break up") != std::string::npos) {
    hero.ImpactHappiness(3);
    hero.ImpactDiscipline(3);
    // The log line is put together before the relationship is ended below.
    line += " I broke up with " + ScenarioKit::FullName(*partner) + ".";
    const std::string title =
        ScenarioKit::DrawQuip({"Good riddance", "I'm worth more than that", "I don't want no scrubs"});
    ScenarioKit::EndRelationshipWithMessage(
        *this, title, "You broke up with your " + ScenarioKit::PartnerPhrase(*partner) + ".");
    ScenarioKit::AppendObituarySentence("Friends say {0} didn't take any BS from anybody.",
                                        {ScenarioKit::HeOrShe(hero.Gender)});
  } else if (key.find("divorce") != std::string::npos) {
    hero.ImpactHappiness(3);
    hero.ImpactDiscipline(4);
    line += " I divorced " + ScenarioKit::FullName(*partner) + ".";
    // Unlike the break-up, a divorce passes no title or message of its own here.
    ScenarioKit::EndRelationship(*this);
  } else if (key.find("assault") != std::string::npos) {
    // The attack scenario is given the partner directly. The relationship is not ended here, and
    // the log line stays at the bare "cheated on me".
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioAttackOutbound>(partner));
  }
  ScenarioKit::RefreshAndLog(line);
  // Comes after the log entry, so the cheat is written down before a pregnancy is queued.
  if (stayTogether) MaybePregnantByTheFling(*this, *partner);
}

void PalimorScenarioLoverCheats::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoverCheats::Show() {
  // Checked again at opening, because the relationship may have ended after this dialog was
  // queued. PassOver lets the scenarios behind it go on, and the return keeps the base class from
  // showing an empty dialog.
  if (!ScenarioStillApplies()) {
    ScenarioKit::PassOver(*this);
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
