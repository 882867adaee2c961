// The activities panel behind the fourth toolbar button: what the hero may do on the player's
// initiative, enabled by age and situation, grouped in nested lists, each entry starting its dialog.
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/TextTrim.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimPlace.h"
#include "model/PersonTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LetterCase.h"
#include "scenarios/career/PalimorScenarioEmigrateCountry.h"
#include "scenarios/career/PalimorScenarioPullDrivingTest.h"
#include "scenarios/family/PalimorScenarioLoveDate.h"
#include "scenarios/family/PalimorScenarioLoveHookup.h"
#include "scenarios/family/PalimorScenarioLoveThreesome.h"
#include "scenarios/family/PalimorScenarioSexualityDeclare.h"
#include "scenarios/family/PalimorScenarioSuicide.h"
#include "scenarios/health/PalimorScenarioAlternativeDoctors.h"
#include "scenarios/health/PalimorScenarioDoctors.h"
#include "scenarios/health/PalimorScenarioMeditation.h"
#include "scenarios/health/PalimorScenarioPlasticSurgeons.h"
#include "scenarios/health/PalimorScenarioRehabAA.h"
#include "scenarios/health/PalimorScenarioRehabCenter.h"
#include "scenarios/health/PalimorScenarioRehabHypnosis.h"
#include "scenarios/health/PalimorScenarioWitchDoctor.h"
#include "scenarios/leisure/PalimorScenarioGym.h"
#include "scenarios/leisure/PalimorScenarioLibrary.h"
#include "scenarios/leisure/PalimorScenarioLottery.h"
#include "scenarios/leisure/PalimorScenarioOpportunityClub.h"
#include "scenarios/leisure/PalimorScenarioOpportunityMovie.h"
#include "scenarios/leisure/PalimorScenarioSocialMedia.h"
#include "scenarios/leisure/PalimorScenarioVacationPlanning.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

using kestrum::SceneObject;

