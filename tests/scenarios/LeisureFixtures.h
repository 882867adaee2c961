// A hand-built life for the leisure scenarios (the health scenarios' life: a named hero at a cost
// factor of 1 with attributes at 50), with the companies of the hero's place and the chain read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"
#include "model/PalimorSimCompany.h"
#include "model/PalimorSimPlace.h"
#include "tests/scenarios/HealthFixtures.h"

namespace kestrum::test::leisure {

class LeisureTest : public health::HealthTest {
 protected:
  explicit LeisureTest(int age = 30, int gender = GENDER::_MALE, float balance = 1000)
      : health::HealthTest(age, gender, balance) {}

  PalimorSimPlace& Home() { return *hero.PlaceOfResidence; }

  std::shared_ptr<PalimorSimCompany> AddCompany(int type, const std::string& name) {
    auto company = std::make_shared<PalimorSimCompany>();
    company->CompanyType = type;
    company->CompanyName = name;
    Home().CompanyArray.push_back(company);
    return company;
  }

  // Hands out every date the place has this year.
  void UseUpTheDates() {
    while (Home().AreMoreLoverCandidatesAvailable())
      Home().GetLoverCandidate();
  }

  // The chain from the visible dialog on: the titles of plain messages, the class of anything else.
  std::vector<std::string> ChainShown() {
    std::vector<std::string> chain;
    for (auto entry = game.Game()._currentVisibleScenario_; entry; entry = entry->NextScenario())
      chain.push_back(entry->ClassName() == PalimorScenario::kClassName ? entry->Title : entry->ClassName());
    return chain;
  }
  // How full a bar of the dialog is drawn, 0 to 1; -1 when there is no such bar.
  static float BarShare(const DialogView& view, size_t bar) {
    if (bar >= view.bars.size() || view.bars[bar].fullWidth <= 0) return -1;
    return view.bars[bar].width / view.bars[bar].fullWidth;
  }
  // The visible dialog's next scenario, or null.
  std::shared_ptr<PalimorScenario> NextAfterVisible() {
    const auto visible = game.Game()._currentVisibleScenario_;
    return visible ? visible->NextScenario() : nullptr;
  }
};

}  // namespace kestrum::test::leisure
