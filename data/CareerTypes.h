// The vocabularies that careers, companies and schools share: company types, university majors,
// seniority tracks and the attribute that earns promotions.
#pragma once

namespace COMPANY_TYPE {
enum : int {
  _CORPORATE = 1,
  _NEWSPAPER = 2,
  _TELEVISION = 3,
  _POLICE_DEPARTMENT = 4,
  _FIRE_DEPARTMENT = 5,
  _RESTAURANT = 6,
  _LAW_FIRM = 7,
  _MUNICIPAL = 8,
  _STRIP_CLUB = 9,
  _RIDE_SHARING_APP = 10,
  _CAR_DEALER = 11,
  _REAL_ESTATE = 12,
  _MORTUARY = 13,
  _DENTAL_OFFICE = 14,
  _PUBLISHER = 15,
  _FILM_STUDIO = 16,
  _LIBRARY = 17,
  _SCHOOL_DISTRICT = 18,
  _SMALL_BUSINESS = 19,
  _MEDICAL_OFFICE = 20,
  _BANK = 21,
  _RETAILER = 22,
  _AIRLINE = 23,
  _TRAVEL_AGENCY = 24,
  _HOSPITAL = 25,
  _SALON = 26,
  _VETERINARY_CLINIC = 27,
  _GROCERY_STORE = 28,
  _FARM = 29,
  _INSURANCE_AGENCY = 30,
  _CHURCH = 31,
  _CIRCUS = 32,
  _NIGHTCLUB = 33,
  _FISHERY = 34,
  _FAST_FOOD = 35,
  _ESCORT_AGENCY = 36,
  _GYM = 37,
  _THANKSGIVING = 38,
  _CHRISTMAS = 39,
  _ST_PATRICKS_DAY = 40,
  _EASTER = 41,
  _HALLOWEEN = 42,
};
}  // namespace COMPANY_TYPE

namespace SCHOOL_MAJOR {
enum : int {
  _NONE = 0,
  _ENGLISH = 1,
  _MATH = 2,
  _PSYCHOLOGY = 3,
  _ENGINEERING = 4,
  _INFORMATION_SYSTEMS = 5,
  _COMPUTER_SCIENCE = 6,
  _ARTS = 7,
  _DANCE = 8,
  _EDUCATION = 9,
  _NURSING = 10,
  _BIOLOGY = 11,
  _CHEMISTRY = 12,
  _MUSIC = 13,
  _HISTORY = 14,
  _POLITICAL_SCIENCE = 15,
  _FINANCE = 16,
};
}  // namespace SCHOOL_MAJOR

namespace SENIORITY_TRACK {
enum : int {
  _NONE = 0,
  _CORPORATE = 1,
  _CORPORATE_MANAGEMENT = 2,
  _WORKING_CLASS = 3,
  _ABBREVIATED = 4,
  _CUSTOM = 5,
};
}  // namespace SENIORITY_TRACK

namespace SUCCESS_DEFINING_ATTRIBUTE {
enum : int {
  _DISCIPLINE = 0,
  _INTELLIGENCE = 1,
  _APPEARANCE = 2,
  _KARMA = 3,
  _HEALTH = 4,
};
}  // namespace SUCCESS_DEFINING_ATTRIBUTE
