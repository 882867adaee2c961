// The word lists built into the game: street persons and what they do, prostitutes, emotions, found
// objects, quarrels, encounter openings, gross tastes, coworker reactions, smuggling, crimes, and the
// injury sentences of a fight. Every list is kept exactly as the game has always said it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/CataloguePick.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataStreetPerson.h"
#include "data/PalimorDataWeapon.h"
#include "engine/PalimorReference.h"
#include "model/CrimeTypes.h"

namespace {

// How a street person's gender is drawn.
enum class StreetGender { Male, Female, FemaleOneInTwo, FemaleOneInFour };

// One row of a street person table. DrawStreetPerson picks a row, takes one of its two wordings
// and then draws the gender by the row's rule.
struct StreetKind {
  const char* kind;
  const char* cleanKind;  // null: the same in clean mode
  StreetGender gender;
};

// No row here has a clean wording, so clean mode leaves this table as it is. The size must equal
// the number of rows: with too few of them the array would end in rows whose kind is null.
constexpr std::array<StreetKind, 11> kPeopleInNeed = {{
    {"beggar", nullptr, StreetGender::FemaleOneInFour},
    {"homeless person", nullptr, StreetGender::Male},
    {"drug addict", nullptr, StreetGender::Male},
    {"vagabond", nullptr, StreetGender::Male},
    {"drifter", nullptr, StreetGender::Male},
    {"gypsy", nullptr, StreetGender::FemaleOneInTwo},
    {"troubadour", nullptr, StreetGender::Male},
    {"crackhead", nullptr, StreetGender::Male},
    {"hobo", nullptr, StreetGender::Male},
    {"hippie", nullptr, StreetGender::FemaleOneInTwo},
    {"drunk", nullptr, StreetGender::Male},
}};

// Each row has the same chance, 1 in 37. Clean mode swaps the wording and not the row, so there
// "tourist" comes from two rows and is twice as likely. The gender rule stays with the row: a
// "sword swallower" is still a woman one time in two.
constexpr std::array<StreetKind, 37> kOtherPeople = {{
    {"Jehovah's witness", "sword swallower", StreetGender::FemaleOneInTwo},
    {"die-hard party supporter", "redneck", StreetGender::FemaleOneInFour},
    {"crossdresser", nullptr, StreetGender::Male},
    {"tourist", nullptr, StreetGender::FemaleOneInTwo},
    {"juggler", nullptr, StreetGender::Male},
    {"clown", nullptr, StreetGender::Male},
    {"Mormon missionary", "missionary", StreetGender::Male},
    {"priest", nullptr, StreetGender::Male},
    {"pickpocket", nullptr, StreetGender::Male},
    {"magician", nullptr, StreetGender::Male},
    {"pimp", nullptr, StreetGender::Male},
    {"tech bro", nullptr, StreetGender::Male},
    {"hipster", nullptr, StreetGender::Male},
    {"cyclist", nullptr, StreetGender::Male},
    {"gangster", nullptr, StreetGender::Male},
    {"local politican", nullptr, StreetGender::FemaleOneInFour},
    {"old lady", nullptr, StreetGender::Female},
    {"old man", nullptr, StreetGender::Male},
    {"teenage boy", nullptr, StreetGender::Male},
    {"teenage girl", nullptr, StreetGender::Female},
    {"construction worker", nullptr, StreetGender::Male},
    {"soldier", nullptr, StreetGender::Male},
    {"chef", nullptr, StreetGender::Male},
    {"businessman", nullptr, StreetGender::Male},
    {"referee", nullptr, StreetGender::Male},
    {"monk", nullptr, StreetGender::Male},
    {"nun", nullptr, StreetGender::Female},
    {"professional athlete", nullptr, StreetGender::Male},
    {"cowboy", nullptr, StreetGender::Male},
    {"lumberjack", nullptr, StreetGender::Male},
    {"neighbor", nullptr, StreetGender::FemaleOneInTwo},
    {"rabbi", nullptr, StreetGender::Male},
    {"Amish person", "tap dancer", StreetGender::FemaleOneInFour},
    {"blind man", nullptr, StreetGender::Male},
    {"Chinese tourist", "tourist", StreetGender::FemaleOneInTwo},
    {"diva", nullptr, StreetGender::Female},
    {"pothead", nullptr, StreetGender::Male},
}};

const std::vector<std::string> kProstituteTermsFemale = {
    "hooker", "escort", "streetworker", "working girl", "courtesan", "call girl", "whore", "sex worker",
};

const std::vector<std::string> kProstituteTermsMale = {
    "male prostitute", "male escort", "gigolo", "man whore", "ladyboy",
};

// "<pronoun>" is a token that is returned as it stands; the caller puts the pronoun in. The same
// holds for the two street person action lists further down.
const std::vector<std::string> kProstituteActions = {
    "walking down the street", "turning tricks on the street", "trying to solicit <pronoun>",
    "hollering at <pronoun>",  "sitting on the curb",          "whistling at <pronoun>",
    "winking at <pronoun>",    "hassling <pronoun>",
};

const std::vector<std::string> kEmotions = {
    "passion", "rage", "fear", "fury", "anger", "carelessness",
};

// Bare nouns without an article, each beginning with a consonant sound, so that "a" fits in front
// of any of them. The smuggling list is kept the same way.
const std::vector<std::string> kFoundObjects = {
    "wallet", "briefcase", "purse", "man purse", "duffle bag", "backpack", "money clip",
};

// Past tense phrases that still want an object, as "shouted at" does. The replies in the next list
// are complete without one.
const std::vector<std::string> kArguerActions = {
    "shouted at", "argued with",     "reprimanded", "screamed at",
    "berated",    "verbally abused", "scolded",     "yelled at",
};

const std::vector<std::string> kArgueeActions = {
    "ran away", "apologized", "walked off", "started crying", "stormed off",
};

// Sentence openings: capitalised, with no closing comma or full stop, so the sentence built around
// them has to supply the punctuation.
const std::vector<std::string> kCircumstances = {
    "While out running errands",
    "While out for a walk",
    "While strolling through the park",
    "While walking downtown",
    "While waiting at the bus stop",
    "During your lunch break",
    "While out getting a coffee",
    "While sitting at the train station",
    "While out jogging",
    "While out riding your bike",
    "While taking out the trash",
    "While walking through the cemetery",
    "While sitting on a park bench",
    "While on a trip to the mall",
    "On your way to the airport",
};

// Entries carry an article where they need one, as "an ashtray" beside "aioli", so the surrounding
// sentence must not add its own.
const std::vector<std::string> kGrossTastes = {
    "a cheese platter",
    "a laundry detergent pod",
    "a rubber hose",
    "aioli",
    "alfredo sauce",
    "an ashtray",
    "asparagus",
    "beef tartare with creamy au gratin potatoes",
    "beer",
    "beets",
    "bile",
    "breast milk",
    "buttcrack",
    "cheese",
    "cherry pie",
    "chicken",
    "cider-brined pork chops with maple-bacon chutney",
    "cigarettes",
    "coffee",
    "cologne",
    "crab",
    "curry",
    "dill",
    "dirt",
    "duck",
    "duck with cherries in chianti",
    "escargot",
    "flavored lip gloss",
    "garlic",
    "goat's milk",
    "grape soda",
    "grease",
    "grilled quail with mango and arugula",
    "ham",
    "horseradish",
    "hot dog",
    "ketchup",
    "last week's broccoli",
    "leftover meatloaf",
    "lipstick",
    "liver",
    "lobster leftovers",
    "marijuana",
    "mayonnaise",
    "medicine",
    "moldy yogurt",
    "mongolian beef",
    "mouthwash",
    "mushrooms",
    "mustard",
    "oil",
    "onions",
    "oysters",
    "peanut butter",
    "prawn cocktail",
    "perfume",
    "pickles",
    "plaque",
    "processed cheese",
    "ranch dressing",
    "raw eggs",
    "raw tuna",
    "relish",
    "ribeye with goat cheese and lemon honey mustard",
    "rotten eggs",
    "rotting sugar",
    "salsa",
    "sardines",
    "shrimp scampi",
    "shrimp scampi that had been left out all night",
    "soggy spinach",
    "sour milk",
    "spoiled cabbage",
    "squid",
    "sushi",
    "sweat",
    "tartar sauce",
    "tequila",
    "tooth decay",
    "vinegar",
    "vomit",
    "yesterday's squid dinner",
    "wasabi",
};

const std::vector<std::string> kSmuggleMedia = {
    "suitcase",
    "package",
    "parcel",
    "duffle bag",
};

// Each entry is an "-ing" phrase without a subject, to follow words that name the person seen.
const std::vector<std::string> kCrimesToWitness = {
    "jaywalking",
    "robbing a bank",
    "graffitiing a wall",
    "throwing beer bottles into oncoming traffic",
    "littering",
    "flying a drone",
    "vandalizing a convenience store",
    "slanging drugs on the street",
    "selling drugs",
    "drinking and driving",
    "urinating in public",
    "stealing a car",
    "breaking into a car",
    "keying a car",
    "fishing without a license",
    "being cruel to a dog",
    "spanking a child",
    "kidnapping a child",
    "burning things in the street",
    "forging documents",
    "driving on the sidewalk",
    "streaking naked",
    "having sex in public",
    "threatening an old lady",
    "soliciting a prostitute",
    "masturbating in public",
    "trying to burn down a church",
    "filming porn in public",
    "stealing a bike",
    "trespassing",
    "drinking in public",
    "smoking in a prohibited area",
    "stealing someone's mail",
};

// Past tense verbs that take a direct object, since the fight sentence puts the victim's pronoun
// and a body part straight after them. A verb is used once per fight, so the 44 entries also cap
// the number of sentences.
const std::vector<std::string> kAssaultVerbs = {
    "whacked",   "scraped",   "popped",   "bit",        "smacked",   "slapped",   "impaled",  "scratched",
    "stamped",   "elbowed",   "snapped",  "ripped",     "grappled",  "burst",     "whipped",  "crushed",
    "pierced",   "squeezed",  "cracked",  "perforated", "shattered", "wallopped", "pounded",  "backhanded",
    "jammed",    "poked",     "socked",   "stretched",  "spanked",   "banged",    "grazed",   "busted",
    "fractured", "trampled",  "detached", "bruised",    "bashed",    "flattened", "inverted", "lacerated",
    "loosened",  "punctured", "severed",  "squashed",
};

// The entry that ends in "calling <pronoun> " must stay last and keep its trailing space:
// GetRandomActionForStreetPersonInNeed knows it by position and appends an insult. New actions go
// before it.
const std::vector<std::string> kInNeedActions = {
    "looking miserable",          "hassling <pronoun>", "cursing at <pronoun>",
    "asking <pronoun> for money", "mocking <pronoun>",  "giving <pronoun> the stink eye",
    "leering at <pronoun>",       "calling <pronoun> ",
};

const std::vector<std::string> kOtherActions = {
    "laughing at <pronoun>",   "bothering <pronoun>",    "acting obnoxiously",
    "winking at <pronoun>",    "flipping <pronoun> off", "looking smug",
    "staring at <pronoun>",    "pointing at <pronoun>",  "giving <pronoun> the stink eye",
    "disrespecting <pronoun>",
};

// A whole sentence, and whether it is kept for a female character. The flag is tested against
// gender 1.
struct CoworkerReaction {
  const char* sentence;
  bool femaleOnly;
};

const std::array<CoworkerReaction, 11> kCoworkerReactions = {{
    {"You observed your coworkers looking at you crazy the next day.", false},
    {"One of your coworkers put a rotten fish in your desk drawer.", false},
    {"A coworker told everyone you slept with the boss.", true},
    {"Your coworker posted on social media suggesting that you are sexually promiscious.", true},
    {"Someone at your office reported you to someone in higher management.", false},
    {"None of your coworkers will talk to you the next day.", false},
    {"All your coworkers give you high-fives when they see you the next day.", false},
    {"Everyone at work keeps referring to you as \"boss.\"", false},
    {"You get transferred to another department the next day.", false},
    {"You find your desk has been moved to the basement the next day at work.", false},
    {"HR informs you that you've been scheduled to take an all-day seminar in business ethics.", false},
}};

// In the order of CRIME_TYPE, as GetStringForCrime turns the type straight into an index. A crime
// added in the middle of either list would shift the names after it.
const std::array<const char*, 12> kCrimeNames = {"assault",
                                                 "manslaughter",
                                                 "drug trafficking",
                                                 "desertion",
                                                 "felony escape",
                                                 "inciting a riot",
                                                 "drug possession",
                                                 "supplying alcohol to minors",
                                                 "illegal immigration",
                                                 "DUI",
                                                 "solicitation",
                                                 "dating a minor"};

std::string Pick(const std::vector<std::string>& list) {
  return CataloguePick::Uniform(list);
}

// Returns 1 for female and 0 for male, the codes the gender tests in this file use.
int DrawGender(StreetGender gender) {
  switch (gender) {
    case StreetGender::Female:
      return 1;
    case StreetGender::FemaleOneInTwo:
      // Draws 0 or 1, and 1 means female.
      return PalimorDataHub::GetRandomNumber(0, 2) == 1 ? 1 : 0;
    case StreetGender::FemaleOneInFour:
      // Draws 0 to 3 and takes one of the four values as female. Which value is tested makes no
      // difference to the odds.
      return PalimorDataHub::GetRandomNumber(0, 4) == 3 ? 1 : 0;
    // Leaves the switch for the shared return of 0. With all enumerators listed and no default, a
    // compiler can warn when a new rule is added but not handled.
    case StreetGender::Male:
      break;
  }
  return 0;
}

// The table size is deduced from the argument, so the random range follows the table by itself and
// one body serves both sizes.
template <size_t N>
std::shared_ptr<PalimorDataStreetPerson> DrawStreetPerson(const std::array<StreetKind, N>& table) {
  const StreetKind& row = table[static_cast<size_t>(PalimorDataHub::GetRandomNumber(0, static_cast<int>(N)))];
  auto person = std::make_shared<PalimorDataStreetPerson>();
  // The two conditions are joined before the choice is made: the clean wording is used when the
  // row has one and clean mode is on. A row without one keeps its kind and never asks for the
  // mode.
  person->DescriptionString = row.cleanKind && PalimorReference::KeepItClean() ? row.cleanKind : row.kind;
  person->Gender = DrawGender(row.gender);
  return person;
}

}  // namespace

