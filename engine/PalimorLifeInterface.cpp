// The screen refresh of the hero panel: occupation label and picture, the first toolbar button,
// flag, bank balance, name and the four bars, all computed from the current life.
#include "engine/PalimorLifeInterface.h"

#include <memory>
#include <string>

#include "data/PalimorDataCountry.h"
#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "model/PalimorSimOccupationPrisoner.h"
#include "model/PalimorSimOccupationStudent.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/GameManager.h"

namespace {

// T1ButtonImages positions.
constexpr int kButtonDead = 0;
constexpr int kButtonInfant = 1;
constexpr int kButtonJob = 2;
// Stays in use for a hero past infancy without an occupation, and for an occupation that matches
// none of the kinds tested in RefreshUI.
constexpr int kButtonDefault = 3;
constexpr int kButtonPrison = 4;
constexpr int kButtonSchool = 5;

// Returns a shared pointer, so the life stays alive while the caller works with it, even if the
// game moves on to another one.
std::shared_ptr<PalimorLife> CurrentLife() {
  GameManager* game = GameManager::Inst;
  return game ? game->_currentLife_ : nullptr;
}

// A hero without a country of residence is taken to be of school age (no infant picture).
bool IsBelowSchoolAge(const PalimorSimHero& hero) {
  const auto& place = hero.PlaceOfResidence;
  // The starting age itself still counts as below school age: with a start at 6, a hero of 6 is an
  // infant and one of 7 is not.
  return place && place->Country && place->Country->SchoolStartingAge() >= hero.Age;
}

std::string ResidenceCountryCode(const PalimorSimHero& hero) {
  const auto& place = hero.PlaceOfResidence;
  return place && place->Country ? place->Country->Code : "";
}

// An empty handle or a missing list leaves the picture as it was. The index is passed on
// unchecked.
void SetPicture(const kestrum::Handle<kestrum::Image>& image,
                const std::shared_ptr<kestrum::PictureList>& list, int index) {
  if (kestrum::Image* target = image.Get(); target && list) target->SetPicture(list, index);
}

}  // namespace

// Works out the button state, picture and label first, then writes them to the widgets. Without a
// game, life or hero it returns before touching anything, so the old screen and T1ButtonState
// remain.
void PalimorLifeInterface::RefreshUI() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  GameManager* game = GameManager::Inst;
  if (!game || !life || !life->Hero) return;
  // Borrowed from life->Hero, so nothing called during the refresh may replace the hero.
  const PalimorSimHero& hero = *life->Hero;

  // These three values are the fallback; the branches below override them together, which keeps
  // button, picture and label in agreement.
  T1ButtonState = T1_BUTTON_STATE::_OCCUPATION;
  int buttonPicture = kButtonDefault;
  std::string label = life->HasEverRetired ? "Retired" : "Unemployed";

  // Being alive is tested first, so a dead hero who still has an occupation is shown as deceased.
  if (hero.Alive) {
    // An occupation outranks age: a hero young enough to be an infant but already a student is
    // shown as a student.
    if (hero.Occupation) {
      if (PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation)) {
        T1ButtonState = T1_BUTTON_STATE::_SCHOOL;
        buttonPicture = kButtonSchool;
        label = "Student";
      } else if (const auto employee =
                     PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation)) {
        T1ButtonState = T1_BUTTON_STATE::_JOB;
        buttonPicture = kButtonJob;
        label = employee->JobTitle();
      } else if (const auto military =
                     PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero.Occupation)) {
        T1ButtonState = T1_BUTTON_STATE::_JOB;
        buttonPicture = kButtonJob;
        // The label shows the rank, while the emoji for the same hero is chosen by branch in
        // GetOccupationEmojiIndex.
        label = military->RankString;
      } else if (PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(hero.Occupation)) {
        T1ButtonState = T1_BUTTON_STATE::_PRISON;
        buttonPicture = kButtonPrison;
        label = "Prisoner";
      }
    } else if (IsBelowSchoolAge(hero)) {
      T1ButtonState = T1_BUTTON_STATE::_INFANT;
      buttonPicture = kButtonInfant;
      label = "Infant";
    }
  } else {
    T1ButtonState = T1_BUTTON_STATE::_DEATH;
    buttonPicture = kButtonDead;
    label = "Deceased";
  }

  // The icon is found by its object name, so renaming "ButtonIcon" in the scene would silently
  // stop the picture from changing. Each missing link in the chain just skips this step.
  if (kestrum::SceneObject* button = game->T1Button.Get())
    if (kestrum::SceneObject* icon = button->FindByName("ButtonIcon"))
      if (auto* image = icon->GetComponent<kestrum::Image>(); image && game->T1ButtonImages)
        image->SetPicture(game->T1ButtonImages, buttonPicture);
  SetPicture(game->HeroNationalityEmoji, game->Emojis,
             PalimorEmojiHub::EmojiForCountryCode(ResidenceCountryCode(hero)));
  // Computed afresh from the life and not from the label, since a job's emoji depends on the
  // career and a soldier's on the branch, neither of which the label text carries.
  SetPicture(game->HeroOccupationEmoji, game->Emojis, GetOccupationEmojiIndex());

  // A life without finances shows a balance of 0.
  const float balance = life->Finances ? life->Finances->BankBalance : 0.0f;
  game->SetBankBalance(GameManager::BankBalanceTransactionType::SetBalance,
                       PalimorReference::SafeTruncateToInt(balance));
  // A hero without a name clears the label, so the previous hero's name does not linger.
  if (kestrum::TextLabel* name = game->HeroNameLabel.Get())
    name->SetText(hero.Name ? hero.Name->FullName() : "");
  if (kestrum::TextLabel* occupation = game->HeroOccupationLabel.Get()) occupation->SetText(label);

  game->SetHeroHappiness(PalimorReference::SafeTruncateToInt(hero.Att_happiness));
  game->SetHeroHealth(PalimorReference::SafeTruncateToInt(hero.Att_health));
  game->SetHeroSmarts(PalimorReference::SafeTruncateToInt(hero.Att_intelligence));
  game->SetHeroLooks(PalimorReference::SafeTruncateToInt(hero.Att_appearance));
}

