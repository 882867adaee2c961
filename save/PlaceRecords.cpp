// The save tables of places (properties, then the six saved lists), the world, the war, emigration
// records and the social-media account; and the writing of a place held along an escort's path.
#include "save/PlaceRecords.h"

#include "data/PalimorDataCountry.h"
#include "data/PalimorDataCruise.h"
#include "data/PalimorDataMovie.h"
#include "data/PalimorDataWeddingVenue.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimDoctor.h"
#include "model/PalimorSimEmigration.h"
#include "model/PalimorSimGenericPerson.h"
#include "model/PalimorSimPersonName.h"
#include "model/PalimorSimPlace.h"
#include "model/PalimorSimSocialMedia.h"
#include "model/PalimorSimWar.h"
#include "model/PalimorSimWorld.h"
#include "model/TravelTypes.h"
#include "save/CatalogueRecords.h"
#include "save/HealthRecords.h"
#include "save/OccupationRecords.h"
#include "save/PersonRecords.h"

using kestrum::RecordTable;
using kestrum::SaveTag;
using R = kestrum::SaveRules;

const RecordTable<PalimorSimPlace>& SaveTable(SaveTag<PalimorSimPlace>) {
  using T = PalimorSimPlace;
  // The year's job, car, house and vacation offers, the adoption candidate and the private refresh
  // counters are not saved: they are drawn anew at their first use after a load.
  static const RecordTable<T> table{
      {"City", &T::City, R::Name()},
      {"Country", &T::Country},
      {"LastEmigrationPermission", &T::LastEmigrationPermission},
      {"AgeAtLastEmigrationPermission", &T::AgeAtLastEmigrationPermission, R::Age()},
      {"AgeAtLastVacationView", &T::AgeAtLastVacationView, R::Age()},
      {"AgeAtLastWeddingVenueView", &T::AgeAtLastWeddingVenueView, R::Age()},
      {"AgeAtLastAvailableMovieView", &T::AgeAtLastAvailableMovieView, R::Age()},
      {"AvailableMovie", &T::AvailableMovie},
      {"AvailableMovieTitle", &T::AvailableMovieTitle, R::Name()},
      {"AvailableChildrensMovie", &T::AvailableChildrensMovie},
      {"AvailableChildrensMovieTitle", &T::AvailableChildrensMovieTitle, R::Name()},
      {"BestFriendFirstName", &T::BestFriendFirstName, R::Name()},
      {"CompanyArray", &T::CompanyArray},
      {"DoctorArray", &T::DoctorArray},
      {"PlasticSurgeonArray", &T::PlasticSurgeonArray},
      {"EscortArray", &T::EscortArray},
      {"CruiseArray", &T::CruiseArray},
      {"WeddingVenueArray", &T::WeddingVenueArray},
  };
  return table;
}

const RecordTable<PalimorSimWorld>& SaveTable(SaveTag<PalimorSimWorld>) {
  using T = PalimorSimWorld;
  static const RecordTable<T> table{
      {"War", &T::War},
  };
  return table;
}

const RecordTable<PalimorSimWar>& SaveTable(SaveTag<PalimorSimWar>) {
  using T = PalimorSimWar;
  static const RecordTable<T> table{
      {"BelligerentCountryA", &T::BelligerentCountryA},
      {"BelligerentLeaderA", &T::BelligerentLeaderA},
      {"BelligerentCountryB", &T::BelligerentCountryB},
      {"BelligerentLeaderB", &T::BelligerentLeaderB},
      {"Age", &T::Age, R::Age()},
      {"Stage", &T::Stage},
  };
  return table;
}

const RecordTable<PalimorSimEmigration>& SaveTable(SaveTag<PalimorSimEmigration>) {
  using T = PalimorSimEmigration;
  static const RecordTable<T> table{
      {"Type", &T::Type, kestrum::SaveValueRule::Range(EMIGRATION_TYPE::_LEGAL, EMIGRATION_TYPE::_DEPORTATION)},
      {"FromPlace", &T::FromPlace},
      {"ToPlace", &T::ToPlace},
      {"HeroAgeAtEmigration", &T::HeroAgeAtEmigration, R::Age()},
  };
  return table;
}

const RecordTable<PalimorSimSocialMedia>& SaveTable(SaveTag<PalimorSimSocialMedia>) {
  using T = PalimorSimSocialMedia;
  static const RecordTable<T> table{
      {"YearsOnSocialMedia", &T::YearsOnSocialMedia},
      {"Posts", &T::Posts},
      {"Followers", &T::Followers},
      {"DrunkPictures", &T::DrunkPictures},
  };
  return table;
}

namespace kestrum {

void SaveCodec<std::shared_ptr<PalimorSimPlace>>::Write(MessagePackWriter& w,
                                                        const std::shared_ptr<PalimorSimPlace>& place) {
  const RecordTable<PalimorSimPlace>& table = SaveTable(SaveTag<PalimorSimPlace>{});
  if (!place) {
    w.WriteNil();
    return;
  }
  if (w.OnPath(place.get())) {
    // Only a person in an escort list leads back here. The copy has no escorts and so no persons:
    // nothing below it can lead back again.
    w.CutShort();
    PalimorSimPlace withoutEscorts = *place;
    withoutEscorts.EscortArray.clear();
    table.WriteMap(w, withoutEscorts);
    return;
  }
  // The same place is held by the hero, the relatives, the houses and the emigration list: after
  // the first, each is a copy of its bytes (see MessagePackWriter::CopyRepeat).
  w.MetPathRecord(place.get());
  if (w.CopyRepeat(place.get())) return;
  const auto repeat = w.BeginRepeat(place.get());
  w.EnterPath(place.get());
  table.WriteMap(w, *place);
  w.LeavePath();
  w.EndRepeat(repeat);
}

std::shared_ptr<PalimorSimPlace> SaveCodec<std::shared_ptr<PalimorSimPlace>>::Read(MessagePackReader& r) {
  return SaveTable(SaveTag<PalimorSimPlace>{}).ReadSharedRepeatable(r);
}

}  // namespace kestrum
