// The fakes other tests lean on: where a mistake in them would hide a fault in the game.
#include <gtest/gtest.h>

#include "platform/testing/FakeServices.h"

namespace kestrum {
namespace {

// Checks three fakes whose events happen only when a test asks for them: alerts wait for an
// answer, writes fail once told to, and HTTP requests stay pending until completed. Answering with
// no alert open or completing with no request pending throws std::logic_error, so a test that
// miscounts its steps stops there.
TEST(FakeAlertServiceTest, AnAnswerThatOpensTheNextAlertLeavesThatOneOpen) {
  FakeAlertService alerts;
  std::vector<std::string> answered;
  alerts.ShowAlert({"Quick Question", "How would you describe our app?", "I love it!", "It's just ok",
                    [&] {
                      answered.push_back("love");
                      alerts.ShowAlert({"Wow, Thanks!", "Rate us?", "Sure!", "No",
                                        [&] { answered.push_back("sure"); }, [&] { answered.push_back("no"); }});
                    },
                    [&] { answered.push_back("ok"); }});

  // The callback opens the second alert while this call is still running, so the first must be
  // cleared before the callback runs; clearing afterwards would close the new one.
  alerts.AnswerPositive();
  ASSERT_TRUE(alerts.HasOpenAlert());
  EXPECT_EQ(alerts.OpenAlert().title, "Wow, Thanks!");
  alerts.AnswerNegative();
  EXPECT_FALSE(alerts.HasOpenAlert());
  EXPECT_EQ(answered, (std::vector<std::string>{"love", "no"}));
  // Shown keeps answered alerts as well, so both are still listed.
  EXPECT_EQ(alerts.Shown().size(), 2u);
  EXPECT_THROW(alerts.AnswerPositive(), std::logic_error);
}

TEST(FakeDataFolderTest, AFailingWriteKeepsTheOldFile) {
  FakeDataFolder folder;
  folder.WriteFileAtomically("gamedatainfo", "old life");
  folder.SetFailWrites(true);
  EXPECT_THROW(folder.WriteFileAtomically("gamedatainfo", "new life"), std::runtime_error);
  EXPECT_EQ(folder.ReadFile("gamedatainfo"), "old life");
  // Only the first write counts; the one that threw leaves the counter alone.
  EXPECT_EQ(folder.WriteCount(), 1);
  EXPECT_THROW(folder.WriteFileAtomically("../escape", "x"), std::runtime_error);
}

TEST(FakeHttpClientTest, ABodyOverTheCapArrivesAsTooLarge) {
  FakeHttpClient http;
  std::vector<HttpResponse> responses;
  auto record = [&responses](const HttpResponse& response) { responses.push_back(response); };
  // Both requests carry a cap of 4 bytes and differ only in their answers: five bytes are one too
  // many, four just fit.
  http.Get(HttpRequest{"https://example.invalid/ad", 5.0, 4}, record);
  http.Get(HttpRequest{"https://example.invalid/ad", 5.0, 4}, record);
  EXPECT_TRUE(responses.empty()) << "nothing completes until the test says so";
  http.CompleteNext(FakeHttpClient::Answer(200, "12345"));
  http.CompleteNext(FakeHttpClient::Answer(200, "1234"));
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0].failure, HttpResponse::Failure::TooLarge);
  EXPECT_TRUE(responses[1].IsSuccess());
  EXPECT_EQ(http.PendingCount(), 0u);
  EXPECT_THROW(http.CompleteNext(FakeHttpClient::Answer(200, "")), std::logic_error);
}

}  // namespace
}  // namespace kestrum
