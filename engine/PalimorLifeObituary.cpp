// The obituary of a dead hero: how the hero died, who came to the funeral, what kind of person the
// hero was, schooling and working life, and one sentence the scenarios collected. Composed once per
// life (afresh on each request in a debug build) and kept in the life.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/TextReplace.h"
#include "kestrum/BuildConfig.h"
#include "model/DeathTypes.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimChild.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimCrime.h"
#include "model/PalimorSimDeath.h"
#include "model/PalimorSimDisease.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimLover.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimParent.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPersonName.h"
#include "model/PersonTypes.h"
#include "platform/services/SystemInfo.h"
#include "shell/GameManager.h"
#include "platform/text/LetterCase.h"

namespace {

std::string Capitalized(const std::string& text) {
  return PalimorReference::CapitalizeFirstLetterOfSentenceString(text);
}

// Every place that puts a drug, animal, trait or career after "a" or "an" goes through here, so
// the article is chosen from the word that actually follows it.
std::string WithArticle(const std::string& text) {
  return PalimorReference::AddIndefiniteArticleToString(text);
}

// A person without a name record gives an empty string, so callers can join the result without a
// null check of their own.
std::string FirstName(const PalimorSimPerson& person) {
  return person.Name ? person.Name->FirstName : "";
}

// One of the options, by a draw of the life's generator over their count.
std::string Pick(std::initializer_list<const char*> options) {
  // The upper bound has to be exclusive: with three options the index must be 0, 1 or 2, or the
  // dereference below would run past the list. The list must hold at least one option.
  const int k = PalimorLife::GetRandomNumber(0, static_cast<int>(options.size()));
  return *(options.begin() + k);
}

// A job's career title with its article, lower case ("an accountant").
std::string CareerText(const PalimorSimJob& job) {
  // The title is lowered before the article is added, so the article is fitted to the text as it
  // will be printed. A job without a career record is treated as an empty title.
  return WithArticle(kestrum::AsciiLower(job.Career ? job.Career->Career : ""));
}

std::string CompanyText(const PalimorSimJob& job) {
  return job.Company ? job.Company->CompanyName.str() : std::string();
}

// Composes one obituary; the draws follow the order in which the text is written.
class ObituaryComposer {
 public:
  // Keeps references to the three objects, so they must outlive the composer. Everything set here
  // is fixed for the whole text and needs no random draw; the age word does need one and is left
  // to Compose.
  ObituaryComposer(const PalimorLife& life, const PalimorSimHero& hero, const PalimorSimPast& past)
      : m_life(life), m_hero(hero), m_past(past) {
    // Gender decides just the pronouns and, later, the trait words. Any value other than female
    // takes the male wording.
    const bool female = hero.Gender == GENDER::_FEMALE;
    m_name = hero.Name ? hero.Name->FullName() : "";
    m_first = FirstName(hero);
    m_age = std::to_string(hero.Age);
    m_his = female ? "her" : "his";
    m_he = female ? "she" : "he";
    m_inPrison = hero.CurrentlyInPrison();
  }

  // Builds two paragraphs: death and funeral, then character, schooling, work and the closing
  // sentence. Each part is stored in a local before joining, because C++ does not fix the order in
  // which the operands of + are evaluated and the parts draw from a shared generator. Reordering
  // these calls changes the text a given sequence of draws produces.
  std::string Compose() {
    const int family = FamilyAtBedside();
    // Must come before DeathSentence, since AtTheAge reads m_ageWord. Drawing it once also keeps
    // the wording the same wherever the age tail is used.
    m_ageWord = AgeWord();
    const std::string death = DeathSentence(family);
    const std::string funeral = Capitalized(FuneralSentence());
    std::string life = CharacterOpener();
    // Education and LifeCourse each take the text so far and return it extended. LifeCourse may
    // return an empty string instead, which drops the opener and the schooling with it; the
    // paragraph then consists of the closing sentence, if there is one.
    life = Education(life);
    life = LifeCourse(life);
    const std::string closing = ClosingSentence();

    std::string text = death + " " + funeral;
    // The paragraph break is added when something follows it, so a life with neither a life text
    // nor a collected sentence ends right after the funeral.
    if (!life.empty() || !closing.empty()) text += "\n\n";
    text += life;
    if (!life.empty() && !closing.empty()) text += " ";
    text += closing;
    // Each joined funeral entry ends in a comma: "his wife, Mary,." reads "his wife, Mary.".
    text = ReplaceEvery(text, ",,", ",");
    // Runs after the doubled commas are collapsed, so that ",,." first becomes ",." and then ".".
    // In the opposite order a comma would be left before the full stop.
    return ReplaceEvery(text, ",.", ".");
  }

