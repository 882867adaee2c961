// The community list's rows and their visibility.
#include "shell/CommunityList.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "shell/GameManager.h"
#include "shell/SceneParts.h"

void CommunityList::BuildRows(GameManager& game, kestrum::SceneObject& content) {
  SceneParts::ListRow(content, kRateGameRowName, "\xE2\xAD\x90", "Rate Kestrum", [&game] { game.OpenStorePage(); });
  SceneParts::ListRow(content, kSendFeedbackRowName, "\xE2\x9C\x89\xEF\xB8\x8F", "Send Feedback",
                      [&game] { game.SendEmail(); });
  SceneParts::ListRow(content, kMakersPageRowName, "\xF0\x9F\x8C\x8D", "Visit Our Website",
                      [&game] { game.OpenMakersPage(); });
  ShowRowsWithLinks(game.Links, content);
}

void CommunityList::ShowRowsWithLinks(const AppLinks& links, kestrum::SceneObject& list) {
  const struct {
    const char* row;
    const std::string& link;
  } rows[] = {{kRateGameRowName, links.StorePage},
              {kSendFeedbackRowName, links.FeedbackRecipient},
              {kMakersPageRowName, links.MakersPage}};
  for (const auto& entry : rows)
    if (kestrum::SceneObject* row = list.FindByName(entry.row)) row->SetActive(!entry.link.empty());
}
