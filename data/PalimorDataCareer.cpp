// Seniority tracks and the promotion and raise thresholds of a career.
#include "data/PalimorDataCareer.h"

#include <cstdint>

#include "data/CareerTypes.h"
#include "data/CsvLines.h"

// Turns a track cell into position titles, lowest first, and works out ages and thresholds from
// them. YearsPerSeniorityTrackPosition spreads SeniorityTrackYears over the titles, and both the
// age estimate and the promotion threshold build on it, so the track must be populated before they
// are asked. The raise threshold stands apart and depends on years of experience alone.
void PalimorDataCareer::PopulateSeniorityTrackArrayWithRawString(const std::string& track) {
  std::vector<std::string> positions;
  if (track == "None" || track.empty()) {
    SeniorityTrackType = SENIORITY_TRACK::_NONE;
    positions = {Career};
  } else if (track == "Abbreviated") {
    SeniorityTrackType = SENIORITY_TRACK::_ABBREVIATED;
    positions = {"Jr. " + Career, Career, "Sr. " + Career};
  } else if (track == "Working Class") {
    SeniorityTrackType = SENIORITY_TRACK::_WORKING_CLASS;
    positions = {"Apprentice " + Career, Career};
  } else if (track == "Corporate") {
    // The titles equal those of "Abbreviated"; only the stored type tells the two tracks apart.
    SeniorityTrackType = SENIORITY_TRACK::_CORPORATE;
    positions = {"Jr. " + Career, Career, "Sr. " + Career};
  } else if (track == "Corporate Management") {
    SeniorityTrackType = SENIORITY_TRACK::_CORPORATE_MANAGEMENT;
    positions = {"Assistant Vice President",
                 "Vice President",
                 "First Vice President",
                 "Senior Vice President",
                 "Executive Vice President",
                 "Managing Director",
                 "CEO"};
  } else {
    SeniorityTrackType = SENIORITY_TRACK::_CUSTOM;
    // Any other text is itself the list: "Cook, Chef" gives two trimmed titles.
    positions = kestrum::CsvLines::SplitList(track, ',', true);
  }
  SeniorityTrackArray = std::move(positions);
}

int PalimorDataCareer::YearsPerSeniorityTrackPosition() const {
  const size_t count = SeniorityTrackArray.size();
  // A single position leads nowhere, so its length is set beyond any working life.
  if (count < 2) return 1000;
  // The division truncates: 20 years over 3 positions give 6. A quotient below 1 becomes 0 and is
  // raised to 1 below, so that successive positions still differ in years.
  const int years = static_cast<int>(static_cast<float>(SeniorityTrackYears) / static_cast<float>(count));
  return years == 0 ? 1 : years;
}

int PalimorDataCareer::EstimatedSeniorityTrackPositionZIForAge(int age) const {
  const int count = static_cast<int>(SeniorityTrackArray.size());
  if (count < 2) return 0;
  const int64_t perPosition = YearsPerSeniorityTrackPosition();
  for (int i = 0; i <= count - 2; ++i) {
    // With 3 positions of 6 years, an age below 20 gives 0, 20 to 25 gives 1, and 26 or more falls
    // out of the loop to the last position, 2.
    if (age < i * perPosition + 20) return i;
  }
  return count - 1;
}

int PalimorDataCareer::RequiredAttributeForPromotionToSeniorityTrackPosition(int positionZI) const {
  // Rows by years y (below 3, 3-4, 5-8, 9-11, 12-15, 16-19, 20-24, 25 and more); columns in
  // SUCCESS_DEFINING_ATTRIBUTE order.
  static constexpr int kThresholds[8][5] = {
      {5, 25, 70, 5, 25},   {10, 50, 80, 10, 50}, {20, 65, 85, 20, 65}, {35, 75, 90, 50, 75},
      {50, 90, 95, 60, 90}, {70, 93, 99, 75, 93}, {85, 96, 99, 90, 96}, {95, 99, 99, 95, 99},
  };
  // Summed in 64 bits so that large values cannot overflow. With 5 required years, position 2 and
  // 6 years per position, y is 17, which selects row 5; intelligence must then reach 93.
  const int64_t y = static_cast<int64_t>(RequiredWorkingYears) +
                    static_cast<int64_t>(positionZI) * YearsPerSeniorityTrackPosition();
  int row = 7;
  if (y < 3)
    row = 0;
  else if (y <= 4)
    row = 1;
  else if (y <= 8)
    row = 2;
  else if (y <= 11)
    row = 3;
  else if (y <= 15)
    row = 4;
  else if (y <= 19)
    row = 5;
  else if (y <= 24)
    row = 6;
  // Any other attribute value reads as discipline, as the careers asset does.
  const int column =
      SuccessDefiningAttribute >= 0 && SuccessDefiningAttribute <= 4 ? SuccessDefiningAttribute : 0;
  return kThresholds[row][column];
}

int PalimorDataCareer::RequiredAttributeForRaiseWithExperienceYears(int experienceYears) {
  // The share of a 30-year career is taken in single precision and compared partly in double, so
  // 27 years (0.9f, just under 0.9) still asks 90.
  const float r = static_cast<float>(experienceYears) / 30.0f;
  // In whole years the steps are: below 6 asks 25, 6 to 11 asks 50, 12 to 17 asks 65, 18 to 22
  // asks 85, 23 to 27 asks 90, and from 28 on 98.
  if (static_cast<double>(r) < 0.2) return 25;
  if (static_cast<double>(r) < 0.4) return 50;
  if (static_cast<double>(r) < 0.6) return 65;
  if (r < 0.75f) return 85;
  if (static_cast<double>(r) < 0.9) return 90;
  return 98;
}
