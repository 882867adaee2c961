// A one-night stand: the offer by the hero's faithfulness, and what hooking up brings.
#include "scenarios/family/PalimorScenarioLoveHookup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataHookupScenario.h"
#include "data/PalimorDataHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimLover.h"
#include "model/PersonTypes.h"
#include "platform/random/RandomGenerator.h"
#include "scenarios/family/PalimorScenarioLoverArgues.h"
#include "scenarios/family/PalimorScenarioPregnancy.h"

namespace {

// Makes the hero an offer of a one-night stand and works out what follows if it is taken.
// RefreshScenario draws the candidate and words the offer around the relationship that would be
// betrayed. ChoiceSelectedAtIndex first records the encounter and the cheating, then lets at most
// one of pregnancy, disease or discovery by the partner follow, and may separately let the hero
// pass on a disease. Its steps depend on each other: the partner count, the recorded lover and the
// caught disease are each read or relied on further down.
constexpr int kMaleHeroClip = 11;
constexpr int kFemaleHeroClip = 10;

// The refusal button and the opening of the offer, by the relationship the hero would betray.
struct Faithfulness {
  // Stays in use for a hero without a partner and for a relationship status the switch does not
  // know; the prefix is then empty.
  std::string refusal = "No, I'm not into that";
  std::string prefix;
};

Faithfulness FaithfulnessTo(const PalimorSimLover* partner, const PalimorSimHero& hero) {
  Faithfulness faithfulness;
  if (!partner) return faithfulness;
  const bool femaleHero = hero.Gender == GENDER::_FEMALE;
  std::string situation;
  std::string word;
  // The situation says what the partner is and so goes mostly by the partner; the word says what
  // the hero is and goes by the hero. A man dating a woman reads "Even though you have a
  // girlfriend" and refuses as "a faithful boyfriend".
  switch (partner->RelationshipStatus) {
    case LOVER_RELATIONSHIP_STATUS::_DATING:
      situation = partner->Gender == GENDER::_FEMALE ? "have a girlfriend" : "have a boyfriend";
      word = femaleHero ? "girlfriend" : "boyfriend";
      break;
    case LOVER_RELATIONSHIP_STATUS::_ENGAGED:
      situation = "are engaged to " + ScenarioKit::FullName(*partner);
      word = femaleHero ? "fiancee" : "fiance";
      break;
    case LOVER_RELATIONSHIP_STATUS::_MARRIED:
      situation = "are married to " + ScenarioKit::FullName(*partner);
      word = femaleHero ? "wife" : "husband";
      break;
    default:
      return faithfulness;
  }
  faithfulness.refusal = "No, I'm a faithful " + word;
  // Ends in a comma and a space because the offer continues the sentence after it.
  faithfulness.prefix = "Even though you " + situation + ", ";
  return faithfulness;
}

// A story of the catalogue, or empty when there is none for the candidate.
std::string HookupStory(const PalimorSimLover& candidate, const std::string& prefix) {
  // The catalogue may have nothing for this gender; the caller takes the empty string as a sign to
  // use the plain offer.
  const auto story = PalimorDataHub::GetRandomHookupScenarioForGender(candidate.Gender);
  return story ? story->GetScenarioStringForLoverNameAndGenderAppendedToString(candidate.Name,
                                                                               candidate.Gender, prefix)
               : std::string();
}

// The order in which the hero's diseases are looked through for one to pass on: each gets a fresh
// random key, as a new identifier would give it, and the list is sorted by the keys.
using ShuffleKey = std::array<int, 4>;

ShuffleKey NewShuffleKey() {
  static kestrum::RandomGenerator generator;  // one for the whole run
  // Keys are compared number by number from the first. Four numbers up to INT_MAX make equal keys
  // next to impossible, and the stable sort would keep such a pair in its old order.
  ShuffleKey key{};
  for (int& part : key)
    part = generator.GetRandomNumber(0, INT_MAX);
  return key;
}

std::shared_ptr<PalimorSimDisease> SexuallyTransmittedDiseaseInRandomOrder(const PalimorSimHero& hero) {
  std::vector<std::pair<ShuffleKey, std::shared_ptr<PalimorSimDisease>>> keyed;
  // Each key is drawn once, before sorting. Drawing random numbers inside the comparison would
  // give contradictory answers, which std::stable_sort does not allow.
  for (const auto& disease : hero.DiseaseArray)
    keyed.emplace_back(NewShuffleKey(), disease);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The first match in the shuffled order wins, so with two sexually transmitted diseases among
  // five each is picked about half the time. The result has a DiseaseType, which the caller relies
  // on.
  for (const auto& [key, disease] : keyed)
    if (disease && disease->DiseaseType && disease->DiseaseType->IsSTD()) return disease;
  return nullptr;
}

// A female hero not pregnant yet may conceive with a male candidate.
bool ConceivedByTheFling(PalimorSimHero& hero, const PalimorSimLover& candidate) {
  // The attempt stands last so that it is made only when the other conditions hold; it works on
  // the hero and is more than a question.
  return hero.Gender == GENDER::_FEMALE && hero.Pregnant == PREGNANT::_NO &&
         candidate.Gender == GENDER::_MALE && hero.ImpregnateAttemptWithType(PREGNANT::_FROM_FLING);
}

// The one sentence about the hero's love life, if any: a cheat, or a single hero's count of partners.
void AddObituarySentence(const PalimorLife& life, const PalimorSimHero& hero, bool withPartner) {
  const bool female = hero.Gender == GENDER::_FEMALE;
  // Cheating takes the place of the sentence about numbers, even when this encounter brings the
  // count to 4, 5 or 10.
  if (withPartner) {
    ScenarioKit::AppendObituarySentence(female ? "Rumors suggest she was known to engage in adultery."
                                               : "Many perceived him as a womanizer.");
    return;
  }
  const std::string his = ScenarioKit::HisOrHer(hero.Gender);
  const std::string he = ScenarioKit::HeOrShe(hero.Gender);
  // The count already includes this encounter. Exact values are matched, so going from 3 to 4 adds
  // a sentence, while 6 to 9 add none.
  switch (life.NumSexualPartners) {
    case 4:
      ScenarioKit::AppendObituarySentence("Friends say {0} was known to be promiscuous.", {he});
      break;
    case 5:
      ScenarioKit::AppendObituarySentence(
          "Friends say there was a time in {0} life when {1} had trouble keeping {2} pants on.",
          {his, he, his});
      break;
    case 10:
      ScenarioKit::AppendObituarySentence(
          female ? "While some men labelled her slutty, her girlfriends considered her sexually empowered."
                 : "He was considered a stud by his male peers.");
      break;
    default:
      break;
  }
}

}  // namespace

