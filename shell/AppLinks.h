// Where the game reaches its community outside itself: the store page (to rate the game), the
// recipient of feedback mail and the makers' web page. Settings of the build; an empty one is
// left out of the game.
#pragma once

#include <string>

#include "kestrum/ShellSettings.h"

struct AppLinks {
  std::string StorePage = kestrum::build::kStorePageUrl;
  std::string FeedbackRecipient = kestrum::build::kFeedbackEmail;
  std::string MakersPage = kestrum::build::kMakersPageUrl;
};
