// The bundle of fakes handed to the game in tests.
#include "platform/testing/FakeServices.h"

namespace kestrum {

PlatformServices FakeServices::Bundle() {
  return PlatformServices{preferences, dataFolder, sound, alerts, urls, http, ads, system, resources};
}

}  // namespace kestrum