 private:
  // " at the ripe old age of 90"-style tail shared by the death sentences.
  std::string AtTheAge() const { return " at the " + m_ageWord + "age of " + m_age; }

  // Draws on every call, so a sentence calls it once and keeps the result in a local when another
  // draw has to follow.
  std::string DeathVerb() const { return Pick({"died", "passed away"}); }

  // Counts the lover, living children and living parents whose relationship strength is at least
  // 20. It makes no draw, and the result matters just for a death by disease, where two or more
  // put the family at the bedside.
  int FamilyAtBedside() const {
    int count = 0;
    if (m_life.Lover && m_life.Lover->RelationshipStrength >= 20) ++count;
    for (const auto& child : m_life.ChildArray)
      if (child && child->Alive && child->RelationshipStrength >= 20) ++count;
    if (m_life.Father && m_life.Father->Alive && m_life.Father->RelationshipStrength >= 20) ++count;
    if (m_life.Mother && m_life.Mother->Alive && m_life.Mother->RelationshipStrength >= 20) ++count;
    return count;
  }

  // Each word carries its own trailing space, so AtTheAge can join it directly: at 25 the tail may
  // read " at the young age of 25", and at 50, where the word is empty, " at the age of 50". Ages
  // 30 to 80 use no draw. Above 80 the two empty options leave the word out half of the time.
  std::string AgeWord() const {
    const int age = m_hero.Age;
    if (age <= 18) return Pick({"tender ", "formative "});
    if (age <= 29) return Pick({"young ", "early "});
    if (age <= 80) return "";
    return Pick({"ripe old ", "grand old ", "", ""});
  }

  // Chooses the wording by type of death. A type that needs a detail, such as the drug or the
  // animal, reads it from the death record and falls back to empty text when the record or the
  // detail is absent.
  std::string DeathSentence(int family) const {
    const PalimorSimDeath* death = m_hero.Death.get();
    // A hero without a death record is described as having died naturally.
    const int type = death ? death->DeathType : DEATH_TYPE::_NATURAL;
    switch (type) {
      case DEATH_TYPE::_SUICIDE: {
        std::string opener;
        // The opener marks a death that the hero's state would not lead one to expect: happiness
        // of 50 or more, or an age of 18 or less. Otherwise it stays empty and no draw is made.
        if (m_hero.Att_happiness >= 50 || m_hero.Age <= 18) opener = Pick({"Tragically, ", "Inexplicably, "});
        return opener + m_name + " took " + m_his + " own life" + AtTheAge() + ".";
      }
      case DEATH_TYPE::_NATURAL: {
        // The verb is drawn before the manner, matching the order in which the two are written.
        const std::string verb = DeathVerb();
        std::string manner = " in prison";
        if (!m_inPrison) {
          // Three of the five results add a manner and the other two leave it out. A hero in
          // prison skips this draw and keeps " in prison".
          switch (PalimorLife::GetRandomNumber(0, 5)) {
            case 0:
              manner = " peacefully";
              break;
            case 1:
              manner = " in " + m_his + " sleep";
              break;
            case 2:
              manner = " peacefully in " + m_his + " sleep";
              break;
            default:
              manner = "";
              break;
          }
        }
        return m_name + " " + verb + manner + AtTheAge() + ".";
      }
      case DEATH_TYPE::_DISEASE:
        return DiseaseSentence(death, family);
      case DEATH_TYPE::_OVERDOSE: {
        const std::string drug = death && death->OverdoseDrug ? death->OverdoseDrug->Name : "";
        // In prison the verb is fixed and no draw is used for it; the draw for the cause below
        // happens either way.
        const std::string verb = m_inPrison ? "died in prison" : Pick({"died suddenly", "died unexpectedly"});
        std::string cause;
        switch (PalimorLife::GetRandomNumber(0, 3)) {
          case 0:
            cause = "after suffering " + WithArticle(drug) + " overdose";
            break;
          case 1:
            cause = "after a massive " + drug + " overdose";
            break;
          default:
            cause = "after consuming more " + drug + " than " + m_his + " body could handle";
            break;
        }
        return m_name + " " + verb + AtTheAge() + " " + cause + ".";
      }
      case DEATH_TYPE::_ANIMAL: {
        // A plain pointer is enough here, because the hero's death record keeps the animal alive
        // for the whole call.
        const PalimorDataAnimal* animal = death ? death->KillerAnimal.get() : nullptr;
        const std::string beast = WithArticle(animal ? animal->Animal : "");
        std::string what;
        switch (PalimorLife::GetRandomNumber(0, 3)) {
          case 0:
            what = m_name + " died instantly after being " + (animal ? animal->AttackString : "") + " by " +
                   beast;
            break;
          case 1:
            what = m_name + " died in a freak accident with " + beast;
            break;
          default:
            // The one variant built on the possessive form of the name. Like the other two it ends
            // without a full stop, because the age tail is added after the switch.
            what = PalimorReference::AddPossessionToNameString(m_name) + " life was cut short by " + beast;
            break;
        }
        return what + AtTheAge() + ".";
      }
      case DEATH_TYPE::_POISON: {
        switch (PalimorLife::GetRandomNumber(0, 4)) {
          case 0:
            return m_name + " " + DeathVerb() + AtTheAge() + " in mysterious circumstances.";
          case 1: {
            const std::string remedy = death && death->FatalWitchRemedy ? death->FatalWitchRemedy->Name : "";
            const std::string verb = DeathVerb();
            return m_name + " " + verb + " after consuming " + remedy + AtTheAge() + ".";
          }
          case 2:
            return m_name + " was murdered by a witch doctor" + AtTheAge() + ".";
          default:
            return PalimorReference::AddPossessionToNameString(m_name) +
                   " life was cut short by a witch doctor" + AtTheAge() + ".";
        }
      }
      case DEATH_TYPE::_PLASTIC_SURGERY: {
        // The place is drawn before the verb although it is written after it. Swapping these two
        // lines would change the result for the same sequence of draws.
        const bool onTable = PalimorLife::GetRandomNumber(0, 2) == 1;
        const std::string verb = DeathVerb();
        const std::string surgery =
            death && death->FatalPlasticSurgery ? death->FatalPlasticSurgery->Name() : "";
        return m_name + " " + verb + (onTable ? " on the operating table" : " tragically") + AtTheAge() +
               " after a botched " + surgery + ".";
      }
      // Types without a case of their own leave the switch here. A failed rescue then uses the
      // sentence stored with the death, and the rest get the plain "died" or "passed away" form.
      default:
        break;
    }
    if (death && death->IsDeathTypeFailedRescue()) {
      // The rescue's sentence carries its own verb; the age goes right after it. The name is put in
      // last, so a name holding either word is left as it is.
      const std::string diedAt = "died" + AtTheAge();
      // "died" must be replaced before "drowned". The replacement itself contains "died", so in
      // the opposite order the text put in for "drowned" would be matched again and the age would
      // appear twice.
      std::string sentence = ReplaceEvery(death->DescriptiveSentence, "died", diedAt);
      // A drowning loses its own verb here: for a hero of 40, "drowned" becomes "died at the age
      // of 40".
      sentence = ReplaceEvery(sentence, "drowned", diedAt);
      return ReplaceEvery(sentence, "<pronoun>", m_name);
    }
    return m_name + " " + DeathVerb() + AtTheAge() + ".";
  }

