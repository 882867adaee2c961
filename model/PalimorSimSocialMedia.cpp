// The social-media account: followers by the hero's age, fans of a famous career, club pictures,
// likes and posts.
#include "model/PalimorSimSocialMedia.h"

#include <memory>

#include "data/PalimorDataCareer.h"
#include "engine/PalimorReference.h"
#include "model/CurrentLife.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "platform/random/RandomGenerator.h"

namespace {

// The hero's job when its career draws fans; null otherwise.
std::shared_ptr<PalimorSimJob> FanCareerJob(const std::shared_ptr<PalimorSimHero>& hero) {
  if (!hero || !hero->CurrentlyHasAJob()) return nullptr;
  const auto employee = PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation);
  // The checks run left to right, so each pointer is tested before the next one is read through
  // it.
  if (!employee || !employee->Job || !employee->Job->Career || !employee->Job->Career->SocialMediaFans) {
    return nullptr;
  }
  return employee->Job;
}

// Upper bounds are inclusive: 24 still gives 100, 25 gives 75. A missing hero counts as age 0 and
// lands in the first bracket.
int StartingFollowersForAge(int age) {
  if (age <= 24) return 100;
  if (age <= 34) return 75;
  if (age <= 44) return 30;
  if (age <= 54) return 20;
  return 10;
}

int YearlyFollowersForAge(int age) {
  if (age <= 24) return 25;
  if (age <= 34) return 15;
  if (age <= 44) return 7;
  if (age <= 54) return 5;
  return 2;
}

}  // namespace

PalimorSimSocialMedia::PalimorSimSocialMedia() = default;

PalimorSimSocialMedia::PalimorSimSocialMedia(bool /*initFromSaved*/) {}

// YearsOnSocialMedia doubles as the first-year flag, so it goes up only at the end, after the
// branch that tests it for 0.
void PalimorSimSocialMedia::IncrementYearsOnSocialMedia() {
  const auto hero = CurrentLife::Hero();
  const int age = hero ? hero->Age : 0;
  if (YearsOnSocialMedia == 0) {
    // The first year sets the starting crowd, also in prison.
    Followers = StartingFollowersForAge(age) + GetRandomNumber(0, 11) - 5;
  } else if (!(hero && hero->CurrentlyInPrison())) {
    // The draw of 0 to 4 less 2 shifts the yearly figure by -2 to +2. The lowest figure is 2, so
    // this step never takes followers away.
    Followers = PalimorReference::SaturatingAdd(Followers, YearlyFollowersForAge(age) + GetRandomNumber(0, 5) - 2);
  }
  // This stands outside the branches above, so fans also count in the first year, on top of the
  // starting crowd.
  if (const auto job = FanCareerJob(hero)) {
    const int salary = job->Salary();
    // The bounds are strict: a salary of exactly 3000000 falls to the next tier and adds 25000 to
    // 34999.
    if (salary > 3000000)
      Followers = PalimorReference::SaturatingAdd(Followers, 75000 + GetRandomNumber(0, 50000));
    else if (salary > 2000000)
      Followers = PalimorReference::SaturatingAdd(Followers, 25000 + GetRandomNumber(0, 10000));
    else if (salary > 1000000)
      Followers = PalimorReference::SaturatingAdd(Followers, 10000 + GetRandomNumber(0, 5000));
    else
      Followers = PalimorReference::SaturatingAdd(Followers, salary / 100);
  }
  YearsOnSocialMedia += 1;
}

void PalimorSimSocialMedia::VisitedClub() {
  if (FanCareerJob(CurrentLife::Hero())) {
    Followers = PalimorReference::SaturatingAdd(Followers, PalimorReference::SafeTruncateToInt(static_cast<float>(Followers) * 0.05f));
  }
  // Two visits in three end here. The tiers below see the count after the fan gain above.
  if (GetRandomNumber(0, 3) != 0) return;
  if (Followers < 1000) {
    if (GetRandomNumber(0, 5) == 0) DrunkPictures += 1;
  } else if (Followers < 10000) {
    DrunkPictures += GetRandomNumber(0, 3);
  } else if (Followers < 50000) {
    DrunkPictures += GetRandomNumber(0, 5);
  } else {
    DrunkPictures += GetRandomNumber(0, 10);
  }
}

int PalimorSimSocialMedia::GetLikesForProspectivePost() const {
  // With 1000 followers k is 50 and the draw gives 0 to 99, about 5% on average. Below 20
  // followers k is 0, and so are the likes.
  const int k = PalimorReference::SafeTruncateToInt(static_cast<float>(Followers) * 0.05f);
  return GetRandomNumber(0, 2 * k);
}

// The likes are drawn afresh here, so they need not match a number a caller got earlier. With 39
// followers k is 1, the draw is at most 1, and a third of it rounds down to 0.
void PalimorSimSocialMedia::MakePost() {
  Posts += 1;
  Followers = PalimorReference::SaturatingAdd(Followers, GetLikesForProspectivePost() / 3);
}

kestrum::RandomGenerator& PalimorSimSocialMedia::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorSimSocialMedia::GetRandomNumber(int min, int max) {
  return Rng().GetRandomNumber(min, max);
}
