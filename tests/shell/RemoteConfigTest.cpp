// The remote advertising configuration with the fake HTTP client: one bounded request when an
// address is set and none without, and what each kind of answer stores.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakePreferenceStore.h"
#include "platform/testing/SceneHarness.h"
#include "shell/SemaphoreInit.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

using Failure = HttpResponse::Failure;

// Sets the component up alone in a small scene, with the fake client and store passed to Start, so
// a test decides when and how the request is answered.
class RemoteConfigTest : public ::testing::Test {
protected:
  RemoteConfigTest() : config(harness.Root().AddChild("Config").AddComponent<SemaphoreInit>()) {
    config.Address = "https://config.example/ad/kestrum/1.0";
  }

  // Earlier run's values, saved.
  void StoreEarlierValues() {
    // The value 25 occurs in none of the answers, so finding it later means that nothing was
    // written over it.
    store.SetString("Misc1", "25");
    store.SetString("GDPR", "0");
    store.Save();
  }
  // An absent key gives nullopt and an empty stored text gives "", two results the tests have to
  // keep apart.
  std::optional<std::string> Stored(const char* key) {
    if (!store.HasKey(key)) return std::nullopt;
    return store.GetString(key, "(not a text)");
  }
  // Starts one request and answers it at once, so none is left pending and a loop can call this
  // again.
  void Answer(HttpResponse response) {
    config.Start(http, store);
    ASSERT_EQ(http.PendingCount(), 1u);
    http.CompleteNext(std::move(response));
  }

  // Must stay above config: members are initialised in the order of declaration, and config refers
  // to a component created in this scene.
  SceneHarness harness;
  SemaphoreInit& config;
  FakeHttpClient http;
  FakePreferenceStore store;
};

TEST(RemoteConfigStartUpTest, TheGameAsksForNoConfigurationWhenTheBuildSetsNoAddress) {
  if (*kestrum::build::kAdConfigUrl != '\0') GTEST_SKIP() << "this build sets a configuration address";
  TestGame game;
  EXPECT_TRUE(game.Fakes().http.Requests().empty());
}

TEST_F(RemoteConfigTest, OneBoundedRequestToTheAddress) {
  config.Start(http, store);
  ASSERT_EQ(http.Requests().size(), 1u);
  const HttpRequest& request = http.Requests()[0];
  EXPECT_EQ(request.url, "https://config.example/ad/kestrum/1.0");
  // The bounds are ranges, so the limits can be tuned without touching the test: up to 30 seconds
  // and 65536 bytes.
  EXPECT_GT(request.timeoutSeconds, 0);
  EXPECT_LE(request.timeoutSeconds, 30);
  EXPECT_GT(request.maxResponseBytes, 0u);
  EXPECT_LE(request.maxResponseBytes, 64u * 1024);

  config.Address.clear();
  config.Start(http, store);
  // The count includes the first request, so 1 means that none was added.
  EXPECT_EQ(http.Requests().size(), 1u) << "no address, no request";
}

// Numbers and booleans are stored as their text, so 15 becomes "15". A missing or null member is
// stored as an empty text, while a list or an object leaves the earlier value.
TEST_F(RemoteConfigTest, AJsonObjectStoresItsTwoMembersAsTextsAndSavesThem) {
  const struct {
    const char* body;
    std::optional<std::string> misc1;  // nullopt: the earlier value stays
    std::optional<std::string> gdpr;
  } cases[] = {
      {R"({"misc1": "15", "gdpr": "1"})", "15", "1"},
      {R"({"misc1": "15"})", "15", ""},  // a missing "gdpr" is stored empty: personalised ads
      {R"({})", "", ""},
      {R"({"misc1": 15, "gdpr": 1, "other": [1, 2]})", "15", "1"},
      {R"({"misc1": -3.5, "gdpr": true})", "-3.5", "true"},
      {R"({"misc1": null, "gdpr": "0"})", "", "0"},
      {R"({"misc1": [15], "gdpr": {"on": 1}})", std::nullopt, std::nullopt},
      {R"({"misc1": "a\u00e9\"b"})", "a\xC3\xA9\"b", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Written anew for each case, because the store is shared by the whole loop and would still
    // hold the previous answer.
    StoreEarlierValues();
    Answer(FakeHttpClient::Answer(200, c.body));
    // nullopt turns into the earlier value, but an empty text stays empty: {} expects "", and [15]
    // expects "25".
    EXPECT_EQ(Stored("Misc1"), c.misc1.value_or("25"));
    EXPECT_EQ(Stored("GDPR"), c.gdpr.value_or("0"));
    // Reading the saved copy as well shows that the new values were saved and not merely set.
    EXPECT_EQ(store.SavedString("Misc1"), Stored("Misc1"));
    EXPECT_EQ(store.SavedString("GDPR"), Stored("GDPR"));
  }
}

// Some bodies would be good answers but for one thing: the error page has a valid object with
// status 500, and the 70000 characters of padding exceed the size limit.
TEST_F(RemoteConfigTest, AnythingButAJsonObjectOrAFailedTransferStoresNothing) {
  const struct {
    const char* what;
    HttpResponse response;
  } cases[] = {
      {"junk", FakeHttpClient::Answer(200, "<html>maintenance</html>")},
      {"a list", FakeHttpClient::Answer(200, R"([{"misc1": "1"}])")},
      {"a text", FakeHttpClient::Answer(200, R"("misc1")")},
      {"a number", FakeHttpClient::Answer(200, "15")},
      {"empty", FakeHttpClient::Answer(200, "")},
      {"cut short", FakeHttpClient::Answer(200, R"({"misc1": "1)")},
      {"bad UTF-8", FakeHttpClient::Answer(200, "{\"misc1\": \"\xFF\"}")},
      {"an error page", FakeHttpClient::Answer(500, R"({"misc1": "1", "gdpr": "1"})")},
      {"too large", FakeHttpClient::Answer(200, R"({"misc1": "1", "pad": ")" + std::string(70000, 'x') + "\"}")},
      {"timeout", FakeHttpClient::Failed(Failure::Timeout)},
      {"no connection", FakeHttpClient::Failed(Failure::CannotConnect)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreEarlierValues();
    // Taken after the earlier values were saved, since that save is counted too.
    const int saves = store.SaveCount();
    Answer(c.response);
    EXPECT_EQ(Stored("Misc1"), "25");
    EXPECT_EQ(Stored("GDPR"), "0");
    EXPECT_EQ(store.SaveCount(), saves);
  }
}

TEST_F(RemoteConfigTest, AnAnswerArrivingAfterTheComponentIsGoneIsDropped) {
  config.Start(http, store);
  config.Owner().Destroy();
  // A frame passes so that the destruction is carried out before the answer comes. The config
  // reference must not be used from here on.
  harness.AdvanceFrames(1);
  http.CompleteNext(FakeHttpClient::Answer(200, R"({"misc1": "15", "gdpr": "0"})"));
  // No earlier values were stored in this test, so the mere presence of a key would show that the
  // late answer was used.
  EXPECT_FALSE(store.HasKey("Misc1"));
  EXPECT_FALSE(store.HasKey("GDPR"));
}

}  // namespace
}  // namespace kestrum::test
