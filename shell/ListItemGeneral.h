// A row of the panel lists that stands for one relative, car, house, dealer or broker, or for an
// action ("Find a Date", "Shop for Cars..."): a title, a sub text in parentheses and a picture. A tap
// opens the dialog of what the row holds. The row holds the model object itself, never a copy, and
// owns nothing; its list destroys it when the list is rebuilt.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace kestrum {
class Image;
class TextLabel;
}  // namespace kestrum

class PalimorSimCar;
class PalimorSimChild;
class PalimorSimHouse;
class PalimorSimLover;
class PalimorSimParent;

class ListItemGeneral final : public kestrum::ClonableComponent<ListItemGeneral> {
 public:
  enum class ItemType : int {
    Parent = 0,
    Lover = 1,
    Child = 2,
    FindLove = 3,
    Adopt = 4,
    Car = 5,
    ShopCar = 6,
    CarDealer = 7,
    ShopHouse = 8,
    House = 9,
    HouseBroker = 10,
  };
  // The fixed pictures of the action and company rows, indexes into GameManager::Emojis.
  static constexpr int kFindLoveEmoji = 89;
  static constexpr int kAdoptEmoji = 198;
  static constexpr int kCarShopEmoji = 272;
  static constexpr int kHouseShopEmoji = 128;
  static constexpr float kShopHouseTitleX = 263;
  // The title sits above the sub text, or in the row's middle while the sub text is empty.
  static constexpr float kTitleYAboveSubText = 18;

  kestrum::Handle<kestrum::TextLabel> Text;
  kestrum::Handle<kestrum::TextLabel> SubText;
  kestrum::Handle<kestrum::Image> Icon;
  std::shared_ptr<PalimorSimParent> Parent;
  std::shared_ptr<PalimorSimLover> Lover;
  std::shared_ptr<PalimorSimChild> Child;
  std::shared_ptr<PalimorSimCar> Car;
  int DealerListIndexToOpen = 0;  // 1-based
  std::string DealerName;         // untrimmed, for the header of the stock list
  std::shared_ptr<PalimorSimHouse> House;
  ItemType type = ItemType::Parent;

  // Relatives and owned cars: trimmed title, "(" + trimmed sub text + ")", the picture.
  void SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                     std::shared_ptr<PalimorSimParent> parent);
  void SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                     std::shared_ptr<PalimorSimLover> lover);
  void SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                     std::shared_ptr<PalimorSimChild> child);
  void SetupListItem(const std::string& text, const std::string& subText, int emojiIndex,
                     std::shared_ptr<PalimorSimCar> car);
  // "Find a Date"; the sub text is left as it is.
  void SetupListItem(const std::string& text);
  // "Adopt a Child"; the flag is not used.
  void SetupListItem(const std::string& text, bool adopt);
  // An owned house: no sub text.
  void SetupListItem(const std::string& text, int emojiIndex, std::shared_ptr<PalimorSimHouse> house);
  // The shop rows; the shopping flag is not used.
  void SetupListItem(const std::string& text, bool IsForCars, bool IsShopping);
  // A car dealer or a broker, number listIndexToOpen; shows the next arrow.
  void SetupListItem(const std::string& text, bool isCarDealer, bool IsShopping, int listIndexToOpen);

  // Bound to the row's button.
  void OnClick();

  void OnCloned(const kestrum::CloneMap& map) override;

 private:
  void SetTitle(const std::string& text);
  void SetSubTextInParentheses(const std::string& subText);
  void SetSubText(const std::string& shown);
  void SetIcon(int emojiIndex);
  void CentreTitleWithoutSubText();
};