// Follows the same order of tests as RefreshUI: death, no occupation, then the kind of occupation.
// A new occupation kind has to be added in both places, or label and emoji will disagree. Unlike
// RefreshUI, it still gives an answer when there is no life or hero.
int PalimorLifeInterface::GetOccupationEmojiIndex() {
  const std::shared_ptr<PalimorLife> life = CurrentLife();
  if (!life || !life->Hero) return PalimorEmojiHub::EmojiForOccupationString("Unemployed");
  const PalimorSimHero& hero = *life->Hero;
  // Shared by two cases: no occupation past infancy, and an occupation of a kind not listed here.
  const std::string idle = life->HasEverRetired ? "Retired" : "Unemployed";
  if (!hero.Alive) return PalimorEmojiHub::EmojiForOccupationString("Deceased");
  if (!hero.Occupation)
    return PalimorEmojiHub::EmojiForOccupationString(IsBelowSchoolAge(hero) ? "Infant" : idle);
  if (PalimorSimOccupation::As<PalimorSimOccupationStudent>(hero.Occupation))
    return PalimorEmojiHub::EmojiForOccupationString("Student");
  // The emoji comes from the career record, whereas the label uses the job title, so different
  // titles within one career share a picture.
  if (const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero.Occupation)) {
    // A job record without its career takes the career table's default.
    if (employee->Job && employee->Job->Career)
      return PalimorEmojiHub::EmojiForCareer(*employee->Job->Career);
    return PalimorEmojiHub::kCareerDefault;
  }
  if (const auto military = PalimorSimOccupation::As<PalimorSimOccupationMilitary>(hero.Occupation))
    return PalimorEmojiHub::EmojiForMilitaryBranch(military->MilitaryBranch);
  if (PalimorSimOccupation::As<PalimorSimOccupationPrisoner>(hero.Occupation))
    return PalimorEmojiHub::EmojiForOccupationString("Prisoner");
  // Matches the fallback label in RefreshUI, so an unlisted occupation reads as retired or
  // unemployed in both text and picture.
  return PalimorEmojiHub::EmojiForOccupationString(idle);
}