  // Joins an opener chosen from age and karma, a phrase that may mention the length of the
  // illness, the age tail, and who was present. Without a disease record the illness counts as 0
  // years long and its description is empty.
  std::string DiseaseSentence(const PalimorSimDeath* death, int family) const {
    const PalimorSimDisease* disease = death ? death->FatalDisease.get() : nullptr;
    const int yearsSuffered = disease ? disease->YearsSuffered : 0;
    const std::string diseaseText = disease ? disease->Description() : "";

    std::string opener;
    // Youth outranks karma. From 19 on, an opener needs a positive karma total: with fewer than
    // three good impacts it is "Sadly" half of the time and otherwise depends on whether there was
    // any good impact; with three or more it is one of two stronger phrases. A total of 12 with 2
    // good impacts gives "Sadly, " or "It is with great sadness that ". A total of zero or less
    // gives no opener.
    if (m_hero.Age < 19) {
      opener = "Tragically, ";
    } else if (m_life.TotalKarmaImpactPoints > 0) {
      if (m_life.NumKarmaGoodImpacts < 3) {
        if (PalimorLife::GetRandomNumber(0, 2) == 0)
          opener = "Sadly, ";
        else
          opener = m_life.NumKarmaGoodImpacts < 1 ? "Regrettably, " : "It is with great sadness that ";
      } else {
        opener = Pick({"Tragically, ", "It is with a heavy heart that "});
      }
    }

    // Stays empty for 2 to 4 years, which count as neither short nor long. It is drawn before the
    // phrase is chosen, so the draw is spent even when the phrase does not mention the length.
    std::string length;
    if (yearsSuffered < 2)
      length = Pick({"brief", "short"});
    else if (yearsSuffered > 4)
      length = Pick({"long", "lengthy"});

    std::string phrase;
    switch (PalimorLife::GetRandomNumber(0, 4)) {
      case 0:
        phrase = "succumbed to " + diseaseText;
        break;
      case 1:
        phrase = "lost " + m_his + " " + (length.empty() ? "" : length + " ") + "battle with " + diseaseText;
        break;
      case 2:
        phrase = "died at the hands of " + diseaseText;
        break;
      default:
        // The empty length needs its own wording to keep the sentence whole: 1 year may read "died
        // after a brief illness", while 3 years reads "died after a battle with illness".
        phrase = "died after a " + (length.empty() ? std::string("battle with") : length) + " illness";
        break;
    }

    // Prison is tested first, so a hero who dies there is never described as surrounded by family,
    // however many close relatives were counted.
    std::string tail;
    if (m_inPrison)
      tail = " surrounded by other prisoners";
    else if (family >= 2)
      tail = " surrounded by family";
    return opener + m_name + " " + phrase + AtTheAge() + tail + ".";
  }

