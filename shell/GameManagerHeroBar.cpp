// The hero bar's bank balance label and the four attribute bars.
#include <string>

#include "engine/PalimorReference.h"
#include "model/PalimorSimHero.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/Extensions.h"
#include "shell/GameManager.h"

// The change types show the amount without its sign, so the colour alone tells a gain from a loss;
// only SetBalance writes a minus. SetBalance with -1500 strips the minus from the digits, turns
// the label red and puts "-$" in front.
void GameManager::SetBankBalance(BankBalanceTransactionType transactionType, int amount) {
  kestrum::TextLabel* label = HeroBankBalanceLabel.Get();
  if (!label) return;
  // Grouped digits without the sign (the smallest int has no positive counterpart to negate into).
  std::string digits = PalimorReference::NumberGroupingStringForAmount(amount);
  // front() on an empty string is undefined, hence the test before it.
  if (!digits.empty() && digits.front() == '-') digits.erase(0, 1);
  switch (transactionType) {
    case BankBalanceTransactionType::IncreaseBalance:
      label->SetColor(m_ColorGreen);
      label->SetText("$" + digits);
      break;
    case BankBalanceTransactionType::DecreaseBalance:
      label->SetColor(m_ColorRed);
      label->SetText("$" + digits);
      break;
    case BankBalanceTransactionType::SetBalance:
      if (amount > 0) {
        label->SetColor(m_ColorGreen);
        label->SetText("$" + digits);
      } else if (amount == 0) {
        label->SetColor(m_ColorNavy);
        label->SetText("$0");
      } else {
        label->SetColor(m_ColorRed);
        label->SetText("-$" + digits);
      }
      break;
    default:
      break;
  }
}

// Null, for a value outside the four or a handle that yields nothing, means to SetHeroBarWidth
// that there is no icon to show.
kestrum::SceneObject* GameManager::AlertIconFor(VisibleHeroAttr attr) const {
  switch (attr) {
    case VisibleHeroAttr::Happiness: return HeroHappinessAlertIcon.Get();
    case VisibleHeroAttr::Health: return HeroHealthAlertIcon.Get();
    case VisibleHeroAttr::Smarts: return HeroSmartsAlertIcon.Get();
    case VisibleHeroAttr::Looks: return HeroLooksAlertIcon.Get();
  }
  return nullptr;
}

void GameManager::SetHeroHappiness(int percentage) {
  if (kestrum::SceneObject* bar = HeroHappinessBarGraph.Get()) SetHeroBarWidth(percentage, *bar, VisibleHeroAttr::Happiness);
}

void GameManager::SetHeroHealth(int percentage) {
  if (kestrum::SceneObject* bar = HeroHealthBarGraph.Get()) SetHeroBarWidth(percentage, *bar, VisibleHeroAttr::Health);
}

void GameManager::SetHeroSmarts(int percentage) {
  if (kestrum::SceneObject* bar = HeroSmartsBarGraph.Get()) SetHeroBarWidth(percentage, *bar, VisibleHeroAttr::Smarts);
}

void GameManager::SetHeroLooks(int percentage) {
  if (kestrum::SceneObject* bar = HeroLooksBarGraph.Get()) SetHeroBarWidth(percentage, *bar, VisibleHeroAttr::Looks);
}

void GameManager::SetHeroBarWidth(int percentage, kestrum::SceneObject& bar, VisibleHeroAttr attr) {
  kestrum::Image* icon = nullptr;
  if (kestrum::SceneObject* iconObject = AlertIconFor(attr)) icon = iconObject->GetComponent<kestrum::Image>();
  // Hidden first, so that a bar which has risen above 12 loses its alert; the red branch below
  // turns it on again.
  if (icon) icon->SetAlpha(0);

  kestrum::Color color = m_ColorBarGreen;
  // Both bounds are inclusive: 12 is red with the alert, 13 to 30 are orange, and 31 upwards stays
  // green.
  if (percentage <= 12) {
    color = m_ColorBarRed;
    if (icon) icon->SetAlpha(1);
  } else if (percentage <= 30) {
    color = m_ColorBarOrange;
  }
  auto* image = bar.GetComponent<kestrum::Image>();
  if (image) image->SetColor(color);

  // A short bar has no room for its text. At 15 the inner label is active and at 14 the outer one,
  // so never both, and the text is written just to the active one.
  const bool inside = percentage >= 15;
  const std::string text = std::to_string(percentage) + "%";
  if (kestrum::SceneObject* inner = Extensions::Search(&bar, "InnerPercent")) {
    inner->SetActive(inside);
    if (auto* label = inner->GetComponent<kestrum::TextLabel>(); label && inside) label->SetText(text);
  }
  if (kestrum::SceneObject* outer = Extensions::Search(&bar, "OuterPercent")) {
    outer->SetActive(!inside);
    if (auto* label = outer->GetComponent<kestrum::TextLabel>(); label && !inside) label->SetText(text);
  }

  // The width is a share of the default: 40 gives 0.4 of m_defaultBarSizeDeltaX, while the height
  // stays fixed.
  bar.Rect().sizeDelta = {static_cast<float>(percentage) * 0.01f * m_defaultBarSizeDeltaX, m_defaultBarSizeDeltaY};
  // Has to follow the colouring above, which it replaces for a dead hero; width and texts still go
  // by the percentage.
  if (image && _hero_ && !_hero_->Alive) image->SetColor(m_ColorBarGrey);
}