namespace {

// Opens the activities panel and starts the dialogs chosen from it. Two tables drive both halves:
// kGates ties an entry to its condition, and kProcedures ties a plastic-surgery entry to a
// catalogue name and a gender. Opening the panel places the lists and sets the entries from these
// tables; the Show...Options methods then slide nested lists into view. A click lands in a Pull...
// method, which tests the same tables again through Launch or LaunchProcedure before it creates a
// scenario, because the hero's situation may have changed since the panel was drawn.
constexpr const char* kTopList = "ItemListScrollT4";
constexpr const char* kDoctorsList = "ItemListScrollDoctors";
constexpr const char* kAltDoctorsList = "ItemListScrollAltDoctors";
constexpr const char* kLoveList = "ItemListScrollLoveOptions";
constexpr const char* kMindBodyList = "ItemListScrollMindBody";
constexpr const char* kPlasticSurgeryList = "ItemListScrollPlasticSurgery";
constexpr const char* kRehabList = "ItemListScrollRehabOptions";
constexpr const char* kVacationList = "ItemListScrollVacation";

// Both age limits are inclusive: a hero of exactly 18 passes Adult, one of 17 does not.
constexpr int kAdultAge = 18;
constexpr int kTeenAge = 12;

using Entry = kestrum::Handle<SceneObject> GameManager::*;
using Condition = bool (*)(const PalimorSimHero&, const PalimorLife&);

// An entry with this condition still differs from one without a gate: its state is set each time
// the panel opens.
bool Always(const PalimorSimHero&, const PalimorLife&) { return true; }
bool Adult(const PalimorSimHero& hero, const PalimorLife&) { return hero.Age >= kAdultAge; }
bool Teen(const PalimorSimHero& hero, const PalimorLife&) { return hero.Age >= kTeenAge; }
// Looks at the life rather than the hero, and tests no age.
bool HasPartner(const PalimorSimHero&, const PalimorLife& life) { return life.Lover != nullptr; }
// The driving age of the country the hero lives in now; without one there is no test to take.
bool OfDrivingAge(const PalimorSimHero& hero, const PalimorLife&) {
  // The pointer tests must come before the comparison, which reads through both. With a DrivingAge
  // of 16, a hero of 16 passes and one of 15 does not.
  const auto& place = hero.PlaceOfResidence;
  return place && place->Country && hero.Age >= place->Country->DrivingAge;
}

// The entry is a pointer to a GameManager member, not a scene object, so the table can be constant
// and serve both to reach the button and to identify it in a launcher.
struct Gate {
  Entry entry;
  Condition holds;
};

// In the order the panel sets them; the last three follow the plastic-surgery entries.
constexpr Gate kGates[] = {
    {&GameManager::GoClubButton, Adult},     {&GameManager::GoDocButton, Always},
    {&GameManager::WitchDocButton, Adult},   {&GameManager::AltDocButon, Adult},
    {&GameManager::DriveLicButton, OfDrivingAge}, {&GameManager::EmiButton, Adult},
    {&GameManager::LottButton, Adult},       {&GameManager::LoveButton, Adult},
    {&GameManager::ThreeSomeButton, HasPartner}, {&GameManager::MindButton, Teen},
    {&GameManager::GymButton, Adult},        {&GameManager::LibButton, Teen},
    {&GameManager::MeditationButton, Teen},  {&GameManager::PlasButton, Adult},
    {&GameManager::RehbButton, Adult},       {&GameManager::SexuaButton, Teen},
    {&GameManager::VacaButton, Adult},
};
// The number of gates up to and including PlasButton, so indexes 0 to 13 are set before the
// procedures and 14 to 16 after them. Inserting a gate ahead of that point means raising this
// number; it must not exceed the size of kGates, since the first loop in
// ShowActivitiesPanelOnClick runs up to it unchecked.
constexpr size_t kGatesBeforeSurgery = 14;

// Must differ from the GENDER values used in kProcedures, or the restriction on those rows would
// be skipped.
constexpr int kEveryone = -1;

// Only the catalogue side is normalised when names are compared, so a name with a capital or an
// outer space here would match no record and its entry would stay hidden.
struct Procedure {
  Entry entry;
  const char* name;  // as the catalogue names it, trimmed and lower-cased
  int onlyForGender;
};

// Each entry appears once. LaunchProcedure does not stop at its first match, so a repeated entry
// could start two dialogs from one click.
constexpr Procedure kProcedures[] = {
    {&GameManager::BotoxButton, "botox", kEveryone},
    {&GameManager::BrazilButtButton, "brazilian butt lift", GENDER::_FEMALE},
    {&GameManager::BreastAugButton, "breast augmentation", GENDER::_FEMALE},
    {&GameManager::EyelidSurButton, "eyelid surgery", kEveryone},
    {&GameManager::FaceLiftButton, "face lift", kEveryone},
    {&GameManager::LipoButton, "liposuction", kEveryone},
    {&GameManager::NoseJobButton, "nose job", kEveryone},
    {&GameManager::PenisEnlargeButton, "penis enlargement", GENDER::_MALE},
    {&GameManager::SexChangeButton, "sex change", kEveryone},
    {&GameManager::TummyTuckButton, "tummy tuck", kEveryone},
};

// The hero the panel serves: alive and free (the toolbar offers the panel to no one else).
const PalimorSimHero* FreeLivingHero(const GameManager& game) {
  // The result is a borrowed pointer into the current life, and the reference here takes no share
  // in it; use it at once and don't store it.
  const std::shared_ptr<PalimorLife>& life = game._currentLife_;
  const PalimorSimHero* hero = life ? life->Hero.get() : nullptr;
  return hero && hero->Alive && !hero->CurrentlyInPrison() ? hero : nullptr;
}

// The hero must be alive and free whatever the entry is; the entry's own condition comes on top of
// that.
bool EntryStillOpen(const GameManager& game, Entry entry) {
  const PalimorSimHero* hero = FreeLivingHero(game);
  if (!hero) return false;
  // The first gate for the entry decides. Reading through _currentLife_ is sound here because a
  // non-null hero can only have come from a non-null life.
  for (const Gate& gate : kGates)
    if (gate.entry == entry) return gate.holds(*hero, *game._currentLife_);
  // No gate means no further condition. MovButton and SociaButton end here, as does the null entry
  // passed by PullSuicideScenario.
  return true;
}

// The scenario is constructed only after the check passes, so a refused click has no side effect
// from its constructor. No reference is kept here once Show returns: a dialog that lives longer
// has to be held elsewhere.
template <class Scenario, class... Args>
void Launch(const GameManager& game, Entry entry, Args... args) {
  if (EntryStillOpen(game, entry)) std::make_shared<Scenario>(args...)->Show();
}

// The first record of the procedure among those for the hero's gender at birth.
std::shared_ptr<PalimorDataPlasticSurgery> ProcedureRecord(const PalimorSimHero& hero, std::string_view name) {
  // Empty slots are skipped, and the record's name is trimmed and lower-cased before the
  // comparison, so " Face Lift " matches "face lift". The name passed in is compared as it stands.
  for (const auto& record : PalimorDataHub::GetPlasticSurgeryArrayForGender(hero.GenderAtBirth))
    if (record && kestrum::AsciiLower(TrimWhiteSpace(record->Procedure)) == name) return record;
  return nullptr;
}

// Offered by the hero's current gender, and only with a record the hero may still have; a
// procedure without a record for the gender at birth (after a sex change) has nothing to start.
bool ProcedureOffered(const PalimorSimHero& hero, const Procedure& procedure) {
  // Two genders are in play: the table's restriction is held against the current Gender, while the
  // record is searched by GenderAtBirth. A hero whose Gender is no longer _MALE is refused "penis
  // enlargement" here, before any lookup.
  if (procedure.onlyForGender != kEveryone && hero.Gender != procedure.onlyForGender) return false;
  const std::shared_ptr<PalimorDataPlasticSurgery> record = ProcedureRecord(hero, procedure.name);
  return record && record->HeroIsEligible();
}

// Procedures have no gates of their own, so the condition of PlasButton, the entry to their list,
// stands in for them: an adult, alive and free. The procedure's gender and record are tested after
// that.
void LaunchProcedure(const GameManager& game, Entry entry) {
  if (!EntryStillOpen(game, &GameManager::PlasButton)) return;
  // Cannot be null at this point, since EntryStillOpen returns true only when FreeLivingHero found
  // a hero.
  const PalimorSimHero& hero = *FreeLivingHero(game);
  // ProcedureOffered has already required a record, so the second lookup finds the same one and
  // the scenario is not given a null.
  for (const Procedure& procedure : kProcedures)
    if (procedure.entry == entry && ProcedureOffered(hero, procedure))
      std::make_shared<PalimorScenarioPlasticSurgeons>(ProcedureRecord(hero, procedure.name))->Show();
}

}  // namespace

