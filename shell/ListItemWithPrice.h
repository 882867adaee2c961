// A row of the panel lists with a price on the right: a job offer of the city, a car of a dealer's
// stock or a house of a broker's. A tap opens the application or the purchase dialog for the very
// object the row was built with, even after the market has replaced it.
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
class PalimorSimHouse;
class PalimorSimJob;

class ListItemWithPrice final : public kestrum::ClonableComponent<ListItemWithPrice> {
 public:
  enum class ItemType : int { Job = 0, CarForSale = 1, HouseForSale = 2 };

  kestrum::Handle<kestrum::TextLabel> Text;
  kestrum::Handle<kestrum::TextLabel> SubText;
  kestrum::Handle<kestrum::TextLabel> SecondaryText;  // the price
  kestrum::Handle<kestrum::Image> Icon;
  std::shared_ptr<PalimorSimJob> Job;
  std::shared_ptr<PalimorSimCar> Car;
  std::shared_ptr<PalimorSimHouse> House;
  ItemType type = ItemType::Job;

  // Each: trimmed title, "(" + trimmed sub text + ")", trimmed price, the picture.
  void SetupListItem(const std::string& text, const std::string& subText, const std::string& secText,
                     int emojiIndex, std::shared_ptr<PalimorSimJob> job);
  void SetupListItem(const std::string& text, const std::string& subText, const std::string& secText,
                     int emojiIndex, std::shared_ptr<PalimorSimCar> car);
  void SetupListItem(const std::string& text, const std::string& subText, const std::string& secText,
                     int emojiIndex, std::shared_ptr<PalimorSimHouse> house);

  // Bound to the row's button.
  void OnClick();

  void OnCloned(const kestrum::CloneMap& map) override;

 private:
  void SetTexts(const std::string& text, const std::string& subText, const std::string& secText,
                int emojiIndex);
};
