// The picture tables: each key of the game's vocabulary and the position of its picture in the
// controller's picture list. Keys are unique within a table; only the defaults depend on order.
#include "engine/PalimorEmojiHub.h"

#include <algorithm>
#include <cctype>

#include "data/PalimorDataAnimal.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataFood.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimPerson.h"
#include "shell/GameManager.h"

namespace {

using KeyedIndex = PalimorEmojiHub::KeyedIndex;
using NumberedIndex = PalimorEmojiHub::NumberedIndex;

// Chooses the picture for the people, things and screens of the game. Most EmojiFor methods search
// one constant table with Lookup and give a fallback index when no row matches; the overloads that
// take a model or data object pull out its key and pass it on. Ages and house values walk ordered
// bands instead, and achievements give the picture as text rather than as an index. The methods at
// the end hand out the same tables as read-only views.
constexpr PalimorEmojiHub::AgeBand kPersonAgeBands[] = {
    {0, 198, 198}, {3, 187, 188}, {6, 323, 322}, {21, 189, 192}, {65, 196, 197},
};

// Keys are lower case: the procedure is lower-cased before the lookup.
constexpr KeyedIndex kPlasticSurgeryKeys[] = {
    {"botox", 204},
    {"breast augmentation", 102},
    {"nose job", 179},
    {"tummy tuck", 298},
    {"liposuction", 76},
    {"eyelid surgery", 177},
    {"brazilian butt lift", 103},
    {"face lift", 290},
    {"penis enlargement", 101},
    {"sex change", 135},
};

// MILITARY_BRANCH: army (1) is the default picture.
constexpr NumberedIndex kMilitaryBranchKeys[] = {
    {2, 84},
    {3, 67},
    {4, 215},
    {5, 275},
};

// SCHOOL_TYPE: none, elementary, high school and the general equivalency diploma take the default.
constexpr NumberedIndex kSchoolTypeKeys[] = {
    {11, 132}, {12, 127}, {21, 205}, {22, 68},  {23, 265},
    {24, 180}, {25, 268}, {26, 114}, {27, 111}, {28, 222},
};

// Keyed by the named constants of ALTERNATIVE_DOCTOR, so these rows follow the constants if their
// numbers change. A type without a row gets kAlternativeDoctorDefault.
constexpr NumberedIndex kAlternativeDoctorKeys[] = {
    {PalimorEmojiHub::ALTERNATIVE_DOCTOR::_ACUPUNCTURE, 236},
    {PalimorEmojiHub::ALTERNATIVE_DOCTOR::_CHIROPRACTOR, 201},
    {PalimorEmojiHub::ALTERNATIVE_DOCTOR::_HOMEOPATHIC_DOCTOR, 191},
    {PalimorEmojiHub::ALTERNATIVE_DOCTOR::_COLON_HYDROTHERAPIST, 212},
};

// Foods are matched letter for letter: "Rocky Mountain oysters" needs its capitals, and
// "deep-fried locust" has a hyphen where "deep fried crocodile" has none. Different foods may
// share a picture, as oysters and boiled silkworms both do with 158.
constexpr KeyedIndex kFoodKeys[] = {
    {"caviar", 162},
    {"oysters", 158},
    {"milt", 212},
    {"chicken feet", 152},
    {"sheep's heart", 150},
    {"tripe", 139},
    {"tuna eyeballs", 176},
    {"octopus", 318},
    {"grasshoppers", 321},
    {"escargot", 147},
    {"pufferfish", 163},
    {"frog legs", 169},
    {"Rocky Mountain oysters", 138},
    {"horse meat sashimi", 167},
    {"deep fried crocodile", 144},
    {"fried rattlesnake", 148},
    {"fried tarantula", 239},
    {"boiled silkworms", 158},
    {"steak tartare", 139},
    {"guinea pig", 170},
    {"turtle soup", 164},
    {"cobra's heart", 148},
    {"shark fin soup", 310},
    {"whale sashimi", 145},
    {"dog meat", 153},
    {"deep-fried locust", 321},
    {"grits", 99},
    {"fried chicken gizzards", 152},
    {"reindeer hot dogs", 314},
    {"fried pig intestines", 154},
    {"pickled pig's feet", 154},
    {"poutine", 106},
    {"jellied moose nose", 314},
    {"chocolate covered bacon", 301},
    {"elk burgers", 314},
    {"dried lizard", 316},
};

// "pit bull " ends in a blank: only an animal named with that blank matches it.
constexpr KeyedIndex kAnimalKeys[] = {
    {"alligator", 144},
    {"anaconda", 148},
    {"armadillo", 320},
    {"baboon", 151},
    {"bear", 172},
    {"black widow", 239},
    {"bull", 138},
    {"butterfly", 313},
    {"camel", 166},
    {"alley cat", 143},
    {"centipede", 158},
    {"chameleon", 316},
    {"chicken", 152},
    {"chihuahua", 153},
    {"chipmunk", 175},
    {"cobra", 148},
    {"cougar", 141},
    {"cow", 139},
    {"coyote", 171},
    {"cricket", 321},
    {"crocodile", 144},
    {"deer", 314},
    {"donkey", 167},
    {"dove", 238},
    {"duck", 309},
    {"eagle", 308},
    {"elephant", 156},
    {"elk", 314},
    {"fox", 312},
    {"frog", 169},
    {"garter snake", 148},
    {"gecko", 316},
    {"goat", 149},
    {"golden retriever", 153},
    {"goose", 309},
    {"gorilla", 315},
    {"grasshopper", 321},
    {"hippopotamus", 261},
    {"horse", 167},
    {"hyena", 153},
    {"javelina", 155},
    {"komodo dragon", 144},
    {"ladybug", 161},
    {"lamb", 150},
    {"lion", 306},
    {"mountain lion", 141},
    {"mouse", 137},
    {"newt", 316},
    {"owl", 311},
    {"panda", 173},
    {"pig", 154},
    {"pit bull ", 153},
    {"poison dart frog", 169},
    {"pomeranian", 165},
    {"porcupine", 320},
    {"possum", 320},
    {"rabbit", 142},
    {"rat", 136},
    {"rattlesnake", 148},
    {"rhinoceros", 317},
    {"rooster", 152},
    {"rottweiler", 153},
    {"scorpion", 307},
    {"sheep", 150},
    {"spider monkey", 151},
    {"squirrel", 174},
    {"tiger", 140},
    {"turtle", 164},
    {"zebra", 319},
};

// The spelling must match the disease type's name exactly, capitals included, as in "HIV" or "E.
// coli". Some rows stand out of alphabetical order, which changes nothing because the search runs
// through the whole table. A name found here wins over the seriousness table below.
constexpr KeyedIndex kDiseaseTypeKeys[] = {
    {"alcohol poisoning", 296},
    {"alien hand syndrome", 199},
    {"Alzheimer's disease", 329},
    {"anorexia", 110},
    {"anxiety", 260},
    {"appendicitis", 289},
    {"bacterial vaginosis", 280},
    {"bowel incontinence", 214},
    {"bowel polyps", 262},
    {"bronchitis", 264},
    {"bulimia", 296},
    {"bunions", 184},
    {"chicken pox", 289},
    {"chlamydia", 262},
    {"cold sores", 180},
    {"common cold", 292},
    {"pink eye", 177},
    {"constipation", 257},
    {"croup", 264},
    {"dementia", 329},
    {"depression", 256},
    {"diarrhea", 214},
    {"E. coli", 291},
    {"ebola", 291},
    {"epilepsy", 329},
    {"erectile dysfunction", 279},
    {"fish odor syndrome", 162},
    {"flatulence", 213},
    {"flu", 291},
    {"food poisoning", 296},
    {"foreign accent syndrome", 245},
    {"genital herpes", 262},
    {"genital retraction syndrome", 279},
    {"gonorrhea", 262},
    {"gout", 184},
    {"gynecomastia", 279},
    {"hay fever", 292},
    {"hearing loss", 178},
    {"heart disease", 209},
    {"hemorrhoids", 251},
    {"HIV", 262},
    {"insomnia", 258},
    {"lactose intolerance", 302},
    {"laryngitis", 264},
    {"mad cow disease", 139},
    {"malaria", 291},
    {"malnutrition", 110},
    {"menopause", 280},
    {"migraines", 297},
    {"mumps", 289},
    {"narcolepsy", 263},
    {"pica", 110},
    {"pneumonia", 264},
    {"rabies", 255},
    {"scarlet fever", 255},
    {"schizophrenia", 329},
    {"sexsomnia", 263},
    {"swine flu", 291},
    {"syphilis", 262},
    {"tonsillitis", 289},
    {"tuberculosis", 291},
    {"vaginal dryness", 280},
    {"walking corpse syndrome", 328},
    {"werewolf syndrome", 171},
    {"whooping cough", 264},
    {"yellow fever", 289},
    {"hair loss", 279},
    {"jock itch", 279},
    {"athlete's foot", 184},
};

// A disease type not in the table, by its seriousness score.
constexpr NumberedIndex kDiseaseSeriousnessDefaults[] = {
    {1, 266}, {2, 259}, {3, 252}, {4, 264}, {5, 261},
};

// "Mechanical Engineeer" keeps its third e: a career spelt "Mechanical Engineer" gets the default.
constexpr KeyedIndex kCareerKeys[] = {
    {"Accountant", 224},
    {"Actor", 121},
    {"Animator", 327},
    {"Archaeologist", 201},
    {"Architect", 127},
    {"Auto Mechanic", 235},
    {"Baggage Handler", 282},
    {"Banker", 131},
    {"Bartender", 108},
    {"Beekeeper", 160},
    {"Bouncer", 215},
    {"Brain Surgeon", 329},
    {"Bus Driver", 267},
    {"Business Analyst", 222},
    {"Butcher", 304},
    {"Cameraman", 117},
    {"Cashier", 218},
    {"Cat Behavior Consultant", 143},
    {"Chef", 107},
    {"Chemical Engineer", 71},
    {"Chimney Sweep", 234},
    {"Chiropractor", 201},
    {"Circus Performer", 120},
    {"Clown", 290},
    {"Computer Programmer", 242},
    {"Construction Worker", 276},
    {"Crab Fisherman", 305},
    {"Dancer", 202},
    {"Database Administrator", 242},
    {"Dental Hygienist", 247},
    {"Dentist", 264},
    {"Detective", 231},
    {"Disk Jockey", 122},
    {"Driver", 271},
    {"Editor", 244},
    {"Electrician", 210},
    {"Escort", 206},
    {"Exorcist", 200},
    {"Exotic Dancer", 104},
    {"Factory Worker", 133},
    {"Family Physician", 130},
    {"Farmer", 274},
    {"Fast Food Worker", 105},
    {"Financial Advisor", 219},
    {"Financial Analyst", 219},
    {"Firefighter", 269},
    {"Fisherman", 116},
    {"Flight Attendant", 220},
    {"Grocer", 303},
    {"Hairdresser", 83},
    {"Housekeeper", 129},
    {"Insurance Agent", 222},
    {"Interior Designer", 283},
    {"Internal Auditor", 224},
    {"Technical Support Specialist", 242},
    {"Janitor", 243},
    {"Judge", 69},
    {"Landscaper", 96},
    {"Lawyer", 69},
    {"Librarian", 225},
    {"Lumberjack", 95},
    {"Magician", 119},
    {"Mail Carrier", 229},
    {"Makeup Artist", 203},
    {"Male Stripper", 240},
    {"Marine Biologist", 318},
    {"Massage Therapist", 181},
    {"Mechanical Engineeer", 73},
    {"Moonshiner", 299},
    {"Mortician", 79},
    {"Nude Art Model", 118},
    {"Nurse", 130},
    {"Operations Analyst", 222},
    {"Painter", 118},
    {"Paralegal", 69},
    {"Pet Groomer", 168},
    {"Pharmacist", 205},
    {"Photographer", 230},
    {"Physical Therapist", 324},
    {"Pilot", 84},
    {"Plumber", 212},
    {"Police Officer", 270},
    {"Porn Set Janitor", 212},
    {"Pornographer", 293},
    {"Pornography Historian", 115},
    {"Porta Potty Pumper", 281},
    {"Psychiatrist", 329},
    {"Puppeteer", 113},
    {"Real Estate Agent", 129},
    {"Receptionist", 285},
    {"Reporter", 176},
    {"Restaurant Worker", 110},
    {"Retail Salesperson", 129},
    {"Roadkill Remover", 66},
    {"School Administrator", 132},
    {"School Teacher", 103},
    {"Sculptor", 246},
    {"Security Guard", 233},
    {"Stockbroker", 221},
    {"Stuntman", 80},
    {"Tailor", 182},
    {"Telemarketer", 227},
    {"Translator", 92},
    {"Travel Agent", 124},
    {"Trucker", 273},
    {"Veterinarian", 168},
    {"Waste Collector", 243},
    {"Water Slide Tester", 183},
    {"Worm Picker", 159},
    {"Writer", 226},
    {"Vampire", 0},
    {"Zombie", 328},
    {"Pilgrim", 0},
    {"Elf", 0},
    {"Santa Claus", 0},
    {"Cupid", 0},
    {"Leprechaun", 0},
    {"Witch", 0},
    {"Easter Bunny", 0},
};

// The n-th code is picture 20 + n: the flags lie at 21 to 58 in this order.
constexpr KeyedIndex kCountryCodeKeys[] = {
    {"ar", 21}, {"au", 22}, {"br", 23}, {"ca", 24}, {"cl", 25}, {"cn", 26}, {"co", 27}, {"cu", 28},
    {"de", 29}, {"eg", 30}, {"es", 31}, {"et", 32}, {"fr", 33}, {"gb", 34}, {"gr", 35}, {"ie", 36},
    {"il", 37}, {"in", 38}, {"ir", 39}, {"it", 40}, {"jm", 41}, {"jp", 42}, {"kr", 43}, {"mx", 44},
    {"ng", 45}, {"nl", 46}, {"nz", 47}, {"pa", 48}, {"pe", 49}, {"ph", 50}, {"rs", 51}, {"ru", 52},
    {"sa", 53}, {"se", 54}, {"tr", 55}, {"us", 56}, {"ve", 57}, {"za", 58},
};

// Highest bound first, because the search stops at the first bound that the value exceeds. With
// the lowest first, a house of 600,000 would stop at 100,000 and get picture 125 instead of 129.
constexpr PalimorEmojiHub::ValueBand kHouseValueBands[] = {
    {500000, 129},
    {250000, 128},
    {100000, 125},
};

// Two entries to a line, matched with exact case: "GHB" and "PCP" are in capitals, the other names
// in lower case. Many drugs share one picture, so an index cannot be turned back into a name.
constexpr KeyedIndex kDrugKeys[] = {
    {"cocaine", 88},         {"marijuana", 250},
    {"methamphetamine", 88}, {"magic mushrooms", 100},
    {"acid", 293},           {"oxycodone", 205},
    {"heroin", 204},         {"opium", 250},
    {"ecstasy", 205},        {"GHB", 294},
    {"ketamine", 294},       {"PCP", 294},
    {"salvia", 294},         {"mescaline", 99},
    {"nitrous oxide", 294},  {"anabolic steroids", 215},
    {"morphine", 204},       {"sleeping pills", 205},
    {"valium", 205},         {"ritalin", 205},
    {"xanax", 205},          {"adderall", 205},
    {"vicodin", 205},        {"cigarettes", 278},
    {"crack cocaine", 88},   {"cough syrup", 294},
};

// kHeroPersonIndex is a marker and not a picture to show: for "Retired" and "Infant" the answer is
// the hero's own picture, which depends on the hero's state when asked. EmojiForOccupationString
// replaces it before returning, but a caller that reads this table directly sees the marker.
constexpr KeyedIndex kOccupationLabelKeys[] = {
    {"Unemployed", 259},
    {"Deceased", 66},
    {"Student", 103},
    {"Prisoner", 81},
    {"Retired", PalimorEmojiHub::kHeroPersonIndex},
    {"Infant", PalimorEmojiHub::kHeroPersonIndex},
};

// The keys are plain text, so nothing at build time ties a row to its class. If a class name
// changes on one side only, the lookup quietly gives kScenarioClassDefault. The rows stand in
// rising order of picture, which groups scenarios that share one; the search does not need that
// order.
constexpr KeyedIndex kScenarioClassKeys[] = {
    {"PalimorScenarioProfileHero", 63},
    {"PalimorScenarioProfileFinances", 63},
    {"PalimorScenarioRehabCenter", 64},
    {"PalimorScenarioDeathRelative", 66},
    {"PalimorScenarioDeathHero", 66},
    {"PalimorScenarioDivorceSettlement", 70},
    {"PalimorScenarioCrimeSentence", 70},
    {"PalimorScenarioSentenceAppeal", 70},
    {"PalimorScenarioEncounterAnimal", 75},
    {"PalimorScenarioOpportunityChildhoodMovie", 75},
    {"PalimorScenarioProfilePrison", 81},
    {"PalimorScenarioPlasticSurgeons", 83},
    {"PalimorScenarioPlasticSurgery", 83},
    {"PalimorScenarioOpportunitySmuggle", 84},
    {"PalimorScenarioEthicsFriendAddiction", 85},
    {"PalimorScenarioLoveDate", 89},
    {"PalimorScenarioProfileLover", 89},
    {"PalimorScenarioEthicsSaveLife", 91},
    {"PalimorScenarioSexualityDeclare", 93},
    {"PalimorScenarioSexualityChallenge", 93},
    {"PalimorScenarioEmigrateCountry", 94},
    {"PalimorScenarioEmigrateApproval", 94},
    {"PalimorScenarioVacationPlanning", 97},
    {"PalimorScenarioVacationFamily", 97},
    {"PalimorScenarioVacation", 97},
    {"PalimorScenarioProfileSchool", 103},
    {"PalimorScenarioSchoolGED", 103},
    {"PalimorScenarioSchoolFund", 103},
    {"PalimorScenarioOfferAlcohol", 109},
    {"PalimorScenarioHouseParty", 112},
    {"PalimorScenarioSchoolPostUniversity", 114},
    {"PalimorScenarioSchoolGraduate", 114},
    {"PalimorScenarioOpportunityMovie", 116},
    {"PalimorScenarioGym", 123},
    {"PalimorScenarioChildTuition", 127},
    {"PalimorScenarioSchoolUniversity", 127},
    {"PalimorScenarioProfileHouse", 128},
    {"PalimorScenarioHouseForSale", 128},
    {"PalimorScenarioHouseSellers", 128},
    {"PalimorScenarioRepossessionWarning", 131},
    {"PalimorScenarioRepossession", 131},
    {"PalimorScenarioSchoolCC", 132},
    {"PalimorScenarioSuicide", 134},
    {"PalimorScenarioEthicsFindObject", 176},
    {"PalimorScenarioEthicsWitnessCrime", 176},
    {"PalimorScenarioEthicsFindDrugs", 176},
    {"PalimorScenarioRehabAA", 178},
    {"PalimorScenarioSocialMedia", 186},
    {"PalimorScenarioJobTeamBuilding", 186},
    {"PalimorScenarioProfileParent", 192},
    {"PalimorScenarioDoctors", 193},
    {"PalimorScenarioAlternativeDoctors", 194},
    {"PalimorScenarioOpportunityClub", 195},
    {"PalimorScenarioProfileChild", 198},
    {"PalimorScenarioChildBirth", 198},
    {"PalimorScenarioChildAdopt", 198},
    {"PalimorScenarioChildDemands", 198},
    {"PalimorScenarioChildImmunization", 204},
    {"PalimorScenarioOfferDrug", 205},
    {"PalimorScenarioEncounterProstitute", 206},
    {"PalimorScenarioLoverProposes", 207},
    {"PalimorScenarioLoverDemandsWedding", 207},
    {"PalimorScenarioWeddingPlanning", 208},
    {"PalimorScenarioWedding", 208},
    {"PalimorScenarioLoverCheats", 209},
    {"PalimorScenarioLoverLeaves", 209},
    {"PalimorScenarioPrisonRiot", 211},
    {"PalimorScenarioCarAccident", 211},
    {"PalimorScenarioLoverDemandsStuff", 217},
    {"PalimorScenarioLottery", 217},
    {"PalimorScenarioProfileJob", 219},
    {"PalimorScenarioJobApply", 219},
    {"PalimorScenarioJobSocializeBoss", 219},
    {"PalimorScenarioLibrary", 225},
    {"PalimorScenarioMilitaryTermination", 234},
    {"PalimorScenarioJobTermination", 234},
    {"PalimorScenarioDoctorTreatments", 237},
    {"PalimorScenarioLoveHookup", 241},
    {"PalimorScenarioEncounterPerson", 245},
    {"PalimorScenarioLoveThreesome", 248},
    {"PalimorScenarioSchoolDance", 250},
    {"PalimorScenarioSchoolBully", 252},
    {"PalimorScenarioLoveFirstKiss", 253},
    {"PalimorScenarioOfferFood", 254},
    {"PalimorScenarioJobUpsetsParent", 255},
    {"PalimorScenarioRoadRage", 255},
    {"PalimorScenarioEthicsBreakSomething", 261},
    {"PalimorScenarioEthicsFriendConfession", 261},
    {"PalimorScenarioSchoolExpel", 261},
    {"PalimorScenarioSchoolTeacherFlirts", 262},
    {"PalimorScenarioDiseaseContract", 264},
    {"PalimorScenarioDiseaseCure", 264},
    {"PalimorScenarioPushDrivingTest", 272},
    {"PalimorScenarioPullDrivingTest", 272},
    {"PalimorScenarioProfileCar", 272},
    {"PalimorScenarioCarForSale", 272},
    {"PalimorScenarioCarSellers", 272},
    {"PalimorScenarioCrimeCapture", 277},
    {"PalimorScenarioCarDUI", 277},
    {"PalimorScenarioDeportation", 277},
    {"PalimorScenarioCarRepair", 286},
    {"PalimorScenarioCarRepairOutcome", 286},
    {"PalimorScenarioCarScrap", 286},
    {"PalimorScenarioProfileMilitary", 287},
    {"PalimorScenarioMilitaryApply", 287},
    {"PalimorScenarioMilitaryRetire", 287},
    {"PalimorScenarioInsultHero", 295},
    {"PalimorScenarioInsultRelative", 295},
    {"PalimorScenarioArgueInbound", 295},
    {"PalimorScenarioLoverArgues", 295},
    {"PalimorScenarioPregnancy", 298},
    {"PalimorScenarioAttackOutbound", 300},
    {"PalimorScenarioAttackInbound", 300},
    {"PalimorScenarioMeditation", 325},
    {"PalimorScenarioWitchDoctor", 326},
    {"PalimorScenarioAddictionContract", 329},
    {"PalimorScenarioAddictionCure", 329},
    {"PalimorScenarioRehabHypnosis", 329},
};

// These pictures are text and not positions in the picture list. Some take several code points,
// such as the two flag letters of "acPrisonTurkish" or the joined sequence of
// "acCareerBecomeJudge", so a picture must be kept and copied as a whole string and not as a
// single character.
constexpr PalimorEmojiHub::KeyedPicture kAchievementPictures[] = {
    {"acCompleteLife", "🏁"},
    {"acLiveTo80", "🎂"},
    {"acLiveTo90", "🧓"},
    {"acLiveTo100", "💯"},
    {"acLiveTo110", "🎉"},
    {"acLiveTo120", "👑"},
    {"acNetWorthMillion1", "💰"},
    {"acNetWorthMillion2", "💵"},
    {"acNetWorthMillion10", "💎"},
    {"acNetWorthMillion20", "🤑"},
    {"acNetWorthMillion50", "🏦"},
    {"acNetWorthMillion100", "🛥️"},
    {"acMilitaryLifer", "🎖️"},
    {"acMilitaryBecomeGeneral", "⭐"},
    {"acMilitaryBecomeAdmiral", "⚓"},
    {"acMilitaryGoAWOL", "🏃"},
    {"acCareerBecomeDentist", "🦷"},
    {"acCareerBecomeDoctor", "🩺"},
    {"acCareerBecomeLawyer", "⚖️"},
    {"acCareerBecomeJudge", "🧑‍⚖️"},
    {"acCareerBecomeCEO", "💼"},
    {"acCareerBecomeActor", "🎭"},
    {"acCareerBecomeAirlineCaptain", "✈️"},
    {"acCareerBecomeFireChief", "🚒"},
    {"acSocialMediaJoin", "📱"},
    {"acSocialMediaPost", "📝"},
    {"acSocialMediaPost5InLife", "📣"},
    {"acSocialMediaFollowersMillion1", "🌟"},
    {"acMovieAttend", "🎬"},
    {"acMovieAttend5InLife", "🍿"},
    {"acSchoolExpelled", "🏫"},
    {"acPrisonStartRiot", "🔥"},
    {"acPrisonFreedByAppeal", "🔓"},
    {"acPrisonEscape", "⛓️"},
    {"acPrisonTurkish", "🇹🇷"},
    {"acEmigrateToCanada", "🇨🇦"},
    {"acDeportedFromUSA", "🇺🇸"},
    {"acHaveAbortions10", "🏥"},
    {"acHaveChildren10", "👶"},
    {"acHaveMarriages10", "💍"},
    {"acHaveLovers100", "💋"},
    {"acKilledByHippo", "🦛"},
    {"acDecapitatedByGorilla", "🦍"},
    {"acRescueAnimal", "🐾"},
    {"acRescueLion", "🦁"},
    {"acSaveLife", "🦸"},
    {"acAssetsOwnLamborghini", "🏎️"},
    {"acAssetsCarsValueMillion1", "🚗"},
    {"acAssetsRealEstateValueMillion10", "🏘️"},
    {"acPartyTrailer", "🎊"},
    {"acPartyMansion", "🥂"},
    {"acWinLottery", "🎰"},
    {"acDiseaseContractPlague", "🐀"},
    {"acDiseaseContractRabies", "🐕"},
    {"acPlasticSurgerySuccessfulButtLift", "🍑"},
    {"acPlasticSurgerySpouseLeavesAfterSexChange", "💔"},
    {"acEatSnake", "🐍"},
    {"acRehabSuccessful", "🌅"},
    {"acAttackedWithMedievalWeapon", "🗡️"},
    {"acCuredByWitchDoctor", "🧙"},
    {"acVacationWinnipeg", "🍁"},
    {"acGoCliffDiving", "🤿"},
    {"acGetCalledSkeezy", "🤢"},
};

// Walks the table from the top and gives the index of the first row whose text equals the key,
// byte for byte. Rows need no sorting, so a new one can go anywhere as long as its key is not
// there yet; a second row with the same key would not be reached. An empty table gives the
// fallback.
int Lookup(std::span<const KeyedIndex> table, std::string_view key, int fallback) {
  for (const KeyedIndex& entry : table) {
    // No index is reserved to mean "not found": a row that holds 0 is a match and gives 0, not the
    // fallback.
    if (entry.Key == key) return entry.Index;
  }
  return fallback;
}

// The same search for number keys. The type of the table selects this overload, so gaps between
// the numbers do no harm and need no filler rows.
int Lookup(std::span<const NumberedIndex> table, int key, int fallback) {
  for (const NumberedIndex& entry : table) {
    if (entry.Key == key) return entry.Index;
  }
  return fallback;
}

}  // namespace

