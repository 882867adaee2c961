// Records made in a list's shared room: each is owned on its own and outlives the list, the room
// and its other records, and a list longer than the room is read whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PalimorSimCompany.h"
#include "model/PalimorSimPlace.h"
#include "save/OccupationRecords.h"
#include "save/PlaceRecords.h"
#include "save/RecordBlock.h"
#include "save/SaveFile.h"

namespace {

using kestrum::RecordBlock;

std::shared_ptr<PalimorSimCompany> Company(int n) {
  auto company = std::make_shared<PalimorSimCompany>();
  company->CompanyType = n % 7;
  company->CompanyName = "Company number " + std::to_string(n) + " of a long list";
  company->CompensationCoef = 1.0f + static_cast<float>(n) / 1000;
  return company;
}

std::shared_ptr<PalimorSimPlace> PlaceWithCompanies(int count) {
  auto place = std::make_shared<PalimorSimPlace>();
  place->City = "Porto";
  for (int n = 0; n < count; ++n) place->CompanyArray.push_back(Company(n));
  return place;
}

void ExpectCompany(const PalimorSimCompany& company, int n) {
  EXPECT_EQ(company.CompanyType, n % 7);
  EXPECT_EQ(company.CompanyName, "Company number " + std::to_string(n) + " of a long list");
  EXPECT_EQ(company.CompensationCoef, 1.0f + static_cast<float>(n) / 1000);
}

TEST(RecordBlockTest, ListsOfEveryLengthAroundTheRoomReadWhole) {
  for (const int count : {1, 2, 128, static_cast<int>(RecordBlock::kMaxSlots), static_cast<int>(RecordBlock::kMaxSlots) + 3}) {
    SCOPED_TRACE(count);
    const auto place = kestrum::DecodeSave<PalimorSimPlace>(kestrum::EncodeSave(PlaceWithCompanies(count)));
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->CompanyArray.size(), static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) ExpectCompany(*place->CompanyArray[n], n);
  }
}

TEST(RecordBlockTest, ARecordOutlivesItsListAndTheOthersOfItsRoom) {
  auto place = kestrum::DecodeSave<PalimorSimPlace>(kestrum::EncodeSave(PlaceWithCompanies(40)));
  ASSERT_NE(place, nullptr);
  std::shared_ptr<PalimorSimCompany> kept = place->CompanyArray[17];
  std::weak_ptr<PalimorSimCompany> watched = place->CompanyArray[3];
  std::shared_ptr<PalimorSimCompany> last = place->CompanyArray.back();
  place.reset();
  ExpectCompany(*kept, 17);
  ExpectCompany(*last, 39);
  EXPECT_TRUE(watched.expired());
  // A record of the room still changes and goes on its own.
  kept->CompanyName = std::string(200, 'k');
  last.reset();
  EXPECT_EQ(kept->CompanyName, std::string(200, 'k'));
}

TEST(RecordBlockTest, RoomsMadeDirectlyHandOutSlotsAndThenSingleAllocations) {
  std::vector<std::shared_ptr<std::string>> made;
  {
    const RecordBlock::Filling room(3);
    const RecordBlock::Allocator<std::string> allocator(room.Block());
    for (int n = 0; n < 5; ++n) made.push_back(std::allocate_shared<std::string>(allocator, 100, static_cast<char>('a' + n)));
    // Let go while the room is still being filled.
    made[2].reset();
    const RecordBlock::Filling emptied(2);
    std::allocate_shared<std::string>(RecordBlock::Allocator<std::string>(emptied.Block()), 100, 'z');
  }
  // The slots go first, then the two made beyond the room, which still hold it; each stays intact
  // until it goes.
  for (size_t i : {1u, 0u, 2u, 4u}) {
    for (size_t k = 0; k < made.size(); ++k) {
      if (made[k]) {
        EXPECT_EQ(*made[k], std::string(100, static_cast<char>('a' + k)));
      }
    }
    made[i].reset();
  }
  EXPECT_EQ(*made[3], std::string(100, 'd'));
}

}  // namespace
