// The picture list the controller shows at the indexes of the picture tables: one emoji sequence
// (UTF-8) per index. Cars come first in colour order as a car beside a swatch of its colour (an
// emoji car cannot be recoloured), then the flags as regional-indicator pairs.
#include "shell/EmojiPictures.h"

namespace kestrum {

const std::vector<std::string>& EmojiPictures() {
  // clang-format off
  static const std::vector<std::string> pictures = {
      /*   0 */ "🚗🏼",  // beige car
      /*   1 */ "🚗⬛",  // black car
      /*   2 */ "🚗🟦",  // blue car
      /*   3 */ "🚗🟫",  // brown car
      /*   4 */ "🚗🍷",  // burgundy car
      /*   5 */ "🚗🏻",  // cream car
      /*   6 */ "🚗🥇",  // gold car
      /*   7 */ "🚗🩶",  // gray car
      /*   8 */ "🚗🟩",  // green car
      /*   9 */ "🚗🍯",  // mustard car
      /*  10 */ "🚗🫒",  // olive car
      /*  11 */ "🚗🟧",  // orange car
      /*  12 */ "🚗🩷",  // pink car
      /*  13 */ "🚗🟪",  // purple car
      /*  14 */ "🚗🟥",  // red car
      /*  15 */ "🚗🌊",  // seafoam car
      /*  16 */ "🚗🥈",  // silver car
      /*  17 */ "🚗🏽",  // tan car
      /*  18 */ "🚗🩵",  // turquoise car
      /*  19 */ "🚗⬜",  // white car
      /*  20 */ "🚗🟨",  // yellow car
      /*  21 */ "🇦🇷",  // flag ar
      /*  22 */ "🇦🇺",  // flag au
      /*  23 */ "🇧🇷",  // flag br
      /*  24 */ "🇨🇦",  // flag ca
      /*  25 */ "🇨🇱",  // flag cl
      /*  26 */ "🇨🇳",  // flag cn
      /*  27 */ "🇨🇴",  // flag co
      /*  28 */ "🇨🇺",  // flag cu
      /*  29 */ "🇩🇪",  // flag de
      /*  30 */ "🇪🇬",  // flag eg
      /*  31 */ "🇪🇸",  // flag es
      /*  32 */ "🇪🇹",  // flag et
      /*  33 */ "🇫🇷",  // flag fr
      /*  34 */ "🇬🇧",  // flag gb
      /*  35 */ "🇬🇷",  // flag gr
      /*  36 */ "🇮🇪",  // flag ie
      /*  37 */ "🇮🇱",  // flag il
      /*  38 */ "🇮🇳",  // flag in
      /*  39 */ "🇮🇷",  // flag ir
      /*  40 */ "🇮🇹",  // flag it
      /*  41 */ "🇯🇲",  // flag jm
      /*  42 */ "🇯🇵",  // flag jp
      /*  43 */ "🇰🇷",  // flag kr
      /*  44 */ "🇲🇽",  // flag mx
      /*  45 */ "🇳🇬",  // flag ng
      /*  46 */ "🇳🇱",  // flag nl
      /*  47 */ "🇳🇿",  // flag nz
      /*  48 */ "🇵🇦",  // flag pa
      /*  49 */ "🇵🇪",  // flag pe
      /*  50 */ "🇵🇭",  // flag ph
      /*  51 */ "🇷🇸",  // flag rs
      /*  52 */ "🇷🇺",  // flag ru
      /*  53 */ "🇸🇦",  // flag sa
      /*  54 */ "🇸🇪",  // flag se
      /*  55 */ "🇹🇷",  // flag tr
      /*  56 */ "🇺🇸",  // flag us
      /*  57 */ "🇻🇪",  // flag ve
      /*  58 */ "🇿🇦",  // flag za
      /*  59 */ "🏳️",  // not named by any table
      /*  60 */ "🏴",  // not named by any table
      /*  61 */ "🏁",  // not named by any table
      /*  62 */ "🚩",  // not named by any table
      /*  63 */ "📋",  // scenario ProfileHero, scenario ProfileFinances
      /*  64 */ "🏥",  // scenario RehabCenter
      /*  65 */ "🕯️",  // not named by any table
      /*  66 */ "🪦",  // dead person, Roadkill Remover, Deceased, scenario DeathRelative, scenario
                       // DeathHero
      /*  67 */ "⚓",  // navy
      /*  68 */ "📜",  // law school
      /*  69 */ "⚖️",  // Judge, Lawyer, Paralegal
      /*  70 */ "🧑‍⚖️",  // scenario DivorceSettlement, scenario CrimeSentence, scenario SentenceAppeal
      /*  71 */ "🧪",  // Chemical Engineer
      /*  72 */ "🔬",  // not named by any table
      /*  73 */ "⚙️",  // Mechanical Engineeer
      /*  74 */ "🔩",  // not named by any table
      /*  75 */ "🐾",  // other animal, scenario EncounterAnimal, scenario OpportunityChildhoodMovie
      /*  76 */ "📏",  // liposuction
      /*  77 */ "🩸",  // not named by any table
      /*  78 */ "⚱️",  // not named by any table
      /*  79 */ "⚰️",  // Mortician
      /*  80 */ "🤸",  // Stuntman
      /*  81 */ "⛓️",  // Prisoner, scenario ProfilePrison
      /*  82 */ "🔒",  // not named by any table
      /*  83 */ "💅",  // other procedure, Hairdresser, scenario PlasticSurgeons, scenario PlasticSurgery
      /*  84 */ "✈️",  // air force, vacation, Pilot, scenario OpportunitySmuggle
      /*  85 */ "💬",  // other scenario, scenario EthicsFriendAddiction
      /*  86 */ "💭",  // not named by any table
      /*  87 */ "🗯️",  // not named by any table
      /*  88 */ "❄️",  // cocaine, methamphetamine, crack cocaine
      /*  89 */ "💑",  // scenario LoveDate, scenario ProfileLover
      /*  90 */ "💌",  // not named by any table
      /*  91 */ "🛟",  // scenario EthicsSaveLife
      /*  92 */ "🗣️",  // Translator
      /*  93 */ "🏳️‍🌈",  // scenario SexualityDeclare, scenario SexualityChallenge
      /*  94 */ "🌍",  // any other country, scenario EmigrateCountry, scenario EmigrateApproval
      /*  95 */ "🪓",  // Lumberjack
      /*  96 */ "🌳",  // Landscaper
      /*  97 */ "🏖️",  // scenario VacationPlanning, scenario VacationFamily, scenario Vacation
      /*  98 */ "🏝️",  // not named by any table
      /*  99 */ "🌽",  // grits, mescaline
      /* 100 */ "🍄",  // magic mushrooms
      /* 101 */ "🍆",  // penis enlargement
      /* 102 */ "👙",  // breast augmentation
      /* 103 */ "🏫",  // other school type, brazilian butt lift, School Teacher, Student, scenario
                       // ProfileSchool, scenario SchoolGED, scenario SchoolFund
      /* 104 */ "👠",  // Exotic Dancer
      /* 105 */ "🍔",  // Fast Food Worker
      /* 106 */ "🍟",  // poutine
      /* 107 */ "🧑‍🍳",  // Chef
      /* 108 */ "🍸",  // Bartender
      /* 109 */ "🍺",  // scenario OfferAlcohol
      /* 110 */ "🍽️",  // anorexia, malnutrition, pica, Restaurant Worker
      /* 111 */ "🩹",  // nursing school
      /* 112 */ "🎉",  // scenario HouseParty
      /* 113 */ "🧸",  // Puppeteer
      /* 114 */ "🎓",  // graduate school, scenario SchoolPostUniversity, scenario SchoolGraduate
      /* 115 */ "📼",  // Pornography Historian
      /* 116 */ "🎣",  // Fisherman, scenario OpportunityMovie
      /* 117 */ "🎥",  // Cameraman
      /* 118 */ "🎨",  // Nude Art Model, Painter
      /* 119 */ "🪄",  // Magician
      /* 120 */ "🎪",  // Circus Performer
      /* 121 */ "🎭",  // Actor
      /* 122 */ "🎧",  // Disk Jockey
      /* 123 */ "🏋️",  // scenario Gym
      /* 124 */ "🧳",  // Travel Agent
      /* 125 */ "🏡",  // house up to 250,000
      /* 126 */ "🏚️",  // house up to 100,000
      /* 127 */ "🏛️",  // undergraduate, Architect, scenario ChildTuition, scenario SchoolUniversity
      /* 128 */ "🏠",  // house up to 500,000, scenario ProfileHouse, scenario HouseForSale, scenario
                       // HouseSellers
      /* 129 */ "🏰",  // house above 500,000, Housekeeper, Real Estate Agent, Retail Salesperson
      /* 130 */ "🧑‍⚕️",  // Family Physician, Nurse
      /* 131 */ "🏦",  // Banker, scenario RepossessionWarning, scenario Repossession
      /* 132 */ "🏢",  // community college, School Administrator, scenario SchoolCC
      /* 133 */ "🏭",  // Factory Worker
      /* 134 */ "🥀",  // scenario Suicide
      /* 135 */ "⚧️",  // sex change
      /* 136 */ "🐀",  // rat
      /* 137 */ "🐁",  // mouse
      /* 138 */ "🐂",  // Rocky Mountain oysters, bull
      /* 139 */ "🐄",  // tripe, steak tartare, cow, mad cow disease
      /* 140 */ "🐅",  // tiger
      /* 141 */ "🐆",  // cougar, mountain lion
      /* 142 */ "🐇",  // rabbit
      /* 143 */ "🐈",  // alley cat, Cat Behavior Consultant
      /* 144 */ "🐊",  // deep fried crocodile, alligator, crocodile, komodo dragon
      /* 145 */ "🐋",  // whale sashimi
      /* 146 */ "🐳",  // not named by any table
      /* 147 */ "🐌",  // escargot
      /* 148 */ "🐍",  // fried rattlesnake, cobra's heart, anaconda, cobra, garter snake, rattlesnake
      /* 149 */ "🐐",  // goat
      /* 150 */ "🐑",  // sheep's heart, lamb, sheep
      /* 151 */ "🐒",  // baboon, spider monkey
      /* 152 */ "🐓",  // chicken feet, fried chicken gizzards, chicken, rooster
      /* 153 */ "🐕",  // dog meat, chihuahua, golden retriever, hyena, pit bull , rottweiler
      /* 154 */ "🐖",  // fried pig intestines, pickled pig's feet, pig
      /* 155 */ "🐗",  // javelina
      /* 156 */ "🐘",  // elephant
      /* 157 */ "🦒",  // not named by any table
      /* 158 */ "🐛",  // oysters, boiled silkworms, centipede
      /* 159 */ "🪱",  // Worm Picker
      /* 160 */ "🐝",  // Beekeeper
      /* 161 */ "🐞",  // ladybug
      /* 162 */ "🐟",  // caviar, fish odor syndrome
      /* 163 */ "🐡",  // pufferfish
      /* 164 */ "🐢",  // turtle soup, turtle
      /* 165 */ "🐩",  // pomeranian
      /* 166 */ "🐫",  // camel
      /* 167 */ "🐎",  // horse meat sashimi, donkey, horse
      /* 168 */ "🐶",  // Pet Groomer, Veterinarian
      /* 169 */ "🐸",  // frog legs, frog, poison dart frog
      /* 170 */ "🐹",  // guinea pig
      /* 171 */ "🐺",  // coyote, werewolf syndrome
      /* 172 */ "🐻",  // bear
      /* 173 */ "🐼",  // panda
      /* 174 */ "🐿️",  // squirrel
      /* 175 */ "🐿️",  // chipmunk
      /* 176 */ "👀",  // tuna eyeballs, Reporter, scenario EthicsFindObject, scenario EthicsWitnessCrime,
                       // scenario EthicsFindDrugs
      /* 177 */ "👁️",  // eyelid surgery, pink eye
      /* 178 */ "👂",  // hearing loss, scenario RehabAA
      /* 179 */ "👃",  // nose job
      /* 180 */ "👄",  // dental school, cold sores
      /* 181 */ "💆",  // Massage Therapist
      /* 182 */ "🧵",  // Tailor
      /* 183 */ "🛝",  // Water Slide Tester
      /* 184 */ "🦶",  // bunions, gout, athlete's foot
      /* 185 */ "🦵",  // not named by any table
      /* 186 */ "👥",  // scenario SocialMedia, scenario JobTeamBuilding
      /* 187 */ "👦",  // boy 3-5, other gender
      /* 188 */ "👧",  // girl 3-5
      /* 189 */ "👨",  // man 21-64
      /* 190 */ "🧔",  // not named by any table
      /* 191 */ "💧",  // homeopathic doctor
      /* 192 */ "👩",  // woman 21-64, scenario ProfileParent
      /* 193 */ "🩺",  // scenario Doctors
      /* 194 */ "☯️",  // scenario AlternativeDoctors
      /* 195 */ "🪩",  // scenario OpportunityClub
      /* 196 */ "👴",  // man 65+
      /* 197 */ "👵",  // woman 65+
      /* 198 */ "👶",  // person 0-2, scenario ProfileChild, scenario ChildBirth, scenario ChildAdopt,
                       // scenario ChildDemands
      /* 199 */ "👽",  // alien hand syndrome
      /* 200 */ "👻",  // Exorcist
      /* 201 */ "🦴",  // chiropractor, Archaeologist, Chiropractor
      /* 202 */ "💃",  // Dancer
      /* 203 */ "💄",  // Makeup Artist
      /* 204 */ "💉",  // botox, heroin, morphine, scenario ChildImmunization
      /* 205 */ "💊",  // pharmacy school, Pharmacist, oxycodone, ecstasy, sleeping pills, valium, ritalin,
                       // xanax, adderall, vicodin, scenario OfferDrug
      /* 206 */ "💋",  // Escort, scenario EncounterProstitute
      /* 207 */ "💍",  // scenario LoverProposes, scenario LoverDemandsWedding
      /* 208 */ "💒",  // scenario WeddingPlanning, scenario Wedding
      /* 209 */ "💔",  // heart disease, scenario LoverCheats, scenario LoverLeaves
      /* 210 */ "🔌",  // Electrician
      /* 211 */ "💥",  // scenario PrisonRiot, scenario CarAccident
      /* 212 */ "🪠",  // colon hydrotherapist, milt, Plumber, Porn Set Janitor
      /* 213 */ "💨",  // flatulence
      /* 214 */ "🧻",  // bowel incontinence, diarrhea
      /* 215 */ "💪",  // marines, Bouncer, anabolic steroids
      /* 216 */ "🦾",  // not named by any table
      /* 217 */ "💸",  // scenario LoverDemandsStuff, scenario Lottery
      /* 218 */ "🧾",  // Cashier
      /* 219 */ "💼",  // Financial Advisor, Financial Analyst, scenario ProfileJob, scenario JobApply,
                       // scenario JobSocializeBoss
      /* 220 */ "🛫",  // Flight Attendant
      /* 221 */ "📈",  // Stockbroker
      /* 222 */ "📊",  // business school, Business Analyst, Insurance Agent, Operations Analyst
      /* 223 */ "👔",  // other career
      /* 224 */ "🧮",  // Accountant, Internal Auditor
      /* 225 */ "📚",  // Librarian, scenario Library
      /* 226 */ "✍️",  // Writer
      /* 227 */ "☎️",  // Telemarketer
      /* 228 */ "📞",  // not named by any table
      /* 229 */ "📬",  // Mail Carrier
      /* 230 */ "📷",  // Photographer
      /* 231 */ "🕵️",  // Detective
      /* 232 */ "🔍",  // not named by any table
      /* 233 */ "💂",  // Security Guard
      /* 234 */ "🚪",  // Chimney Sweep, scenario MilitaryTermination, scenario JobTermination
      /* 235 */ "🔧",  // Auto Mechanic
      /* 236 */ "📍",  // acupuncture
      /* 237 */ "🩻",  // scenario DoctorTreatments
      /* 238 */ "🕊️",  // dove
      /* 239 */ "🕷️",  // fried tarantula, black widow
      /* 240 */ "🕺",  // Male Stripper
      /* 241 */ "🛏️",  // scenario LoveHookup
      /* 242 */ "💻",  // Computer Programmer, Database Administrator, Technical Support Specialist
      /* 243 */ "🗑️",  // Janitor, Waste Collector
      /* 244 */ "📝",  // Editor
      /* 245 */ "👋",  // foreign accent syndrome, scenario EncounterPerson
      /* 246 */ "🗿",  // Sculptor
      /* 247 */ "🪥",  // Dental Hygienist
      /* 248 */ "💞",  // scenario LoveThreesome
      /* 249 */ "💘",  // not named by any table
      /* 250 */ "🌿",  // marijuana, opium, scenario SchoolDance
      /* 251 */ "🍑",  // hemorrhoids
      /* 252 */ "🤕",  // disease seriousness 3, scenario SchoolBully
      /* 253 */ "😘",  // scenario LoveFirstKiss
      /* 254 */ "🍲",  // other food, scenario OfferFood
      /* 255 */ "😡",  // rabies, scarlet fever, scenario JobUpsetsParent, scenario RoadRage
      /* 256 */ "😞",  // depression
      /* 257 */ "😣",  // constipation
      /* 258 */ "🥱",  // insomnia
      /* 259 */ "😕",  // disease seriousness 2, Unemployed
      /* 260 */ "😰",  // anxiety
      /* 261 */ "😱",  // disease seriousness 5, hippopotamus, scenario EthicsBreakSomething, scenario
                       // EthicsFriendConfession, scenario SchoolExpel
      /* 262 */ "😳",  // bowel polyps, chlamydia, genital herpes, gonorrhea, HIV, syphilis, scenario
                       // SchoolTeacherFlirts
      /* 263 */ "😴",  // narcolepsy, sexsomnia
      /* 264 */ "😷",  // disease seriousness 4, bronchitis, croup, laryngitis, pneumonia, whooping cough,
                       // Dentist, scenario DiseaseContract, scenario DiseaseCure
      /* 265 */ "🐕‍🦺",  // veterinary school
      /* 266 */ "🤒",  // disease seriousness 1
      /* 267 */ "🚌",  // Bus Driver
      /* 268 */ "🥼",  // medical school
      /* 269 */ "🧑‍🚒",  // Firefighter
      /* 270 */ "👮",  // Police Officer
      /* 271 */ "🚕",  // Driver
      /* 272 */ "🚗",  // car of no colour, scenario PushDrivingTest, scenario PullDrivingTest, scenario
                       // ProfileCar, scenario CarForSale, scenario CarSellers
      /* 273 */ "🚚",  // Trucker
      /* 274 */ "🧑‍🌾",  // Farmer
      /* 275 */ "🚤",  // coast guard
      /* 276 */ "👷",  // Construction Worker
      /* 277 */ "🚨",  // scenario CrimeCapture, scenario CarDUI, scenario Deportation
      /* 278 */ "🚬",  // cigarettes
      /* 279 */ "♂️",  // erectile dysfunction, genital retraction syndrome, gynecomastia, hair loss, jock
                       // itch
      /* 280 */ "♀️",  // bacterial vaginosis, menopause, vaginal dryness
      /* 281 */ "🚽",  // Porta Potty Pumper
      /* 282 */ "🛄",  // Baggage Handler
      /* 283 */ "🛋️",  // Interior Designer
      /* 284 */ "🪑",  // not named by any table
      /* 285 */ "🛎️",  // Receptionist
      /* 286 */ "🛠️",  // scenario CarRepair, scenario CarRepairOutcome, scenario CarScrap
      /* 287 */ "🪖",  // army, other branch, scenario ProfileMilitary, scenario MilitaryApply, scenario
                       // MilitaryRetire
      /* 288 */ "🛳️",  // cruise
      /* 289 */ "🌡️",  // appendicitis, chicken pox, mumps, tonsillitis, yellow fever
      /* 290 */ "🤡",  // face lift, Clown
      /* 291 */ "🦠",  // E. coli, ebola, flu, malaria, swine flu, tuberculosis
      /* 292 */ "🤧",  // common cold, hay fever
      /* 293 */ "🔞",  // Pornographer, acid
      /* 294 */ "⚗️",  // GHB, ketamine, PCP, salvia, nitrous oxide, cough syrup
      /* 295 */ "🤬",  // scenario InsultHero, scenario InsultRelative, scenario ArgueInbound, scenario
                       // LoverArgues
      /* 296 */ "🤮",  // alcohol poisoning, bulimia, food poisoning
      /* 297 */ "🤯",  // migraines
      /* 298 */ "🤰",  // tummy tuck, scenario Pregnancy
      /* 299 */ "🥃",  // Moonshiner
      /* 300 */ "👊",  // scenario AttackOutbound, scenario AttackInbound
      /* 301 */ "🥓",  // chocolate covered bacon
      /* 302 */ "🥛",  // lactose intolerance
      /* 303 */ "🛒",  // Grocer
      /* 304 */ "🥩",  // Butcher
      /* 305 */ "🦀",  // Crab Fisherman
      /* 306 */ "🦁",  // lion
      /* 307 */ "🦂",  // scorpion
      /* 308 */ "🦅",  // eagle
      /* 309 */ "🦆",  // duck, goose
      /* 310 */ "🦈",  // shark fin soup
      /* 311 */ "🦉",  // owl
      /* 312 */ "🦊",  // fox
      /* 313 */ "🦋",  // butterfly
      /* 314 */ "🦌",  // reindeer hot dogs, jellied moose nose, elk burgers, deer, elk
      /* 315 */ "🦍",  // gorilla
      /* 316 */ "🦎",  // dried lizard, chameleon, gecko, newt
      /* 317 */ "🦏",  // rhinoceros
      /* 318 */ "🐙",  // octopus, Marine Biologist
      /* 319 */ "🦓",  // zebra
      /* 320 */ "🦔",  // armadillo, porcupine, possum
      /* 321 */ "🦗",  // grasshoppers, deep-fried locust, cricket, grasshopper
      /* 322 */ "🙋‍♀️",  // female 6-20
      /* 323 */ "🙋‍♂️",  // male 6-20
      /* 324 */ "🩼",  // Physical Therapist
      /* 325 */ "🧘",  // scenario Meditation
      /* 326 */ "🧙",  // scenario WitchDoctor
      /* 327 */ "🎞️",  // Animator
      /* 328 */ "🧟",  // walking corpse syndrome, Zombie
      /* 329 */ "🧠",  // Alzheimer's disease, dementia, epilepsy, schizophrenia, Brain Surgeon,
                       // Psychiatrist, scenario AddictionContract, scenario AddictionCure, scenario
                       // RehabHypnosis
  };
  // clang-format on
  return pictures;
}

}  // namespace kestrum
