// The record of the one life being played: it owns the hero and every other object of that life,
// the log, the screen-refresh object, the year's scenario queue and the presentation log. Replaced
// as a whole when a new life starts.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrum {
class RandomGenerator;
}

class PalimorDataWitchRemedy;
class PalimorLifeInterface;
class PalimorLifeLog;
class PalimorScenario;
class PalimorScenarioTimestamp;
class PalimorSimCar;
class PalimorSimChild;
class PalimorSimFinances;
class PalimorSimGenericPerson;
class PalimorSimHero;
class PalimorSimHouse;
class PalimorSimJob;
class PalimorSimLover;
class PalimorSimParent;
class PalimorSimPerson;
class PalimorSimPast;
class PalimorSimPersonName;
class PalimorSimPlace;
class PalimorSimSocialMedia;
class PalimorSimWorld;

namespace FATHER_TYPE {
enum : int { _MARRIED = 0, _RELATIONSHIP = 1, _FLING = 2, _UNKNOWN = 3 };
}

class PalimorLife {
public:
  // Creates the fourteen lists empty, a new log, a new screen-refresh object and an empty year queue,
  // then rolls the cost factor. The save reader overwrites every saved member afterwards.
  PalimorLife();
  ~PalimorLife();

  // --- the fourteen public lists, in saved order --------------------------------------------------
  std::vector<std::shared_ptr<PalimorScenarioTimestamp>> ScenarioLogArray;  // the presentation log
  std::vector<std::string> CustomPersonsNameUsedArray;
  std::vector<std::shared_ptr<PalimorSimChild>> ChildArray;
  std::vector<std::shared_ptr<PalimorSimHouse>> HouseArray;
  std::vector<std::shared_ptr<PalimorSimCar>> CarArray;
  std::vector<int> DeterministicPossibleMajorArray;
  std::vector<std::shared_ptr<PalimorSimPlace>> DeterministicEmigrationPlaceArray;
  std::vector<std::string> PlasticSurgeriesArray;
  std::vector<std::string> OfferedDrugsArray;
  std::vector<std::string> OfferedAlcoholArray;
  std::vector<std::string> OfferedFoodArray;
  std::vector<std::string> WatchedMoviesArray;
  std::vector<std::string> NewsEventStringArray;
  std::vector<std::string> ObituaryColorArray;

  // --- properties, in saved order ------------------------------------------------------------------
  std::shared_ptr<PalimorLifeInterface> LifeInterface;
  std::shared_ptr<PalimorLifeLog> LifeLog;
  std::shared_ptr<PalimorSimHero> Hero;
  std::shared_ptr<PalimorSimPast> Past;
  std::shared_ptr<PalimorSimWorld> World;
  std::shared_ptr<PalimorSimLover> Lover;    // none without a partner
  std::shared_ptr<PalimorSimParent> Father;  // none when FatherType is _UNKNOWN
  std::shared_ptr<PalimorSimParent> Mother;
  std::shared_ptr<PalimorSimFinances> Finances;
  std::shared_ptr<PalimorSimSocialMedia> SocialMedia;  // none until the hero joins
  std::shared_ptr<PalimorSimLover> LastOneNightStandLover;
  std::shared_ptr<PalimorSimGenericPerson> LastThreesomePerson;
  std::shared_ptr<PalimorDataWitchRemedy> CurrentWitchRemedy;
  // The year's scenario queue: emptied at the start of each year step; never saved.
  std::vector<std::shared_ptr<PalimorScenario>> IncrementAgeScenarioQueueArray;
  bool AtLeastOneScenarioWithChoicesShown = false;
  int FatherType = 0;  // FATHER_TYPE
  float DeterministicCostAdjustmentPercent = 0.0f;
  bool DrivingLicense = false;
  int DrivingTestAttempts = 0;
  int AgeWhenLicensed = 0;
  bool HasEverRetired = false;
  int NumSexualPartners = 0;
  int AgeAtLastThreesomeAttempt = 0;
  int NumAbortions = 0;
  int TimesCheatedOnLovers = 0;
  int LastSelectedMajor = 0;
  int AgeAtLastAcceptanceToUniversity = 0;
  int AgeAtLastAcceptanceToPostUniversity = 0;
  int AgeAtLastParentsRefusalToPayTuition = 0;
  int AgeAtLastScholarshipRejection = 0;
  int AgeAtLastDrugOfferAccept = 0;
  int AgeAtLastStudy = 0;
  int AgeAtLastJobRejection = 0;
  int AgeAtLastCompletedRehab = 0;
  int AgeAtLastGymWorkout = 0;
  int AgeAtLastMeditation = 0;
  int AgeAtLastLibraryVisit = 0;
  int AgeAtLastSnubLoverForVacation = 0;
  int AgeAtLastClubVisit = 0;
  int AgeAtLastLoverArgument = 0;
  int AgeAtLastTurnDownChildCollegeTuition = 0;
  int AgeAtLastSocialMediaPost = 0;
  int NumSocialMediaPosts = 0;
  int AgeAtLastWitchRemedy = 0;
  int AttemptsToTreatAddiction = 0;
  int AgeAtLastNewsEvent = 0;
  int AgeAtLastWarEnd = 0;
  std::optional<std::string> ObituaryString;  // none until the obituary is composed
  int NumKarmaImpacts = 0;
  int NumKarmaBadImpacts = 0;
  int NumKarmaGoodImpacts = 0;
  int TotalKarmaImpactPoints = 0;
  int NumDisciplineImpacts = 0;
  int TotalDisciplineImpactPoints = 0;

