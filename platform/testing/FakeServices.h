// One fake of every platform service, and the bundle of them that the game takes.
#pragma once

#include "platform/services/PlatformServices.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAlertService.h"
#include "platform/testing/FakeDataFolder.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakePreferenceStore.h"
#include "platform/testing/FakeResourceLoader.h"
#include "platform/testing/FakeSoundPlayer.h"
#include "platform/testing/FakeSystemInfo.h"
#include "platform/testing/FakeUrlOpener.h"

namespace kestrum {

// The fakes are public so a test can script and inspect them. The bundle refers to them, so it
// must not outlive this object.
class FakeServices {
public:
  FakeServices() = default;
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  PlatformServices Bundle();

  FakePreferenceStore preferences;
  FakeDataFolder dataFolder;
  FakeSoundPlayer sound;
  FakeAlertService alerts;
  FakeUrlOpener urls;
  FakeHttpClient http;
  FakeAdNetwork ads;
  FakeSystemInfo system;
  FakeResourceLoader resources;
};

}  // namespace kestrum