  // Returns the words placed between "his" or "her" and the lover's name. The tests run from the
  // most specific to the least and the first match wins, so their order matters.
  std::string LoverDescriptor(const PalimorSimLover& lover) const {
    const std::string status = kestrum::AsciiLower(lover.RelationshipStatusString());
    switch (lover.RelationshipStatus) {
      case LOVER_RELATIONSHIP_STATUS::_MARRIED:
        // Needs both a relationship age of 20 or more and exactly one marriage. The last of the
        // three results replaces the status word instead of qualifying it.
        if (lover.RelationshipAge >= 20 && m_past.NumMarriages() == 1) {
          switch (PalimorLife::GetRandomNumber(0, 3)) {
            case 0:
              return "beloved " + status;
            case 1:
              return "devoted " + status;
            default:
              return "soulmate";
          }
        }
        if (lover.RelationshipStrength > 50 && lover.TimesCheatedOnHero == 0)
          return Pick({"faithful", "loyal"}) + (" " + status);
        // Reached when the marriage did not qualify as faithful above, so a strong third marriage
        // without cheating reads "faithful" or "loyal" rather than "current".
        if (m_past.NumMarriages() > 2) return "current " + status;
        return status;
      case LOVER_RELATIONSHIP_STATUS::_ENGAGED:
        if (lover.EngagementYears > 5) return "longtime " + status;
        if (lover.RelationshipStrength > 60) return "faithful companion " + status;
        return status;
      default:
        // For the remaining statuses, a relationship age above 20 replaces the status word, 11 to
        // 20 is "longtime", 2 to 10 is the bare status, and 1 or less is "new".
        if (lover.RelationshipAge > 20) return "lifelong partner";
        if (lover.RelationshipAge > 10) return "longtime " + status;
        if (lover.RelationshipAge <= 1) return "new " + status;
        return status;
    }
  }

