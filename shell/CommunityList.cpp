// The community list's rows and their visibility.
#include "shell/CommunityList.h"

#include <array>
#include <string>

#include "platform/scene/SceneObject.h"
#include "shell/GameManager.h"
#include "shell/SceneParts.h"

// The row callbacks hold the game by reference, so it must outlive the rows. All three rows are
// built whatever the links hold; the closing call then hides those without one.
void CommunityList::BuildRows(GameManager& game, kestrum::SceneObject& content) {
  SceneParts::ListRow(content, kRateGameRowName, "\xE2\xAD\x90", "Rate Kestrum", [&game] { game.OpenStorePage(); });
  SceneParts::ListRow(content, kSendFeedbackRowName, "\xE2\x9C\x89\xEF\xB8\x8F", "Send Feedback",
                      [&game] { game.SendEmail(); });
  SceneParts::ListRow(content, kMakersPageRowName, "\xF0\x9F\x8C\x8D", "Visit Our Website",
                      [&game] { game.OpenMakersPage(); });
  ShowRowsWithLinks(game.Links, content);
}

namespace {

struct RowLink {
  const char* row;
  // A reference into the AppLinks passed to RowLinks, so an entry must not outlive that object.
  const std::string& link;
};

// The one pairing of rows with links, used for both the rows and the menu entry, so the two cannot
// disagree.
std::array<RowLink, 3> RowLinks(const AppLinks& links) {
  return {{{CommunityList::kRateGameRowName, links.StorePage},
           {CommunityList::kSendFeedbackRowName, links.FeedbackRecipient},
           {CommunityList::kMakersPageRowName, links.MakersPage}}};
}

}  // namespace

void CommunityList::ShowRowsWithLinks(const AppLinks& links, kestrum::SceneObject& list) {
  for (const RowLink& entry : RowLinks(links))
    if (kestrum::SceneObject* row = list.FindByName(entry.row)) row->SetActive(!entry.link.empty());
}

void CommunityList::ShowMenuEntry(const AppLinks& links, kestrum::SceneObject& menu) {
  bool anyLink = false;
  // One set link is enough: with only FeedbackRecipient filled the entry shows, with all three
  // empty it hides.
  for (const RowLink& entry : RowLinks(links)) anyLink = anyLink || !entry.link.empty();
  if (kestrum::SceneObject* row = menu.FindByName(kMenuEntryName)) row->SetActive(anyLink);
}