// The checks go from the strongest to the weakest: death hides gender and age, and a gender other
// than 0 or 1 hides age. Only a living person of gender 0 or 1 reaches the age bands.
int PalimorEmojiHub::EmojiForPersonState(bool alive, int gender, int age) {
  if (!alive) return kDeadPersonIndex;
  if (gender != 0 && gender != 1) return kOtherGenderIndex;
  // Starting from the first band gives even a negative age a picture.
  const AgeBand* band = &kPersonAgeBands[0];
  for (const AgeBand& candidate : kPersonAgeBands) {
    // There is no break, so the last band whose start has been reached wins, and the starts must
    // rise through the table. Age 20 passes 0, 3 and 6 and stays with the band from 6; age 21
    // moves on to the next.
    if (age >= candidate.FromAge) band = &candidate;
  }
  return gender == 0 ? band->Male : band->Female;
}

// Reads the three facts afresh at each call, so the picture follows a birthday or a death without
// anything being stored.
int PalimorEmojiHub::EmojiForPerson(const PalimorSimPerson& person) {
  return EmojiForPersonState(person.Alive, person.Gender, person.Age);
}

// The one text lookup here that ignores case: "Nose Job" is lowered in a copy and finds "nose
// job". It works only while the keys of its table are lower case, since a key with a capital could
// not be matched.
int PalimorEmojiHub::EmojiForPlasticSurgeryProcedure(const std::string& procedure) {
  std::string lowered = procedure;
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char may hold for bytes beyond ASCII.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return Lookup(kPlasticSurgeryKeys, lowered, kPlasticSurgeryDefault);
}

