// The row templates of the panel lists built from the model: the general row in plain and in button
// styling, and the priced row. A row shows its title in bold with the sub text under it, a
// price in green on the right, and its picture on the left, so a player reads it at a glance.
#pragma once

class GameManager;

class ListRowTemplates {
 public:
  ListRowTemplates() = delete;

  // Sets GameManager::ItemGeneral, ItemGeneralBlue and ItemWithMoneyTemplate.
  static void Build(GameManager& game);
};
