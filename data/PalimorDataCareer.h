// One career: title, hiring requirements, pay range, seniority track of position titles, and the
// diseases the work can bring. Every job refers to one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PalimorDataDiseaseType;

class PalimorDataCareer {
 public:
  std::vector<std::string> RequiredMajorArray;   // upper-case major names; read only for undergraduates
  std::vector<std::string> SeniorityTrackArray;  // position titles, lowest first
  std::vector<std::shared_ptr<PalimorDataDiseaseType>> DiseaseArray;

  std::string Career;
  int CompanyType = 0;           // COMPANY_TYPE
  int RequiredWorkingYears = 0;  // years in this career
  int RequiredEducation = 0;     // SCHOOL_TYPE
  int SeniorityTrackType = 0;    // SENIORITY_TRACK
  int SeniorityTrackYears = 0;
  int SeniorityTrackCanSkipPositions = 0;  // highest position taken directly from outside
  int StartingSalary = 0;
  int SalaryCap = 0;
  int SuccessDefiningAttribute = 0;  // SUCCESS_DEFINING_ATTRIBUTE
  bool HasSupervisor = false;
  int Stress = 0;
  int CommonnessScore = 0;  // weight in the random career pick
  int Gender = 0;           // GENDER; 2 either
  int MaxAge = 0;
  int MinIntelligence = 0;
  int MinAppearance = 0;
  int MinHealth = 0;
  bool HasDrugTests = false;
  bool RequiresCleanCriminalRecord = false;
  bool RequiresDrivingLicense = false;
  bool RequiresVehicle = false;
  bool CouldUpsetParents = false;
  bool CanBeOutsourced = false;
  bool SocialMediaFans = false;
  bool Holiday = false;
  // "MM-dd" for a holiday career, empty for the other careers of the data, none for the executive.
  std::optional<std::string> HolidayDateString;

  // Sets SeniorityTrackType and a new SeniorityTrackArray from a track cell; Career must be set.
  void PopulateSeniorityTrackArrayWithRawString(const std::string& track);
  int YearsPerSeniorityTrackPosition() const;
  int EstimatedSeniorityTrackPositionZIForAge(int age) const;

  // The value the hero's success-defining attribute must reach for a promotion to `positionZI`.
  int RequiredAttributeForPromotionToSeniorityTrackPosition(int positionZI) const;
  // The value the hero's success-defining attribute must reach for a raise after that many years
  // of experience in the career.
  static int RequiredAttributeForRaiseWithExperienceYears(int experienceYears);
};