// A number without a row, whether the army's or one that names no branch, gives the same default
// picture, so the result cannot tell the two apart.
int PalimorEmojiHub::EmojiForMilitaryBranch(int branch) {
  return Lookup(kMilitaryBranchKeys, branch, kMilitaryBranchDefault);
}

// Here too an unlisted number is no error: 11 gives 132, while 13, which has no row, gives
// kSchoolTypeDefault.
int PalimorEmojiHub::EmojiForSchoolType(int schoolType) {
  return Lookup(kSchoolTypeKeys, schoolType, kSchoolTypeDefault);
}

// The argument is a plain int, so a value outside the named doctors is possible and ends at the
// default.
int PalimorEmojiHub::EmojiForAlternativeDoctorType(int type) {
  return Lookup(kAlternativeDoctorKeys, type, kAlternativeDoctorDefault);
}

// Two fixed pictures and no table; the destination plays no part in the choice.
int PalimorEmojiHub::EmojiForVacationAndIsCruise(bool isCruise) {
  return isCruise ? kCruiseIndex : kVacationIndex;
}

// The name is searched as given, without lowering: "Caviar" with a capital would get kFoodDefault.
int PalimorEmojiHub::EmojiForFoodName(const std::string& name) {
  return Lookup(kFoodKeys, name, kFoodDefault);
}

