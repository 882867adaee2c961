/*
 * Turns SDL's per-user folder into a std::string, or a relative folder when SDL returns null.
 */
#include "platform/sdl/SdlPrefPath.h"

#include <SDL.h>

#include "platform/services/PlatformLog.h"

namespace kestrum {

std::string SdlPrefPath::For(const std::string& organisation, const std::string& app) {
  char* path = SDL_GetPrefPath(organisation.c_str(), app.c_str());
  if (!path) {
    PlatformLog::Info(std::string("no per-user data folder (") + SDL_GetError() + "), using ./kestrum-data");
    return "kestrum-data";
  }
  std::string folder(path);
  // SDL allocated this buffer, so it is released only after the copy above.
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace kestrum