PalimorScenarioLoveHookup::PalimorScenarioLoveHookup() {
  ExteriorTitle = "Hookup";
}

bool PalimorScenarioLoveHookup::ScenarioIsEligibleForRandomPush() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return false;
  const PalimorSimHero& hero = *life->Hero;
  const int presented = life->PresentedCountForScenario(kClassName);
  // Up to three showings, both age limits included. Having a partner does not rule the offer out,
  // unlike the random draw of a date.
  return presented <= 2 && hero.Age >= 18 && hero.Age <= 55 && !hero.CurrentlyInPrison();
}

void PalimorScenarioLoveHookup::RefreshScenario() {
  HasDismissButton = !PushScenario;
  _lover = ScenarioKit::NextDatingCandidate();
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  // A missing life or hero ends in the same message as a missing candidate, because the offer is
  // worded from all three.
  if (!_lover || !life || !life->Hero) {
    ScenarioKit::TurnIntoMessage(*this, "No luck", "You are unable to find anyone to hook up with.");
    PalimorScenario::RefreshScenario();
    return;
  }
  FeedbackStyleScenario = false;
  BarGraphArray.clear();
  ChoiceArray.clear();
  const PalimorSimLover& candidate = *_lover;
  const std::string fullName = ScenarioKit::FullName(candidate);
  Title = fullName;
  const Faithfulness faithfulness = FaithfulnessTo(life->Lover.get(), *life->Hero);

  // A queued offer tells a story of the catalogue, unless the content is kept clean.
  const bool plainOffer =
      (!PushScenario && PalimorReference::GetRandomNumber(0, 3) < 2) || PalimorReference::KeepItClean();
  std::string offer = plainOffer ? std::string() : HookupStory(candidate, faithfulness.prefix);
  // Covers both a plain offer and a catalogue without a fitting story. The capital is needed when
  // the prefix is empty and the sentence starts with "you".
  if (offer.empty())
    offer = PalimorReference::CapitalizeFirstLetterOfSentenceString(
        faithfulness.prefix + "you have an opportunity to have a one night stand with " + fullName + ".");
  Body = offer + "\n\nWhat will you do?";
  BarGraphArray.push_back(ScenarioKit::AttributeBar("Looks", candidate.Att_appearance));
  // The words "hook up" are what the handler looks for. None of the refusals contains them, so
  // refusing changes nothing.
  ChoiceArray.emplace_back("Hook up with " + ScenarioKit::HimOrHer(candidate.Gender), false, true);
  ChoiceArray.emplace_back(faithfulness.refusal, false, false);
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioLoveHookup::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !_lover) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  if (key.find("hook up") == std::string::npos && key.find("one night stand") == std::string::npos) return;
  PalimorSimHero& hero = *life->Hero;
  const std::shared_ptr<PalimorSimLover> partner = life->Lover;
  const PalimorSimLover& candidate = *_lover;

  // Raised before the obituary sentence is chosen at the end, which reads the new count.
  life->NumSexualPartners += 1;
  // Kept while the hero is pregnant from an earlier fling, so that birth names the right father.
  life->RecordOneNightStandLover(_lover);
  if (partner) {
    hero.ImpactKarma(-4);
    hero.ImpactDiscipline(-4);
    life->TimesCheatedOnLovers += 1;
  }

  bool caughtADisease = false;
  // Comes after the lover is recorded: with the hero already pregnant from this fling, the record
  // would hold on to an earlier name and birth could name the wrong father. Of the branches here
  // only the first that applies is taken, so a pregnancy rules out both a caught disease and an
  // argument from this encounter.
  if (ConceivedByTheFling(hero, candidate)) {
    hero.ImpactHappiness(-4);
    if (partner) partner->ImpactRelationshipStrength(-5);
    ScenarioKit::InsertAhead(*this, std::make_shared<PalimorScenarioPregnancy>());
  } else if (100 - hero.Att_karma > static_cast<float>(PalimorReference::GetRandomNumber(0, 500))) {
    // Reached with a chance of 100 minus karma in 500: karma 40 gives 60 in 500, or 12 percent,
    // and karma 100 gives none. A null result means nothing was caught, so the flag stays false.
    caughtADisease = ScenarioKit::CatchSexuallyTransmittedDisease(*this) != nullptr;
  } else if (partner) {
    if (ScenarioKit::PartnerFindsOut(150))
      ScenarioKit::InsertAhead(*this,
                               std::make_shared<PalimorScenarioLoverArgues>(LOVER_ARGUE_REASON::_CHEAT));
  } else {
    // Only a single hero who came away without pregnancy and missed the disease draw gains
    // happiness; an undiscovered cheat gains none.
    hero.ImpactHappiness(3);
  }

  const std::string fullName = ScenarioKit::FullName(candidate);
  std::string line = "I had a one night stand with " + fullName + ".";
  std::string body = "You had a one night stand with " + fullName + ".";
  std::string title =
      partner ? ScenarioKit::DrawQuip({"Adulterer", "Unfaithful", "Love rat", "Cheater", "Two timer"})
              : ScenarioKit::DrawQuip({"Oh yeah", "Just for tonight", "Quickie", "We all got needs"});
  // A disease caught just now is already the hero's, so without the flag the hero could be said to
  // give the candidate what was caught in this same encounter. Otherwise there is an even chance
  // of passing one on, provided the hero has one.
  if (!caughtADisease && PalimorReference::GetRandomNumber(0, 2) == 0) {
    if (const std::shared_ptr<PalimorSimDisease> given = SexuallyTransmittedDiseaseInRandomOrder(hero)) {
      const std::string him = ScenarioKit::HimOrHer(candidate.Gender);
      const std::string disease = given->DiseaseType->Name;
      // The sentence is added to the text so far, and the title is replaced further down. The card
      // must therefore be inserted only after this block.
      body = ScenarioKit::Fill("{0}\n\nYou gave {1} {2}.", {body, him, disease});
      line = ScenarioKit::Fill("{0} I gave {1} {2}.", {line, him, disease});
      hero.ImpactKarma(-5);
      ScenarioKit::AppendObituarySentence(
          "Someone at {0} funeral claims {1} gave {2} {3}.",
          {ScenarioKit::HisOrHer(hero.Gender), ScenarioKit::HeOrShe(hero.Gender), him, disease});
      title = "Oops";
    }
  }

  const std::shared_ptr<PalimorScenario> card = ScenarioKit::InsertResult(*this, title, body);
  // Regret is a plain draw from 0 to 100; nothing that happened above influences it.
  card->BarGraphArray.push_back(ScenarioKit::InverseAttributeBar(
      "Regret", static_cast<float>(PalimorReference::GetRandomNumber(0, 101))));
  card->CustomSoundFileIndex = hero.Gender == GENDER::_MALE ? kMaleHeroClip : kFemaleHeroClip;
  // Uses the partner held since the start of the handler, so the sentence fits the relationship
  // the hero was in when accepting.
  AddObituarySentence(*life, hero, partner != nullptr);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioLoveHookup::ShowFromDerived() {
  Show();
}

void PalimorScenarioLoveHookup::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}
