// The one bundle of services handed to the game: real ones in the app, fakes in tests.
#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/AlertService.h"
#include "platform/services/DataFolder.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/ResourceLoader.h"
#include "platform/services/SoundPlayer.h"
#include "platform/services/SystemInfo.h"
#include "platform/services/UrlOpener.h"

namespace kestrum {

// References only: whoever builds the bundle owns the services and keeps them alive for as long
// as the game runs.
struct PlatformServices {
  PreferenceStore& preferences;
  DataFolder& dataFolder;
  SoundPlayer& sound;
  AlertService& alerts;
  UrlOpener& urls;
  HttpClient& http;
  AdNetwork& ads;
  SystemInfo& system;
  ResourceLoader& resources;
};

}  // namespace kestrum