  // Sorts the hero's close relatives into those who came and those who stayed away, then writes
  // one sentence for each list that has entries. Closeness decides, with a lower bar for nearer
  // blood: 20 for the lover, 15 for children, 5 for parents. Dead children and parents go into
  // neither list.
  std::string FuneralSentence() const {
    std::vector<std::string> attended;
    std::vector<std::string> stayedAway;

    if (const auto& lover = m_life.Lover) {
      // The name is set off by commas on both sides. The closing comma can meet another comma or
      // the full stop once the list is joined, and Compose tidies that up at the end.
      const std::string entry = m_his + " " + LoverDescriptor(*lover) + ", " + FirstName(*lover) + ",";
      (lover->RelationshipStrength >= 20 ? attended : stayedAway).push_back(entry);
    }

    std::vector<std::shared_ptr<PalimorSimChild>> living;
    for (const auto& child : m_life.ChildArray)
      if (child && child->Alive) living.push_back(child);
    // A single living child is judged on its own strength and described by its own relationship
    // word; two or more are handled as one group.
    if (living.size() == 1) {
      const PalimorSimChild& child = *living.front();
      const std::string entry =
          m_his + " " + child.RelationshipStatusString() + ", " + FirstName(child) + ",";
      (child.RelationshipStrength >= 15 ? attended : stayedAway).push_back(entry);
    } else if (living.size() >= 2) {
      // Siblings come or stay away together, judged by their average strength. Strengths of 40 and
      // 10 average 25, so both attend, though the second alone would fall short of 15. An average
      // above 40 also adds "loving".
      float strength = 0;
      bool anyMale = false;
      bool anyFemale = false;
      for (const auto& child : living) {
        strength += child->RelationshipStrength;
        anyMale = anyMale || child->Gender == GENDER::_MALE;
        anyFemale = anyFemale || child->Gender == GENDER::_FEMALE;
      }
      const int count = static_cast<int>(living.size());
      const float average = strength / static_cast<float>(count);
      // Mixed siblings are "children"; "sons" or "daughters" needs one gender to be present and
      // the other absent.
      const char* kind = anyMale && !anyFemale ? "sons" : anyFemale && !anyMale ? "daughters" : "children";
      const std::string group =
          PalimorReference::LonghandStringForAmount(count) + " " + (average > 40 ? "loving " : "") + kind;
      // Up to three children are named. From four on the entry is just the group, and it then
      // needs no closing comma because no name has to be set off.
      const std::string entry =
          count >= 4 ? m_his + " " + group
                     : m_his + " " + group + ", " + PalimorReference::StringForChildArray(living) + ",";
      (average >= 15 ? attended : stayedAway).push_back(entry);
    }

    // Parents are entered without a name, so their entries carry no commas.
    if (m_life.Mother && m_life.Mother->Alive)
      (m_life.Mother->RelationshipStrength >= 5 ? attended : stayedAway).push_back(m_his + " mother");
    if (m_life.Father && m_life.Father->Alive)
      (m_life.Father->RelationshipStrength >= 5 ? attended : stayedAway).push_back(m_his + " father");

    std::string text;
    if (!attended.empty()) {
      const std::string what = Pick({"funeral was", "services were"});
      text = Capitalized(m_his + " " + what + " attended by " +
                         PalimorReference::GroupedStringForStringArray(attended) + ".");
    }
    if (!stayedAway.empty()) {
      if (!text.empty()) text += " ";
      const std::string absent = PalimorReference::GroupedStringForStringArray(stayedAway);
      // Drawn even when nobody attended and the result cannot matter, which keeps the number of
      // draws at this step the same. With attendants present, two results out of three say what
      // the absent did "instead"; without them that word would have nothing to refer to, so the
      // other form is used.
      const int k = PalimorLife::GetRandomNumber(0, 3);
      std::string sentence;
      if (k != 0 && !attended.empty())
        sentence = absent + " went " + PalimorDataHub::GetRandomPastime() + " instead.";
      else
        sentence =
            absent + " couldn't be bothered to attend " + m_his + " " + Pick({"funeral", "services"}) + ".";
      text += Capitalized(sentence);
    }
    // Both lists are empty when there is no lover and no living child or parent. The sentence then
    // says that nobody came.
    if (attended.empty() && stayedAway.empty()) {
      const auto dead = [](const auto& person) { return person && !person->Alive; };
      // The extra clause needs at least one dead former lover and at least one dead former child.
      // One of the two alone is not enough, and null entries do not count.
      const bool outlived = std::any_of(m_past.ExLoverArray.begin(), m_past.ExLoverArray.end(), dead) &&
                            std::any_of(m_past.ExChildArray.begin(), m_past.ExChildArray.end(), dead);
      const std::string tail = outlived ? " as " + m_he + " outlived " + m_his + " family" : "";
      switch (PalimorLife::GetRandomNumber(0, 3)) {
        case 0:
          text = Capitalized(m_his) + " funeral was attended by no one" + tail + ".";
          break;
        case 1:
          text = "Sadly, nobody attended " + m_his + " funeral" + tail + ".";
          break;
        default:
          text = "No one came to " + m_his + " funeral" + tail + ".";
          break;
      }
    }
    return text;
  }

  // Returns an opening fragment such as "A handsome and clever young man, " that ends in a comma
  // and needs a subject after it, or an empty string when the hero has no notable trait. Education
  // or LifeCourse supplies that subject.
  std::string CharacterOpener() const {
    const bool female = m_hero.Gender == GENDER::_FEMALE;
    std::string looks;
    // Looks and intelligence are judged by the values recorded at birth, so later changes to the
    // hero do not affect these words.
    if (m_past.AppearanceAtBirth >= 80)
      looks = female ? Pick({"beautiful", "pretty", "glamorous", "voluptuous", "gorgeous"})
                     : Pick({"handsome", "strapping", "dapper", "charming"});
    std::string character;
    // Only one trait is used, in the order intelligence, discipline, prison. Intelligence of 60,
    // more than 10 discipline points, and 6 military plus 4 working years make 10, which is above
    // 9, so the hero is called "disciplined" or similar, even after years in prison.
    if (m_past.IntelligenceAtBirth >= 80)
      character = Pick({"clever", "brilliant", "sharp", "smart", "astute", "witty", "gifted"});
    else if (m_life.TotalDisciplineImpactPoints > 10 &&
             m_past.MilitaryYearsServed() + m_past.WorkingExperienceYears() > 9)
      character = Pick({"conscientious", "disciplined", "diligent", "fastidious", "responsible"});
    else if (m_past.PrisonYearsServed() > 2)
      character = Pick({"unruly", "aggressive", "troublesome", "undisciplined"});
    std::string noun = female ? Pick({"woman", "lady"}) : Pick({"man", "fellow"});
    // "young" comes from an even draw and does not look at the hero's age. Both this draw and the
    // one for the noun are made even when no trait was found and the noun goes unused.
    if (PalimorLife::GetRandomNumber(0, 2) == 0) noun = "young " + noun;

    // The article goes before whichever adjective comes first, so it is fitted to the looks when
    // there are any and to the character otherwise.
    std::string opener;
    if (!looks.empty() && !character.empty())
      opener = WithArticle(looks) + " and " + character + " " + noun + ", ";
    else if (!looks.empty() || !character.empty())
      opener = WithArticle(looks.empty() ? character : looks) + " " + noun + ", ";
    return Capitalized(opener);
  }

