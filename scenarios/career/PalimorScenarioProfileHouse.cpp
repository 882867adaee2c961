// The profile of an owned house: its facts, a party and the yearly sale attempt.
#include "scenarios/career/PalimorScenarioProfileHouse.h"

#include <algorithm>
#include <utility>

#include "engine/PalimorEmojiHub.h"
#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimPlace.h"
#include "scenarios/career/CarReadings.h"
#include "scenarios/career/HouseReadings.h"
#include "scenarios/career/PalimorScenarioHouseParty.h"

namespace {

// Draws of 0 to 4 from this one on find no buyer.
constexpr int kFirstNoBuyerDraw = 3;

std::string LocationText(const PalimorSimHouse& house) {
  return house.Place ? house.Place->Description() : std::string();
}

std::shared_ptr<PalimorSimPlace> HeroResidence() {
  const std::shared_ptr<PalimorSimHero> hero = ScenarioKit::CurrentHero();
  return hero ? hero->PlaceOfResidence : nullptr;
}

// The party, or the card that says it cannot be held abroad.
void ThrowParty(PalimorScenario& profile, const std::shared_ptr<PalimorSimHouse>& house) {
  const std::shared_ptr<PalimorSimPlace> residence = HeroResidence();
  if (ScenarioKit::InSameCountry(residence, house->Place)) {
    ScenarioKit::InsertAhead(profile, std::make_shared<PalimorScenarioHouseParty>(house));
    return;
  }
  ScenarioKit::InsertResult(profile, "Impossible",
                            "You can't throw a party at this house because it's in " +
                                ScenarioKit::CountryFullName(house->Place) + " and you are in " +
                                ScenarioKit::CountryFullName(residence) + ".");
}

// The yearly sale attempt with its card; answers the log line.
std::string TrySelling(PalimorScenario& profile, PalimorLife& life,
                       const std::shared_ptr<PalimorSimHouse>& house) {
  const int heroAge = life.Hero->Age;
  const std::string name = HouseReadings::TypeName(*house);
  std::string line;
  bool sold = false;
  // One attempt a year: asking again within the same age finds nobody, and logs nothing.
  if (house->AgeAtLastSellAttempt != heroAge) {
    house->AgeAtLastSellAttempt = heroAge;
    if (PalimorReference::GetRandomNumber(0, 5) >= kFirstNoBuyerDraw) {
      line = "I tried to sell my " + name + " but I couldn't find a buyer.";
    } else {
      // 105 % down to 96 % of the value in ten steps; the mortgage is paid off from the price, so a
      // house worth less than its mortgage costs money to sell.
      const int step = PalimorReference::GetRandomNumber(0, 10);
      const float price =
          static_cast<float>(static_cast<double>(house->PropertyValue()) * (1.05 - step / 100.0));
      ScenarioKit::AddToBankBalance(price - HouseReadings::MortgageBalance(*house));
      ScenarioKit::InsertResult(
          profile, "I'll take it",
          "You managed to get " + ScenarioKit::MoneyText(price) + " for your " + name + ".");
      life.HouseArray.erase(std::remove(life.HouseArray.begin(), life.HouseArray.end(), house),
                            life.HouseArray.end());
      line = "I sold my " + name + " for " + ScenarioKit::MoneyText(price) + ".";
      sold = true;
    }
  }
  if (!sold)
    ScenarioKit::InsertResult(profile, "No luck", "You were unable to find a buyer for your " + name + ".");
  return line;
}

}  // namespace

PalimorScenarioProfileHouse::PalimorScenarioProfileHouse(std::shared_ptr<PalimorSimHouse> theHouse)
    : House(std::move(theHouse)) {
  ExteriorTitle = "House";
  HasDismissButton = true;
  if (!House) return;
  Title = HouseReadings::Title(*House);
  CustomEmojiIndex = PalimorEmojiHub::EmojiForHouse(*House);
}

bool PalimorScenarioProfileHouse::ScenarioStillApplies() {
  return HouseReadings::StillOwned(House);
}

void PalimorScenarioProfileHouse::RefreshScenario() {
  TableDictionary.Clear();
  BarGraphArray.clear();
  ChoiceArray.clear();
  if (House) {
    const PalimorSimHouse& house = *House;
    TableDictionary.Set("Specs", HouseReadings::Specs(house));
    TableDictionary.Set("Age", CarReadings::YearsText(house.Age));
    TableDictionary.Set("Owned", CarReadings::YearsText(house.YearsOwnedByHero));
    TableDictionary.Set("Location", LocationText(house));
    TableDictionary.Set("Property Value", ScenarioKit::MoneyText(house.PropertyValue()));
    TableDictionary.Set("Monthly Expense", ScenarioKit::MoneyText(house.MonthlyExpense()));
    if (house.Mortgage) {
      TableDictionary.Set("Monthly Mortgage",
                          ScenarioKit::MoneyText(house.Mortgage->StandardMonthlyPaymentAmount()));
      TableDictionary.Set("Mortgage Balance", ScenarioKit::MoneyText(house.Mortgage->Balance));
    }
    BarGraphArray.emplace_back("Condition", PalimorReference::SafeTruncateToInt(house.Condition), false);
    ChoiceArray.emplace_back("Throw a house party", false, true);
    ChoiceArray.emplace_back("Sell the house",
                             "Are you sure you want to sell your " + HouseReadings::TypeName(house) + "?",
                             false);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioProfileHouse::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero || !HouseReadings::StillOwned(House)) return;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  std::string line;
  if (key.find("party") != std::string::npos)
    ThrowParty(*this, House);
  else if (key.find("sell") != std::string::npos)
    line = TrySelling(*this, *life, House);
  ScenarioKit::RefreshAndLog(line);
}

void PalimorScenarioProfileHouse::ShowFromDerived() {
  Show();
}

void PalimorScenarioProfileHouse::Show() {
  if (!House) {
    Destroy();
    return;
  }
  RefreshScenario();
  PalimorScenario::Show();
}