// --- the fourth toolbar button ------------------------------------------------------------------------

void GameManager::ShowActivitiesPanelOnClick() {
  Sounds().PlayHapticshot();
  // The stack is left as it is: on its first list the back button closes the panel, and every
  // opener rebuilds the stack.
  m_menuListLevel = 0;
  // Level 0 is the top list, matching the m_menuListLevel just set.
  ToggleBackButtonImage(T4PanelBackButton, 0);
  SceneObject* panel = T4Panel.Get();
  // Puts the lists back where they start, whatever was open last: the top list at 0, the doctors
  // one step away, the alternative doctors two. The remaining five share the one-step position
  // with the doctors, as each is opened from the top list in its turn.
  PlaceList(panel, kTopList, 0);
  PlaceList(panel, kDoctorsList, kNestedListStep);
  PlaceList(panel, kAltDoctorsList, 2 * kNestedListStep);
  for (const char* name : {kLoveList, kMindBodyList, kPlasticSurgeryList, kRehabList, kVacationList})
    PlaceList(panel, name, kNestedListStep);
  ScrollListToTop(panel, kTopList);

  // This copy keeps the life, and with it the raw hero pointer and the references in the lambda,
  // valid until the method ends.
  const std::shared_ptr<PalimorLife> life = _currentLife_;
  const PalimorSimHero* hero = life ? life->Hero.get() : nullptr;
  const auto setState = [&](const Gate& gate) {
    // Without a hero the condition is not evaluated and the entry is set to false. Being alive and
    // out of prison is not tested here but in the launchers.
    SetListOptionState((this->*gate.entry).Get(), hero && gate.holds(*hero, *life));
  };
  for (size_t i = 0; i < kGatesBeforeSurgery; ++i) setState(kGates[i]);
  // Unlike gated entries, a procedure that isn't offered is taken out of the list by deactivating
  // its object. SetActive runs for both outcomes, so an entry hidden on an earlier opening comes
  // back once it is offered again.
  for (const Procedure& procedure : kProcedures)
    if (SceneObject* item = (this->*procedure.entry).Get()) item->SetActive(hero && ProcedureOffered(*hero, procedure));
  for (size_t i = kGatesBeforeSurgery; i < std::size(kGates); ++i) setState(kGates[i]);

  m_CurrentSelectedPanel = ToolbarPanel::Activities;
  SlideToolbarPanelDown(ToolbarPanel::Activities);
}