// Matched whole, so a longer name does not fall back on a shorter one inside it: "spider monkey"
// has a row of its own, and a plain "monkey" gets the default.
int PalimorEmojiHub::EmojiForAnimalName(const std::string& animal) {
  return Lookup(kAnimalKeys, animal, kAnimalDefault);
}

// Tries three levels: the name, then the seriousness score, then a last fallback. "flu" gives 291
// whatever its score; an unlisted name with score 3 gives 252; an unlisted name with score 9 gives
// kDiseaseSeriousnessFallback.
int PalimorEmojiHub::EmojiForDiseaseTypeName(const std::string& name, int seriousnessScore) {
  // The inner search is an argument and so runs first, even when the name is then found. It
  // changes nothing, so only its result matters.
  return Lookup(kDiseaseTypeKeys, name,
                Lookup(kDiseaseSeriousnessDefaults, seriousnessScore, kDiseaseSeriousnessFallback));
}

// Takes the career's title with its capitals and blanks: "Bus Driver" matches, "bus driver" gets
// kCareerDefault.
int PalimorEmojiHub::EmojiForCareerTitle(const std::string& career) {
  return Lookup(kCareerKeys, career, kCareerDefault);
}

// Expects the two-letter code in lower case: "us" gives 56, while "US" or an unlisted code gives
// kCountryDefault.
int PalimorEmojiHub::EmojiForCountryCode(const std::string& code) {
  return Lookup(kCountryCodeKeys, code, kCountryDefault);
}