std::shared_ptr<PalimorDataStreetPerson> PalimorDataHub::GetRandomStreetPersonInNeed(bool inNeed) {
  return inNeed ? DrawStreetPerson(kPeopleInNeed) : DrawStreetPerson(kOtherPeople);
}

// Draws the index itself in the in-need case instead of using Pick, because it has to know whether
// the last entry came up.
std::string PalimorDataHub::GetRandomActionForStreetPersonInNeed(bool inNeed) {
  if (!inNeed) return Pick(kOtherActions);
  const int index = GetRandomNumber(0, static_cast<int>(kInNeedActions.size()));
  // A copy, since the list is constant and shared, and the insult may be added to this one action.
  // Of the eight entries, index 7 is the one completed that way. The pronoun token stays in the
  // text.
  std::string action = kInNeedActions[static_cast<size_t>(index)];
  // The last action calls the hero names.
  if (index + 1 == static_cast<int>(kInNeedActions.size())) action += GetRandomInsultForGender(2);
  return action;
}

// Gender 1 takes the female list and any other value the male one.
std::string PalimorDataHub::GetRandomProstituteTermForGender(int gender) {
  return Pick(gender == 1 ? kProstituteTermsFemale : kProstituteTermsMale);
}

std::string PalimorDataHub::GetRandomProstituteAction() {
  return Pick(kProstituteActions);
}
std::string PalimorDataHub::GetRandomEmotion() {
  return Pick(kEmotions);
}
std::string PalimorDataHub::GetRandomFoundObject() {
  return Pick(kFoundObjects);
}
std::string PalimorDataHub::GetRandomArguerAction() {
  return Pick(kArguerActions);
}
std::string PalimorDataHub::GetRandomArgueeAction() {
  return Pick(kArgueeActions);
}
std::string PalimorDataHub::GetRandomCircumstance() {
  return Pick(kCircumstances);
}
std::string PalimorDataHub::GetRandomGrossTaste() {
  return Pick(kGrossTastes);
}
std::string PalimorDataHub::GetRandomSmuggleMedium() {
  return Pick(kSmuggleMedia);
}
std::string PalimorDataHub::GetRandomCrimeToWitness() {
  return Pick(kCrimesToWitness);
}

