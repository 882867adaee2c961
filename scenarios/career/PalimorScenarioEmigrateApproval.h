// The destination's answer to an emigration request, chained by the picker. Approved: who comes along
// (a partner who loves the hero enough, and the minor children who live with the hero: all of a
// mother's, only the partner's of a father's and only when the partner comes) and the cost for
// everybody; the move ends school, service or job, moves everyone who comes and ends the partnership
// with a partner who stays. Denied: the hero may sneak in, at a karma cost, and is caught (deported)
// or gets through with an open crime there and without the partner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

class PalimorSimChild;
class PalimorSimPlace;

class PalimorScenarioEmigrateApproval : public PalimorScenario {
 public:
  static constexpr const char* kClassName = "PalimorScenarioEmigrateApproval";

  explicit PalimorScenarioEmigrateApproval(std::shared_ptr<PalimorSimPlace> thePlace);
  std::string ClassName() const override { return kClassName; }

  // Logs the answer alone.
  void DismissSelected() override;
  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override;
  // While there is a hero and the destination lies in another country than the hero's.
  bool ScenarioStillApplies() override;
  void ShowFromDerived() override;

  // The answer of the year, who comes along and the cost; then the base refresh.
  void RefreshScenario();
  // The same as ShowFromDerived, for the callers that open the scenario themselves.
  void Show();

  std::shared_ptr<PalimorSimPlace> _place;
  bool _currentLoverGoing = false;
  std::vector<std::shared_ptr<PalimorSimChild>> _emigratingChildArray;
  float _cost = 0.0f;
  std::string NarrativeString;  // the first-person log text of the outcome
};
