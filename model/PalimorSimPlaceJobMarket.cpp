// The job market of a place: once per hero year, ten batches of about thirty offers built around the
// hero's job, past, degree and looks; the batch with the most jobs the hero can take is on offer.
#include <algorithm>
#include <functional>

#include "data/CareerTypes.h"
#include "data/PalimorDataCareer.h"
#include "data/PalimorDataHub.h"
#include "model/CurrentLife.h"
#include "model/OccupationTypes.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimJob.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimPast.h"
#include "model/PalimorSimPlace.h"

namespace {

constexpr int kBatches = 10;
constexpr int kOffersPerBatch = 30;
constexpr int kSameCareerTries = 250;
constexpr int kEducationTries = 100;
constexpr int kAppearanceTries = 100;
constexpr int kRandomTries = 1000;

bool IsHoliday(const std::shared_ptr<PalimorSimJob>& job) {
  return job && job->Career && job->Career->Holiday;
}

int TrackLength(const PalimorDataCareer& career) {
  return static_cast<int>(career.SeniorityTrackArray.size());
}

// A position a newcomer may start at: 0 up to the career's skip limit, within its track.
int EntryPosition(const PalimorDataCareer& career) {
  const int highest = std::min(career.SeniorityTrackCanSkipPositions, TrackLength(career) - 1);
  return PalimorSimPlace::GetRandomNumber(0, highest + 1);
}

// What the offers are built around.
struct MarketPlan {
  std::shared_ptr<PalimorDataCareer> holiday;  // null: no holiday job
  std::shared_ptr<PalimorSimJob> reference;    // the hero's job, else the newest one before
  int sameCareer = 0;
  int education = 0;
  int appearance = 0;
  int random = 0;
};

MarketPlan PlanMarket(const PalimorSimHero* hero, const PalimorSimPast* past) {
  MarketPlan plan;
  const auto employee = hero ? PalimorSimOccupation::As<PalimorSimOccupationEmployee>(hero->Occupation) : nullptr;
  const auto currentJob = employee ? employee->Job : nullptr;

  auto holiday = PalimorDataHub::GetHolidayCareer();
  if (holiday && !IsHoliday(currentJob)) plan.holiday = std::move(holiday);

  if (employee) {
    plan.reference = currentJob;
    if (currentJob && currentJob->Career && !IsHoliday(currentJob))
      plan.sameCareer = TrackLength(*currentJob->Career) < 3 ? 3 : 4;
  } else if (past && !past->EmployeeHistoryArray.empty() && past->EmployeeHistoryArray.back()) {
    plan.reference = past->EmployeeHistoryArray.back()->Job;
    if (plan.reference && plan.reference->Career && !IsHoliday(plan.reference))
      plan.sameCareer = TrackLength(*plan.reference->Career) < 3 ? 2 : 4;
  }

  if (past && past->HasCompletedSchoolType(SCHOOL_TYPE::_UNDERGRADUATE) &&
      PalimorDataHub::GetRandomCareerForEducation(past->HighestSchoolCompleted())) {
    plan.education = employee ? 2 : 4;
  }
  if (hero && hero->Att_appearance > 80.0f && hero->Age <= 29) plan.appearance = 2;
  plan.random = kOffersPerBatch - (plan.holiday ? 1 : 0) - plan.sameCareer - plan.education;
  return plan;
}

}  // namespace

void PalimorSimPlace::RefreshAvailableJobs() {
  const auto hero = CurrentLife::Hero();
  const auto past = CurrentLife::Past();
  const int age = hero ? hero->Age : 0;
  if (age == _ageAtLastJobsRefresh) return;
  _ageAtLastJobsRefresh = age;

  const MarketPlan plan = PlanMarket(hero.get(), past.get());
  const int appearance = hero ? static_cast<int>(hero->Att_appearance) : 0;
  const bool corporateManagement = past && past->HasAchievedCorporateManagement();

  const auto makeJob = [this](std::shared_ptr<PalimorDataCareer> career, int position) {
    auto job = std::make_shared<PalimorSimJob>(false);
    job->Company = GetRandomCompanyForCompanyType(career->CompanyType);
    job->Career = std::move(career);
    job->SeniorityTrackPositionZI = position;
    return job;
  };

  std::vector<std::vector<std::shared_ptr<PalimorSimJob>>> batches;
  for (int b = 0; b < kBatches; ++b) {
    std::vector<std::shared_ptr<PalimorSimJob>> batch;
    // Appends the first of `tries` candidates that is a career and neither the reference job nor a
    // job already in the batch; when every try fails, the slot stays empty.
    const auto fill = [&](int slots, int tries, const std::function<std::shared_ptr<PalimorSimJob>()>& candidate) {
      for (int slot = 0; slot < slots; ++slot) {
        for (int attempt = 0; attempt < tries; ++attempt) {
          auto job = candidate();
          if (!job || job->IsTheSameAsJob(plan.reference)) continue;
          if (std::any_of(batch.begin(), batch.end(), [&](const auto& other) { return job->IsTheSameAsJob(other); }))
            continue;
          batch.push_back(std::move(job));
          break;
        }
      }
    };

    if (plan.holiday) batch.push_back(makeJob(plan.holiday, 0));
    fill(plan.sameCareer, kSameCareerTries, [&]() -> std::shared_ptr<PalimorSimJob> {
      const auto& career = plan.reference->Career;
      return makeJob(career, GetRandomNumber(0, TrackLength(*career)));
    });
    fill(plan.education, kEducationTries, [&]() -> std::shared_ptr<PalimorSimJob> {
      auto career = PalimorDataHub::GetRandomCareerForEducation(past ? past->HighestSchoolCompleted() : nullptr);
      if (!career) return nullptr;
      const int position = EntryPosition(*career);
      return makeJob(std::move(career), position);
    });
    fill(plan.appearance, kAppearanceTries, [&]() -> std::shared_ptr<PalimorSimJob> {
      auto career = PalimorDataHub::GetRandomCareerForAppearance(appearance);
      if (!career) return nullptr;
      const int position = EntryPosition(*career);
      return makeJob(std::move(career), position);
    });
    fill(plan.random, kRandomTries, [&]() -> std::shared_ptr<PalimorSimJob> {
      auto career = PalimorDataHub::GetRandomCareer();
      // Corporate management is open only to those who have been there.
      if (!career || (career->SeniorityTrackType == SENIORITY_TRACK::_CORPORATE_MANAGEMENT && !corporateManagement))
        return nullptr;
      const int position = GetRandomNumber(0, TrackLength(*career));
      return makeJob(std::move(career), position);
    });
    batches.push_back(std::move(batch));
  }

  // A job the hero can take scores 3, or 1 at the bottom of its track; the earliest best batch wins.
  size_t best = 0;
  int bestScore = -1;
  for (size_t b = 0; b < batches.size(); ++b) {
    int score = 0;
    for (const auto& job : batches[b])
      if (job->HeroQualification() == JOB_QUALIFICATION::_QUALIFIED) score += job->SeniorityTrackPositionZI == 0 ? 1 : 3;
    if (score > bestScore) {
      best = b;
      bestScore = score;
    }
  }

  // The salary is computed on every call; it is the same for the whole sort.
  std::vector<std::pair<int, std::shared_ptr<PalimorSimJob>>> offers;
  for (auto& job : batches[best])
    offers.emplace_back(job->Salary(), std::move(job));
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  AvailableJobArray.clear();
  for (auto& offer : offers)
    AvailableJobArray.push_back(std::move(offer.second));
}