  // Adds the highest level of schooling, with education beyond university taking precedence over a
  // first degree. With an opener the sentence continues with "he" or "she"; without one it starts
  // afresh with the first name. Added text ends in ". " because LifeCourse puts the first name
  // directly after it. With neither level completed, the opener passes through unchanged and
  // LifeCourse completes it.
  std::string Education(const std::string& opener) const {
    if (m_past.HasCompletedPostUniversitySchool()) {
      const auto school = m_past.HighestSchoolCompleted();
      if (!school) return opener;
      const std::string name = kestrum::AsciiLower(PalimorDataHub::GetStringForSchoolType(school->SchoolType));
      if (!opener.empty()) return opener + m_he + " went on to graduate from " + name + ". ";
      switch (PalimorLife::GetRandomNumber(0, 3)) {
        case 0:
          return m_first + " eventually graduated from " + name + ". ";
        case 1:
          return "Through hard work and dedication, " + m_first + " earned a degree from " + name + ". ";
        default: {
          const std::string kind = Pick({"natural-born", "dedicated"});
          return "A " + kind + " student, " + m_first + " went to college and eventually got " + m_his + " " +
                 name + " degree. ";
        }
      }
    }
    if (m_past.HasCompletedSchoolType(SCHOOL_TYPE::_UNDERGRADUATE)) {
      // The first completed undergraduate record decides the subject, so a second degree is not
      // mentioned. The major stays 0 if no record matches.
      int major = 0;
      for (const auto& record : m_past.StudentHistoryArray)
        if (record && record->SchoolType == SCHOOL_TYPE::_UNDERGRADUATE &&
            record->SchoolStatus == SCHOOL_STATUS::_COMPLETED) {
          major = record->SchoolMajor;
          break;
        }
      const std::string subject = PalimorDataHub::GetStringForMajor(major);
      if (!opener.empty())
        return opener + m_he + " studied " + subject + " " + Pick({"in college", "at university"}) + ". ";
      switch (PalimorLife::GetRandomNumber(0, 3)) {
        case 0:
          return m_first + " worked tirelessly to earn a university degree in " + subject + ". ";
        case 1:
          return m_first + " went to university, earning a degree in " + subject + ". ";
        default:
          return m_first + " got " + m_his + " college degree in " + subject + ". ";
      }
    }
    return opener;
  }

  // The current job when the hero has one, else that of the newest record; null without either.
  std::shared_ptr<PalimorSimJob> CurrentOrLastJob() const {
    // When the hero has a job but the occupation does not convert to an employee record, control
    // falls through to the history below.
    if (m_hero.CurrentlyHasAJob())
      if (const auto current = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(m_hero.Occupation))
        return current->Job;
    const auto& history = m_past.EmployeeHistoryArray;
    return history.empty() || !history.back() ? nullptr : history.back()->Job;
  }