// --- the nested lists ------------------------------------------------------------------------------------

// The alternative doctors wait one list width to the right of the doctors and move with them.
void GameManager::ShowDoctorsOptions() {
  // Level 1 replaces the top list. The alternative doctors have to be named here too: left at two
  // steps, they would not be next to the doctors when level 2 opens.
  SlideInNestedList(T4Panel.Get(), kDoctorsList, 1, T4PanelBackButton, {kTopList}, {kAltDoctorsList});
}
void GameManager::ShowAltDoctorsOptions() {
  // Opens from the doctors at level 2, so the top list, already moved at level 1, is not named
  // again.
  SlideInNestedList(T4Panel.Get(), kAltDoctorsList, 2, T4PanelBackButton);
}
void GameManager::ShowLoveOptions() {
  SlideInNestedList(T4Panel.Get(), kLoveList, 1, T4PanelBackButton, {kTopList});
}
void GameManager::ShowPlasticSurgeryOptions() {
  SlideInNestedList(T4Panel.Get(), kPlasticSurgeryList, 1, T4PanelBackButton, {kTopList});
}
void GameManager::ShowRehabOptions() {
  SlideInNestedList(T4Panel.Get(), kRehabList, 1, T4PanelBackButton, {kTopList});
}
void GameManager::ShowVacationOptions() {
  SlideInNestedList(T4Panel.Get(), kVacationList, 1, T4PanelBackButton, {kTopList});
}
void GameManager::ShowMindOptions() {
  SlideInNestedList(T4Panel.Get(), kMindBodyList, 1, T4PanelBackButton, {kTopList});
}

// --- the launchers, each named with the entry whose condition it needs -------------------------------------

void GameManager::PullDrivingLicenseScenario() { Launch<PalimorScenarioPullDrivingTest>(*this, &GameManager::DriveLicButton); }
// A null entry equals no gate, so age and situation don't matter beyond the hero being alive and
// free.
void GameManager::PullSuicideScenario() { Launch<PalimorScenarioSuicide>(*this, nullptr); }
void GameManager::PullClubbingScenario() { Launch<PalimorScenarioOpportunityClub>(*this, &GameManager::GoClubButton); }
void GameManager::PullEmigrateScenario() { Launch<PalimorScenarioEmigrateCountry>(*this, &GameManager::EmiButton); }
void GameManager::PullLotteryScenario() { Launch<PalimorScenarioLottery>(*this, &GameManager::LottButton); }
// MovButton has no row in kGates, so there is no age limit; adding a row there would restrict both
// the button and this launcher.
void GameManager::PullMovieTheaterScenario() { Launch<PalimorScenarioOpportunityMovie>(*this, &GameManager::MovButton); }
void GameManager::PullSexualityScenario() { Launch<PalimorScenarioSexualityDeclare>(*this, &GameManager::SexuaButton); }
void GameManager::PullSocialMediaScenario() { Launch<PalimorScenarioSocialMedia>(*this, &GameManager::SociaButton); }
void GameManager::PullMedicalDoctorScenario() { Launch<PalimorScenarioDoctors>(*this, &GameManager::GoDocButton); }
void GameManager::PullWitchDoctorScenario() { Launch<PalimorScenarioWitchDoctor>(*this, &GameManager::WitchDocButton); }