int PalimorEmojiHub::EmojiForCarColor(int color) {
  // Colors count from 1 and their pictures from 0: color 1 is picture 0 and color 21 is picture
  // 20, just before the first flag at 21. Color 0 and color 22 both get kCarColorDefault. A
  // further color would run into the flags, so it could not simply extend this range.
  return color >= 1 && color <= 21 ? color - 1 : kCarColorDefault;
}

// Finds the first bound that the value exceeds, so a value equal to a bound belongs to the band
// below: 500,001 gives 129, exactly 500,000 gives 128, and exactly 100,000 falls through to the
// lowest picture.
int PalimorEmojiHub::EmojiForHouseValue(float propertyValue) {
  // Cents are dropped before comparing, so 500,000.75 counts as 500,000 and stays in the band
  // below.
  const int wholeDollars = PalimorReference::SafeTruncateToInt(propertyValue);
  for (const ValueBand& band : kHouseValueBands) {
    if (wholeDollars > band.AboveValue) return band.Index;
  }
  // Reached by every value of 100,000 or less, zero and negative ones included.
  return kHouseLowestBandIndex;
}

// Only the color counts; two cars of different make but the same color look alike.
int PalimorEmojiHub::EmojiForCar(const PalimorSimCar& car) {
  return EmojiForCarColor(car.Color);
}