  // Picks one theme for the life by comparing years in prison with years of work and service
  // combined, then tests the combined years from high to low. The results begin with the text
  // passed in, except the empty string, which discards it.
  std::string LifeCourse(const std::string& q) const {
    const int working = m_past.WorkingExperienceYears();
    const int military = m_past.MilitaryYearsServed();
    const int prison = m_past.PrisonYearsServed();
    const int k = working + military;
    const size_t terms = m_past.PrisonerHistoryArray.size();
    const std::string lead = q + m_first;

    // Prison is the theme when it outweighs working and military years together. 12 years in one
    // term against 3 years of work goes to OneLongTerm; the same 12 years over two terms goes to
    // the branch below. A single term of 7 years meets neither test and is passed over in favour
    // of work.
    if (prison >= 10 && prison > k && terms <= 1) return OneLongTerm(lead);
    if (prison >= 5 && prison > k && terms >= 2) {
      switch (PalimorLife::GetRandomNumber(0, 3)) {
        case 0:
          return lead + " settled into a life of crime.";
        case 1:
          return lead + " spent many years of " + m_his + " life in and out of " + Pick({"jail", "prison"}) +
                 ".";
        default:
          return lead + " squandered much of " + m_his + " time here in " + Pick({"jail", "prison"}) + ".";
      }
    }
    // Service must exceed work to be the theme. With 4 years of each the total is 8, and the tie
    // goes to the working career on the next line.
    if (k >= 5 && working < military) return MilitaryCareer(lead, military);
    if (k >= 5) return WorkingCareer(lead, working);
    if (k >= 1) {
      // Reached with 1 to 4 combined years. These sentences name a civilian job, so a hero who has
      // only served, with no employee record, gets no life text.
      if (m_past.EmployeeHistoryArray.empty()) return "";
      const auto job = CurrentOrLastJob();
      if (!job) return "";
      if (PalimorLife::GetRandomNumber(0, 2) == 0)
        return lead + " wasn't one for the working world, although " + m_he + " did serve as " +
               CareerText(*job) + " at one time.";
      return lead + " wasn't much interested in working although friends say " + m_he + " was once " +
             CareerText(*job) + ".";
    }
    // With no working or military years, a hero under 18 is not described as having avoided work.
    if (m_hero.Age < 18) return "";

    std::string children;
    // The draw is made only for a hero with two or more children, because the size test comes
    // first and stops the evaluation. The first three sentences below use the phrase and the last
    // two ignore it.
    if (m_life.ChildArray.size() >= 2 && PalimorLife::GetRandomNumber(0, 2) == 0)
      children = ", focusing instead on raising " + m_his + " children";
    switch (PalimorLife::GetRandomNumber(0, 5)) {
      case 0:
        return lead + " was never interested in working a full-time job" + children + ".";
      case 1:
        return lead + " was never lured into the rat race of employment" + children + ".";
      case 2:
        return lead + " managed to avoid getting a job " + m_his + " whole life" + children + ".";
      case 3:
        return lead + " wasn't suited for the working world.";
      default:
        return lead + " never wanted a job. Instead " + m_he + " could often be found going " +
               PalimorDataHub::GetRandomPastime() + ".";
    }
  }

  // Describes the longest prison term. The current term, if any, is the starting point, and a past
  // one replaces it only when strictly longer, so a tie keeps the term found first.
  std::string OneLongTerm(const std::string& lead) const {
    std::shared_ptr<PalimorSimOccupationPrisoner> term;
    if (m_inPrison) term = PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(m_hero.Occupation);
    for (const auto& candidate : m_past.PrisonerHistoryArray)
      if (candidate && (!term || candidate->YearsCompleted > term->YearsCompleted)) term = candidate;
    // The sentences name the first crime of the term, so without one there is no text. The check
    // comes before the draw, and therefore also covers the variant that mentions no crime.
    if (!term || term->CrimeArray.empty() || !term->CrimeArray.front()) return "";
    const std::string crime = PalimorDataHub::GetStringForCrime(term->CrimeArray.front()->CrimeType);
    const std::string years = std::to_string(term->YearsCompleted);
    switch (PalimorLife::GetRandomNumber(0, 3)) {
      case 0:
        return lead + " struggled with legal problems and once served " + years + " years for " + crime + ".";
      case 1:
        return lead + " spent many years of " + m_his + " life " + Pick({"behind bars", "incarcerated"}) +
               ".";
      default: {
        const std::string where = Pick({"can", "slammer"});
        return lead + " was put in the " + where + " for " + years + " years for " + crime + ".";
      }
    }
  }

  std::string MilitaryCareer(const std::string& lead, int years) const {
    std::string officer;
    // A dishonorable discharge suppresses any mention of rank. Otherwise rank 6 and above is
    // "distinguished", 1 to 5 is a plain officer, and anything lower adds nothing. The trailing
    // space lets the phrase be left out without leaving a gap.
    if (!m_past.HasEverBeenDishonorablyDischarged()) {
      const int rank = m_past.HighestMilitaryOfficerRankAchieved();
      officer = rank >= 6 ? "as a distinguished officer " : rank >= 1 ? "as an officer " : "";
    }
    // This record supplies just the branch: that of the current service, or else of the newest
    // past one. The wording below depends on the total years passed in, not on the length of this
    // record.
    std::shared_ptr<PalimorSimOccupationMilitary> record;
    if (m_hero.CurrentlyInTheMilitary())
      record = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(m_hero.Occupation);
    else if (!m_past.MilitaryHistoryArray.empty())
      record = m_past.MilitaryHistoryArray.back();
    if (!record) return "";
    const std::string branch = kestrum::AsciiLower(PalimorDataHub::GetStringForMilitaryBranch(record->MilitaryBranch));
    if (years < 10) return lead + " had a stint " + officer + "in the " + branch + ".";
    if (years < 20) return lead + " served " + m_his + " country " + officer + "in the " + branch + ".";
    return lead + " fulfilled " + m_his + " dreams " + officer + "in the " + branch + ".";
  }