std::string PalimorDataHub::GetRandomCoworkerReactionToBossSocializeForGender(int gender) {
  // Redrawing a female-only sentence for anyone else is a draw among the sentences for everyone.
  std::vector<std::string> fitting;
  // Gender 1 may get any of the 11 sentences; for others two drop out and each of the remaining 9
  // has a chance of 1 in 9. The list can't end up empty, because the unflagged sentences always
  // fit.
  for (const CoworkerReaction& reaction : kCoworkerReactions) {
    if (gender == 1 || !reaction.femaleOnly) fitting.emplace_back(reaction.sentence);
  }
  return Pick(fitting);
}

std::string PalimorDataHub::GetStringForCrime(int crimeType) {
  // Checked before the index is formed, so a type outside the named range gives empty text and
  // never reaches the array.
  if (crimeType < CRIME_TYPE::_ASSAULT || crimeType > CRIME_TYPE::_DATING_A_MINOR) return "";
  // The fixed step of one relies on _ASSAULT being 1, which makes "assault" index 0.
  return kCrimeNames[static_cast<size_t>(crimeType - 1)];
}

// Hands out the list itself without copying it; it lives as long as the program and can't be
// changed through this reference.
const std::vector<std::string>& PalimorDataHub::AssaultVerbs() {
  return kAssaultVerbs;
}