// Uses the value the house reports at the moment of the call, so the picture can change as that
// value does.
int PalimorEmojiHub::EmojiForHouse(const PalimorSimHouse& house) {
  return EmojiForHouseValue(house.PropertyValue());
}

// Some keys are the start of nothing else but part of another, as "cocaine" is of "crack cocaine";
// whole-text comparison keeps them apart.
int PalimorEmojiHub::EmojiForDrugName(const std::string& name) {
  return Lookup(kDrugKeys, name, kDrugDefault);
}

// The hero's picture comes in as a function and not as a number, so it is worked out only for the
// labels that need it. "Student" gives 103 without the function being called, and a label without
// a row gives kOccupationDefault the same way.
int PalimorEmojiHub::EmojiForOccupationString(const std::string& label,
                                              const std::function<int()>& heroPersonIndex) {
  const int index = Lookup(kOccupationLabelKeys, label, kOccupationDefault);
  // Anything but the marker is a finished picture.
  if (index != kHeroPersonIndex) return index;
  // An empty function is tested first, because calling one throws std::bad_function_call.
  return heroPersonIndex ? heroPersonIndex() : kOccupationDefault;
}

// The name must be complete, prefix included: "PalimorScenarioGym" gives 123, "Gym" alone gives
// the default.
int PalimorEmojiHub::EmojiForScenarioClassName(const std::string& className) {
  return Lookup(kScenarioClassKeys, className, kScenarioClassDefault);
}