  std::string WorkingCareer(const std::string& lead, int workingYears) const {
    const auto& history = m_past.EmployeeHistoryArray;
    // Five or more past records make the number of jobs the theme, and the current or last job is
    // named. With fewer, the longest employment is used instead.
    if (history.size() >= 5) {
      const auto job = CurrentOrLastJob();
      if (!job) return "";
      if (PalimorLife::GetRandomNumber(0, 2) == 0)
        return lead + " had several jobs over " + m_his + " life, most recently serving as " +
               CareerText(*job) + " for " + CompanyText(*job) + ".";
      return lead + " held multiple positions over a " + std::to_string(workingYears) +
             "-year career, ending up as " + CareerText(*job) + " at " + CompanyText(*job) + ".";
    }

    // Starts from the current job, and a past one takes over only if strictly longer. With 12
    // years in the current job and past ones of 20 and 30, the 30-year employment is described.
    std::shared_ptr<PalimorSimOccupationEmployee> longest;
    if (m_hero.CurrentlyHasAJob())
      longest = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(m_hero.Occupation);
    for (const auto& record : history)
      if (record && (!longest || record->YearsCompleted > longest->YearsCompleted)) longest = record;
    if (!longest || !longest->Job) return "";
    const PalimorSimJob& job = *longest->Job;
    const int years = longest->YearsCompleted;
    // Built ahead because both the long and the shorter career can use it. It makes no draw, so
    // building it early leaves the sequence of draws untouched.
    const std::string workedAs = lead + " worked as " + CareerText(job) + " for many years.";
    if (years >= 25) {
      switch (PalimorLife::GetRandomNumber(0, 4)) {
        case 0:
          return workedAs;
        case 1:
          return lead + " got a job as " + CareerText(job) + " and was a faithful servant to " +
                 CompanyText(job) + ", working there for " + std::to_string(years) + " years.";
        case 2: {
          const std::string hard = Pick({"hard ", ""});
          return lead + " was hired as " + CareerText(job) + " and put in " + std::to_string(years) + " " +
                 hard + "years at " + CompanyText(job) + ".";
        }
        default:
          return lead + " fulfilled " + m_his + " lifelong dream of becoming " + CareerText(job) + ".";
      }
    }
    if (PalimorLife::GetRandomNumber(0, 2) == 0) return workedAs;
    return lead + " got a job as " + CareerText(job) + " and put in " + std::to_string(workingYears) +
           " years with " + CompanyText(job) + ".";
  }

  // The sentence is used as it was stored. The empty check must come first, since there would be
  // no valid index to draw.
  std::string ClosingSentence() const {
    const auto& sentences = m_life.ObituaryColorArray;
    if (sentences.empty()) return "";
    return sentences[static_cast<size_t>(
        PalimorLife::GetRandomNumber(0, static_cast<int>(sentences.size())))];
  }

  const PalimorLife& m_life;
  const PalimorSimHero& m_hero;
  const PalimorSimPast& m_past;
  std::string m_name;
  std::string m_first;
  std::string m_age;
  std::string m_his;
  std::string m_he;
  // Empty until Compose fills it, so AtTheAge gives the bare age before that point.
  std::string m_ageWord;
  bool m_inPrison = false;
};

// The system's own answer when the game runs with its services; the build's otherwise.
bool IsDebugBuild() {
  const GameManager* game = GameManager::Inst;
  // The services are asked only when the game has a screen; without a game or a screen the
  // constant from the build configuration decides.
  if (game && game->HasScreen()) return game->Services().system.IsDebugBuild();
  return kestrum::build::kDebugBuild;
}

}  // namespace

// Keeping the text matters because composing again draws again and would word the same life
// differently. An empty result is stored too but does not count as finished, so the next request
// composes once more.
std::string PalimorLife::GetObituaryString() {
  if (ObituaryString && !ObituaryString->empty() && !IsDebugBuild()) return *ObituaryString;
  ObituaryString = GenerateObituary();
  return *ObituaryString;
}

// Reads the current life from GameManager rather than this object, so the text GetObituaryString
// stores belongs to this life as long as it is the current one. Without a game, a current life or
// a hero the result is empty.
std::string PalimorLife::GenerateObituary() {
  GameManager* game = GameManager::Inst;
  // Holding a shared pointer keeps the life in existence while the composer works through its
  // references.
  const std::shared_ptr<PalimorLife> life = game ? game->_currentLife_ : nullptr;
  if (!life || !life->Hero) return "";
  // A life without a past (a damaged save) reads as one in which nothing happened.
  const std::shared_ptr<PalimorSimPast> past =
      life->Past ? life->Past : (game->_past_ ? game->_past_ : nullptr);
  // A named local rather than a temporary, because the composer stores a reference to the past and
  // uses it throughout Compose.
  const PalimorSimPast empty;
  return ObituaryComposer(*life, *life->Hero, past ? *past : empty).Compose();
}