std::string PalimorDataHub::GetRandomAssaultVerb() {
  return Pick(kAssaultVerbs);
}

// Writes up to numSentences lines of the form attacker, verb, victim, body part. The pronouns are
// inserted as given, so the attacker's should come capitalised and the victim's in the possessive:
// "He", "bit", "your" and "nose" make "He bit your nose."
std::string
PalimorDataHub::GetAssaultStringWithSentencesAndGenderVictimAndAttackerPronounAndAttackeePronounAndWeapon(
    int numSentences, int gender, const std::string& attackerProunoun, const std::string& attackeePronoun,
    const std::shared_ptr<PalimorDataWeapon>& weapon) {
  const auto& parts = BodyParts();
  if (numSentences <= 0) return "";
  // Both records last for this one call, so a later fight may use the same words again.
  std::vector<std::string> usedVerbs;
  std::vector<std::string> usedParts;
  std::string text;
  // Each sentence takes a verb and a body part not used before; drawn among the unused ones, so the
  // text stops early instead of drawing for ever once they run out.
  for (int sentence = 0; sentence < numSentences; ++sentence) {
    std::vector<std::string> freshVerbs;
    for (const auto& verb : kAssaultVerbs) {
      if (std::find(usedVerbs.begin(), usedVerbs.end(), verb) == usedVerbs.end()) freshVerbs.push_back(verb);
    }
    // Not reached by short fights: it ends the text after 44 sentences, when each verb has been
    // taken.
    if (freshVerbs.empty()) break;
    const std::string drawnVerb = Pick(freshVerbs);
    // Recorded even if a weapon's verb replaces it in the sentence, so the limit set by the verb
    // list holds for armed attacks as well.
    usedVerbs.push_back(drawnVerb);

    // A part qualifies if it may be hit, suits the victim's gender or is marked 2 for either, and
    // its name is still unused. Comparing names and not objects keeps two records of one name from
    // both appearing.
    const auto part = CataloguePick::UniformWhere(parts, [&](const PalimorDataBodyPart& p) {
      return p.AssaultPossible && (p.Gender == gender || p.Gender == 2) &&
             std::find(usedParts.begin(), usedParts.end(), p.Name) == usedParts.end();
    });
    // No part is left for this victim, so the sentences written so far are the result. Asking for
    // five with three fitting parts gives three lines.
    if (!part) break;
    usedParts.push_back(part->Name);

    // Put in front of each sentence but the first, so the text has no newline at its end.
    if (!text.empty()) text += "\n";
    // A weapon brings its own verb and repeats it in each sentence; just the body parts vary then.
    const std::string& verb = weapon ? weapon->Verb : drawnVerb;
    text += attackerProunoun + " " + verb + " " + attackeePronoun + " " + part->Name + ".";
  }
  return text;
}