// Uses Procedure and not Name() or DescriptiveName(), because the table knows the bare procedure:
// an added " surgery" or an article would miss its row. "eyelid surgery" is listed with the word
// because there it belongs to the key itself.
int PalimorEmojiHub::EmojiForPlasticSurgery(const PalimorDataPlasticSurgery& surgery) {
  return EmojiForPlasticSurgeryProcedure(surgery.Procedure);
}

// Only the name decides, so two food records of the same name share a picture.
int PalimorEmojiHub::EmojiForFood(const PalimorDataFood& food) { return EmojiForFoodName(food.Name); }

// The key is the record's Animal text, blanks at the end included.
int PalimorEmojiHub::EmojiForAnimal(const PalimorDataAnimal& animal) { return EmojiForAnimalName(animal.Animal); }

// Passes the score along with the name, so that a disease type added to the data without a row
// here still gets a picture that fits how serious it is.
int PalimorEmojiHub::EmojiForDiseaseType(const PalimorDataDiseaseType& diseaseType) {
  return EmojiForDiseaseTypeName(diseaseType.Name, diseaseType.SeriousnessScore);
}

// The key is the career's Career text, so a change to that text in the data needs the same change
// in kCareerKeys to keep its picture.
int PalimorEmojiHub::EmojiForCareer(const PalimorDataCareer& career) { return EmojiForCareerTitle(career.Career); }