  // --- the other parent of a pregnancy ---------------------------------------------------------
  // Records the partner of the hero's latest one-night stand, whom a birth from a fling names as the
  // other parent. While the hero is pregnant from an earlier fling the record stays as it is, so
  // the birth a year later still names the right one.
  void RecordOneNightStandLover(std::shared_ptr<PalimorSimLover> lover);

  // --- life creation (PalimorLifeCreation.cpp) ---------------------------------------------------
  // The controller makes this the current life first. Each empties the log view, makes the hero,
  // sets up everything else and refreshes the screen.
  void SetupNewRandomLife();
  // gender 0 male, 1 female; countryCode two letters. Throws std::invalid_argument when the code
  // names no country.
  void SetupNewCustomLifeWithNameAndGenderAndCountryCodeAndCity(std::shared_ptr<PalimorSimPersonName> name,
                                                               int gender, const std::string& countryCode,
                                                               const std::string& city);
  // Everything after the hero: past, world, parents, finances, majors, emigration places, the
  // emptied lists and the first log lines.
  void SetupEverythingElseForNewLife();

  // --- the year step (PalimorLifeYear.cpp) --------------------------------------------------------
  // One press of the age button: ages everything, lets relatives and the hero die, chooses and
  // shows the year's scenarios, refreshes the screen and saves the life.
  void IncrementAge();
  // Relatives at their planned age die, father, mother, partner, then the children; one death
  // dialog each is queued, and a dead partner moves to the ex-partners.
  void CheckForRelativeDeaths();
  // Chooses, chains and shows the year's scenarios (only the hero's death when the hero is dead),
  // then refreshes the screen.
  void TiAge();
  // The yearly scenarios due now, in their fixed order.
  std::vector<std::shared_ptr<PalimorScenario>> GetAgeSpecificPushScenarioArray();
  // One accepted random scenario, or null when every try was rejected.
  std::shared_ptr<PalimorScenario> GetRandomPushScenario();

  struct RandomPushEntry {
    const char* ClassName;
    int Weight;
  };
  // The random draw's 35 classes with their weights, in order.
  static std::span<const RandomPushEntry> RandomPushTable();
  // Each class of the table as many times as its weight, in table order.
  static std::vector<std::string> RandomPushDrawList();
  // How many draws the random scenario gets: 8 in prison, 6 up to age 16, else 2.
  static int RandomPushTries(const PalimorSimHero& hero);

  // --- the presentation log (PalimorLifePresentationLog.cpp) -----------------------------------
  // Appends the class name with the hero's present age.
  void LogScenarioPresentation(const std::string& scenarioName);
  // Entries of that class name, letter case ignored.
  int PresentedCountForScenario(const std::string& scenarioName) const;
  // The hero's present age minus the age of the latest entry of the scenario's class (letter case
  // ignored); 2147483647 for a class never shown.
  int YearsSinceScenario(const PalimorScenario& scenario) const;
  int YearsSinceScenario(const std::string& scenarioName) const;

  // --- the obituary (PalimorLifeObituary.cpp) ---------------------------------------------------
  // The cached obituary; composed (and kept) when there is none yet, and on every request in a
  // debug build.
  std::string GetObituaryString();
  // A new obituary of the controller's current life and hero; only its draws change anything. The
  // hero must be dead.
  static std::string GenerateObituary();

  // The life's own generator, shared by every life of the run and never saved.
  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max; min when max <= min.
  static int GetRandomNumber(int min, int max);

  // --- the person and job generators (PalimorLifeGenerators.cpp) ---------------------------------
  // They read the controller's current hero and draw from the life's generator. Nothing made here
  // joins a life: the callers keep what they take.

  // A dating candidate: of a gender the hero's sexuality looks for, living in the hero's place, of an
  // age near the hero's, with a family name other than the hero's and a planned death ahead.
  static std::shared_ptr<PalimorSimLover> GenerateLoverCandidate();
  // A newborn of the first two persons in the hero's place, unnamed, marked adopted when the hero is
  // not its parent of the hero's gender. Throws std::invalid_argument for fewer than two persons.
  static std::shared_ptr<PalimorSimChild> GenerateChildWithParents(
      const std::vector<std::shared_ptr<PalimorSimPerson>>& parentsArray);
  // A named child of 1 to 7 born to two random persons, whose names it does not keep.
  static std::shared_ptr<PalimorSimChild> GenerateAdoptionChild();
  // A person of the gender living in the hero's place, near the hero's age and at least 16; no
  // planned death.
  static std::shared_ptr<PalimorSimGenericPerson> GenerateRandomPersonOfGenderAndCanBeCustom(int gender,
                                                                                             bool canBeCustom);
  // The job search with the partner's smarts and sanity, or with the parent's wealth, as the score.
  static std::shared_ptr<PalimorSimJob> GenerateJobForLover(const PalimorSimLover& lover);
  static std::shared_ptr<PalimorSimJob> GenerateJobForParent(const PalimorSimParent& parent);
  // A job in the person's place whose career the person fits, with an education the score and age
  // suggest; null for a person of 18 or younger and when no career fits.
  static std::shared_ptr<PalimorSimJob> GenerateJobForPersonWithCareerAttributeScore(
      const PalimorSimPerson& person, float careerAttributeScore);
};