// The four alternative-doctor launchers share the adult condition of AltDocButon and differ in the
// constant they pass. The int{...} makes the template deduce a plain int for the scenario's
// constructor argument.
void GameManager::PullAcupunctureScenario() {
  Launch<PalimorScenarioAlternativeDoctors>(*this, &GameManager::AltDocButon,
                                            int{PalimorEmojiHub::ALTERNATIVE_DOCTOR::_ACUPUNCTURE});
}
void GameManager::PullChiroScenario() {
  Launch<PalimorScenarioAlternativeDoctors>(*this, &GameManager::AltDocButon,
                                            int{PalimorEmojiHub::ALTERNATIVE_DOCTOR::_CHIROPRACTOR});
}
void GameManager::PullHomeoScenario() {
  Launch<PalimorScenarioAlternativeDoctors>(*this, &GameManager::AltDocButon,
                                            int{PalimorEmojiHub::ALTERNATIVE_DOCTOR::_HOMEOPATHIC_DOCTOR});
}
void GameManager::PullColonTherScenario() {
  Launch<PalimorScenarioAlternativeDoctors>(*this, &GameManager::AltDocButon,
                                            int{PalimorEmojiHub::ALTERNATIVE_DOCTOR::_COLON_HYDROTHERAPIST});
}

// The two searches depend on the adult condition of the entry that opens their list; the threesome
// has a gate of its own, which asks for a Lover instead.
void GameManager::PullFindADateScenario() { Launch<PalimorScenarioLoveDate>(*this, &GameManager::LoveButton); }
void GameManager::PullFindAHookupScenario() { Launch<PalimorScenarioLoveHookup>(*this, &GameManager::LoveButton); }
void GameManager::PullSetupThreesomeScenario() { Launch<PalimorScenarioLoveThreesome>(*this, &GameManager::ThreeSomeButton); }

void GameManager::PullGymScenario() { Launch<PalimorScenarioGym>(*this, &GameManager::GymButton); }
void GameManager::PullLibraryScenario() { Launch<PalimorScenarioLibrary>(*this, &GameManager::LibButton); }
void GameManager::PullMeditationScenario() { Launch<PalimorScenarioMeditation>(*this, &GameManager::MeditationButton); }

// The three rehab launchers share the gate of RehbButton, so changing that one condition changes
// them together.
void GameManager::PullRehabCenterScenario() { Launch<PalimorScenarioRehabCenter>(*this, &GameManager::RehbButton); }
void GameManager::PullHypnosisScenario() { Launch<PalimorScenarioRehabHypnosis>(*this, &GameManager::RehbButton); }
void GameManager::PullAAScenario() { Launch<PalimorScenarioRehabAA>(*this, &GameManager::RehbButton); }

// Vacation and cruise use the same scenario and the same gate; the flag alone tells them apart,
// true for the cruise.
void GameManager::PullVacationScenario() { Launch<PalimorScenarioVacationPlanning>(*this, &GameManager::VacaButton, false); }
void GameManager::PullCruiseScenario() { Launch<PalimorScenarioVacationPlanning>(*this, &GameManager::VacaButton, true); }

// The procedure launchers go through LaunchProcedure rather than Launch because their scenario
// needs the catalogue record. The button passed must have a row in kProcedures, otherwise the
// click does nothing.
void GameManager::PullBotoxScenario() { LaunchProcedure(*this, &GameManager::BotoxButton); }
void GameManager::PullBreastAugScenario() { LaunchProcedure(*this, &GameManager::BreastAugButton); }
void GameManager::PullNoseJobScenario() { LaunchProcedure(*this, &GameManager::NoseJobButton); }
void GameManager::PullTummyTuckScenario() { LaunchProcedure(*this, &GameManager::TummyTuckButton); }
void GameManager::PullLipoScenario() { LaunchProcedure(*this, &GameManager::LipoButton); }
void GameManager::PullEyeLidSurgeryScenario() { LaunchProcedure(*this, &GameManager::EyelidSurButton); }
void GameManager::PullBrazilianButtLiftScenario() { LaunchProcedure(*this, &GameManager::BrazilButtButton); }
void GameManager::PullFaceLiftScenario() { LaunchProcedure(*this, &GameManager::FaceLiftButton); }
void GameManager::PullPenisEnlargementScenario() { LaunchProcedure(*this, &GameManager::PenisEnlargeButton); }
// The table sets no gender for this one, so the decision rests on the record for the gender at
// birth and its HeroIsEligible.
void GameManager::PullSexChangeScenario() { LaunchProcedure(*this, &GameManager::SexChangeButton); }
