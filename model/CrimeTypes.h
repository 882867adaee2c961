// The crimes the hero can commit.
#pragma once

namespace CRIME_TYPE {
enum : int {
  _NONE = 0,
  _ASSAULT = 1,
  _MANSLAUGHTER = 2,
  _DRUG_TRAFFICKING = 3,
  _DESERTION = 4,
  _ESCAPE = 5,
  _RIOT_INCITEMENT = 6,
  _DRUG_POSSESSION = 7,
  _SUPPLYING_ALCOHOL_TO_MINORS = 8,
  _ILLEGAL_IMMIGRATION = 9,
  _DUI = 10,
  _SOLICITATION = 11,
  _DATING_A_MINOR = 12,
};
}  // namespace CRIME_TYPE