// Works like the food overload: the name alone is the key, and an unlisted drug still gets a
// picture.
int PalimorEmojiHub::EmojiForDrug(const PalimorDataDrug& drug) { return EmojiForDrugName(drug.Name); }

// The form for callers that have only a label: it supplies a function that reads the hero of the
// current life and leaves the rest to the two-argument overload. The function runs, if at all,
// before this call returns, and only for "Retired" and "Infant".
int PalimorEmojiHub::EmojiForOccupationString(const std::string& label) {
  return EmojiForOccupationString(label, []() -> int {
    const GameManager* game = GameManager::Inst;
    // The local shared pointer keeps the life alive while its hero is read.
    const std::shared_ptr<PalimorLife> life = game ? game->_currentLife_ : nullptr;
    // With no game, no life or no hero the answer is kOccupationDefault. Otherwise the usual rules
    // for a person apply, so a hero who is not alive gives the picture of the dead even under
    // "Retired".
    return life && life->Hero ? EmojiForPerson(*life->Hero) : kOccupationDefault;
  });
}

// Has its own loop because the result is text and Lookup gives numbers. Keys match with exact
// case, and the caller receives its own copy of the picture.
std::string PalimorEmojiHub::EmojiForAchievementKey(const std::string& key) {
  for (const KeyedPicture& entry : kAchievementPictures) {
    if (entry.Key == key) return std::string(entry.Picture);
  }
  // An unknown or empty key gets the trophy, so a new achievement has a picture before it has a
  // row.
  return "🏆";
}

// This and the following methods give views of constant tables that live as long as the program,
// so a caller may keep a view but cannot change a row. The rows come in table order, which for
// these bands is rising age.
std::span<const PalimorEmojiHub::AgeBand> PalimorEmojiHub::PersonAgeBands() {
  return kPersonAgeBands;
}
std::span<const KeyedIndex> PalimorEmojiHub::PlasticSurgeryKeys() {
  return kPlasticSurgeryKeys;
}
// Holds only branches 2 to 5; a caller that walks it will not meet the army, whose picture is the
// default.
std::span<const NumberedIndex> PalimorEmojiHub::MilitaryBranchKeys() {
  return kMilitaryBranchKeys;
}
std::span<const NumberedIndex> PalimorEmojiHub::SchoolTypeKeys() {
  return kSchoolTypeKeys;
}
std::span<const NumberedIndex> PalimorEmojiHub::AlternativeDoctorKeys() {
  return kAlternativeDoctorKeys;
}
std::span<const KeyedIndex> PalimorEmojiHub::FoodKeys() {
  return kFoodKeys;
}
std::span<const KeyedIndex> PalimorEmojiHub::AnimalKeys() {
  return kAnimalKeys;
}
std::span<const KeyedIndex> PalimorEmojiHub::DiseaseTypeKeys() {
  return kDiseaseTypeKeys;
}
// Not keyed by disease but by score, 1 to 5; it matters only for names that DiseaseTypeKeys does
// not hold.
std::span<const NumberedIndex> PalimorEmojiHub::DiseaseSeriousnessDefaults() {
  return kDiseaseSeriousnessDefaults;
}
std::span<const KeyedIndex> PalimorEmojiHub::CareerKeys() {
  return kCareerKeys;
}
std::span<const KeyedIndex> PalimorEmojiHub::CountryCodeKeys() {
  return kCountryCodeKeys;
}
// Bounds in falling order. The picture for values at or below the last bound is not a row here but
// kHouseLowestBandIndex.
std::span<const PalimorEmojiHub::ValueBand> PalimorEmojiHub::HouseValueBands() {
  return kHouseValueBands;
}
std::span<const KeyedIndex> PalimorEmojiHub::DrugKeys() {
  return kDrugKeys;
}
// The rows for "Retired" and "Infant" carry the marker kHeroPersonIndex, so a caller must not use
// every index here as a place in the picture list.
std::span<const KeyedIndex> PalimorEmojiHub::OccupationLabelKeys() {
  return kOccupationLabelKeys;
}
std::span<const KeyedIndex> PalimorEmojiHub::ScenarioClassKeys() {
  return kScenarioClassKeys;
}
// The trophy used for unknown keys is not among these rows.
std::span<const PalimorEmojiHub::KeyedPicture> PalimorEmojiHub::AchievementPictures() {
  return kAchievementPictures;
}
