// The review question in place of a rewarded video, its two follow-up questions, the store page,
// the feedback mail and its escaping, and the community list of the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneGeometry.h"
#include "platform/scene/SceneObject.h"
#include "shell/AdManager.h"
#include "shell/CommunityList.h"
#include "tests/support/TestGame.h"

namespace kestrum::test {
namespace {

// Runs reward-video requests through a complete game on fake services and reads the result from
// the alerts shown, the URLs opened and the keys saved. The first fixture sets the links and
// readies the placement; a test then sets the number of completed lives, requests a video and
// answers one alert after another, since each answer decides the next alert or URL. The escaping
// has a table of its own that needs no game. The second fixture clicks through the real menu, and
// its tests set the links before the menu opens, because they decide which entries are there.
constexpr const char* kStorePage = "https://store.example/kestrum";
constexpr const char* kRecipient = "feedback@kestrum.example";
constexpr const char* kMakersPage = "https://kestrum.example/";

class ReviewPromptTest : public ::testing::Test {
protected:
  // The placement is named and ready before each test, so a request that shows no ad can be read
  // as the question having taken the video's place.
  ReviewPromptTest() {
    game.Game().Links = AppLinks{kStorePage, kRecipient, kMakersPage};
    Ads().RewardedPlacement = "rewarded";
    game.Fakes().ads.SetPlacementReady("rewarded", true);
  }

  AdManager& Ads() { return *game.Game().AdManager.Get(); }
  FakeAlertService& Alerts() { return game.Fakes().alerts; }
  // Asks for a rewarded video; returns whether one was shown (and closes it).
  bool RewardedVideoPlays() {
    // The fake's number of shows before and after the request tells whether a video opened; an
    // alert does not add to it.
    const size_t before = game.Fakes().ads.Shows().size();
    Ads().ShowRewardedAd();
    if (game.Fakes().ads.Shows().size() == before) return false;
    game.Fakes().ads.FinishOpenAd(AdOutcome::Completed);
    // Readied again after each video, so that several requests in a row, as after "Not Now", can
    // each play one.
    game.Fakes().ads.SetPlacementReady("rewarded", true);
    return true;
  }
  // The question after six completed lives, answered with its negative button.
  void AnswerJustOk() {
    // A failed ASSERT leaves only this helper, not the test that called it, which is also why the
    // helper returns void.
    game.Game().SetLivesCompleted(6);
    ASSERT_FALSE(RewardedVideoPlays());
    ASSERT_TRUE(Alerts().HasOpenAlert());
    ASSERT_EQ(Alerts().OpenAlert().negativeButton, "It's just ok");
    Alerts().AnswerNegative();
    // The negative answer opens the feedback alert straight away, and callers go on from that open
    // alert.
    ASSERT_TRUE(Alerts().HasOpenAlert());
  }

  TestGame game;
};

TEST_F(ReviewPromptTest, FiveCompletedLivesPlayTheVideo) {
  // Five is the last count that plays the video and six the first that asks. The key stays absent,
  // so the question is still to come.
  game.Game().SetLivesCompleted(5);
  EXPECT_TRUE(RewardedVideoPlays());
  EXPECT_FALSE(Alerts().HasOpenAlert());
  EXPECT_FALSE(game.Fakes().preferences.HasKey(AdManager::kReviewAskedKey));
}

TEST_F(ReviewPromptTest, SixCompletedLivesAskTheQuestionOnceInsteadOfTheVideo) {
  game.Game().SetLivesCompleted(6);
  EXPECT_FALSE(RewardedVideoPlays());
  ASSERT_TRUE(Alerts().HasOpenAlert());
  const AlertRequest& alert = Alerts().OpenAlert();
  EXPECT_EQ(alert.title, "Quick Question");
  EXPECT_EQ(alert.message, "Hey, thanks for enjoying Kestrum!\r\n\r\nHow would you describe our app?");
  EXPECT_EQ(alert.positiveButton, "I love it!");
  EXPECT_EQ(alert.negativeButton, "It's just ok");
  // The chain-end interstitial measures its wait from this date, so the question must leave it
  // empty.
  EXPECT_FALSE(game.Game().DateAtLastAdShown.has_value()) << "the question is no ad";
  // Stored and saved at once, so no later run asks again.
  EXPECT_TRUE(game.Fakes().preferences.SavedString(AdManager::kReviewAskedKey).has_value());
  // The first alert is still open here: the saved key, not an answer, is what stops a second
  // question. The count of one alert below confirms it.
  EXPECT_TRUE(RewardedVideoPlays()) << "the next request plays a video, before the question is answered";
  EXPECT_EQ(Alerts().Shown().size(), 1u);
}

TEST_F(ReviewPromptTest, JustOkThenNotNowSendsNothingAndNeverAsksAgain) {
  AnswerJustOk();
  const AlertRequest& feedback = Alerts().OpenAlert();
  EXPECT_EQ(feedback.title, "Thank you");
  EXPECT_EQ(feedback.message,
            "Thanks for your feedback. Would you mind telling us what we can do to improve the app for you?");
  EXPECT_EQ(feedback.positiveButton, "Send Email");
  EXPECT_EQ(feedback.negativeButton, "Not Now");
  Alerts().AnswerNegative();
  EXPECT_FALSE(Alerts().HasOpenAlert());
  EXPECT_TRUE(game.Fakes().urls.OpenedUrls().empty());
  // The count of lives is still six, so only the saved key keeps these requests from asking again.
  // The two alerts counted below are the question and its follow-up.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(RewardedVideoPlays());
  EXPECT_EQ(Alerts().Shown().size(), 2u);
}

TEST_F(ReviewPromptTest, SendEmailOpensTheMailAddressWithEveryBlankAsPercentTwenty) {
  game.Fakes().system.SetAppVersion("1.4.2");
  // This name holds both blanks and a plus sign, the two characters that the last checks look for
  // in the finished address.
  game.Fakes().system.SetOperatingSystem("Linux 6.1.0-18+deb12 x86_64");
  game.Fakes().system.SetRegion("NZ");
  AnswerJustOk();
  Alerts().AnswerPositive();
  ASSERT_EQ(game.Fakes().urls.OpenedUrls().size(), 1u);
  const std::string& url = game.Fakes().urls.OpenedUrls()[0];
  // The subject joins version, system and region. "6.1.0-18+deb12 x86_64" becomes
  // "6.1.0-18%2Bdeb12%20x86_64": dot, hyphen and underscore stay, while the plus, the blank and
  // the brackets are escaped. The body is present but empty.
  EXPECT_EQ(url, std::string("mailto:") + kRecipient +
                     "?subject=Feedback%20for%20Kestrum%20v1.4.2%20%28Linux%206.1.0-18%2Bdeb12%20x86_64%29%20%28NZ%29"
                     "&body=");
  EXPECT_EQ(url.find(' '), std::string::npos);
  // Mail programs commonly show a plus in a mailto address as a plus, so a blank written that way
  // would spoil the subject.
  EXPECT_EQ(url.find('+'), std::string::npos);
}

TEST_F(ReviewPromptTest, ILoveItLeadsToTheStorePage) {
  // Nine lives with no earlier question ask as well, so six is a lower limit and not an exact
  // match.
  game.Game().SetLivesCompleted(9);
  EXPECT_FALSE(RewardedVideoPlays());
  Alerts().AnswerPositive();
  ASSERT_TRUE(Alerts().HasOpenAlert());
  const AlertRequest& rating = Alerts().OpenAlert();
  EXPECT_EQ(rating.title, "Wow, Thanks!");
  EXPECT_EQ(rating.message,
            "Would you mind taking a moment to leave your rating on the store?\r\n\r\nRating takes less than a minute "
            "and your feedback helps keep the updates coming.");
  EXPECT_EQ(rating.positiveButton, "Sure!");
  EXPECT_EQ(rating.negativeButton, "I don't like Kestrum");
  Alerts().AnswerPositive();
  // Comparing the whole list also proves that the first positive answer opened no page; only the
  // second one did.
  EXPECT_EQ(game.Fakes().urls.OpenedUrls(), std::vector<std::string>{kStorePage});
}

TEST_F(ReviewPromptTest, IDontLikeItOpensNothing) {
  game.Game().SetLivesCompleted(6);
  EXPECT_FALSE(RewardedVideoPlays());
  Alerts().AnswerPositive();
  // Turning the rating down ends the path. No third alert follows, unlike "It's just ok", which
  // leads to the feedback question.
  Alerts().AnswerNegative();
  EXPECT_FALSE(Alerts().HasOpenAlert());
  EXPECT_TRUE(game.Fakes().urls.OpenedUrls().empty());
}

TEST(MyEscapeURLTest, EscapesLikeAQueryValueWithBlanksAsPercentTwenty) {
  // Letters, digits and "-", ".", "_", "~" stay; any other byte here becomes a percent sign and
  // two upper-case hex digits. Escaping works on bytes, so the two UTF-8 bytes of one accented
  // letter give "%C3%BC". A real plus gives "%2B" and so stays distinct from a blank.
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"a b  c", "a%20b%20%20c"},
      {"1+1=2", "1%2B1%3D2"},
      {"Kestrum-v1.0_x~", "Kestrum-v1.0_x~"},
      {"&?#/:@%", "%26%3F%23%2F%3A%40%25"},
      {"Z\xC3\xBCrich", "Z%C3%BCrich"},
      {"tab\tline\n", "tab%09line%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameManager::MyEscapeURL(c.text), c.escaped) << c.text;
}

// --- the community list -----------------------------------------------------------------------------

class CommunityListTest : public ::testing::Test {
protected:
  void OpenCommunity() {
    game.Harness().Click("MenuButton");
    // Time must pass after each click so that the panel has arrived before the next step uses it.
    game.AdvanceSeconds(1);
    game.Harness().Click("CommunityButton");
    game.AdvanceSeconds(0.5);
  }
  // Looks at the whole hierarchy, so a row on a closed page counts as hidden; the page has to be
  // open before asking.
  bool RowShown(const char* name) { return game.Harness().Find(name).ActiveInHierarchy(); }

  TestGame game;
};

TEST_F(CommunityListTest, EachEntryOpensItsLink) {
  game.Game().Links = AppLinks{kStorePage, kRecipient, kMakersPage};
  OpenCommunity();
  game.Harness().Click(CommunityList::kRateGameRowName);
  game.Harness().Click(CommunityList::kMakersPageRowName);
  game.Harness().Click(CommunityList::kSendFeedbackRowName);
  const std::vector<std::string>& opened = game.Fakes().urls.OpenedUrls();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], kStorePage);
  EXPECT_EQ(opened[1], kMakersPage);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // What follows the "v" depends on the fake system and is left open.
  EXPECT_EQ(opened[2].rfind(std::string("mailto:") + kRecipient + "?subject=Feedback%20for%20Kestrum%20v", 0), 0u)
      << opened[2];
}

TEST_F(CommunityListTest, AnEntryWhoseLinkIsEmptyIsHidden) {
  const struct {
    AppLinks links;
    std::vector<bool> shown;  // rate, feedback, makers
  } cases[] = {{{kStorePage, "", ""}, {true, false, false}},
               {{"", kRecipient, ""}, {false, true, false}},
               {{"", "", kMakersPage}, {false, false, true}},
               {{kStorePage, "", kMakersPage}, {true, false, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links.StorePage + "|" + c.links.FeedbackRecipient + "|" + c.links.MakersPage);
    game.Game().Links = c.links;
    OpenCommunity();
    const std::vector<bool> shown{RowShown(CommunityList::kRateGameRowName),
                                  RowShown(CommunityList::kSendFeedbackRowName),
                                  RowShown(CommunityList::kMakersPageRowName)};
    EXPECT_EQ(shown, c.shown);
    // The first step back leaves the community page and the second the menu, so the next case
    // opens both anew with its own links.
    game.Game().MenuBackButtonClick();
    game.AdvanceSeconds(0.5);
    game.Game().MenuBackButtonClick();
    game.AdvanceSeconds(1);
  }
  EXPECT_TRUE(game.Fakes().urls.OpenedUrls().empty());
}

// The build leaves every link empty: the menu then has no Community entry (it would open an empty
// page), and the entries after it close up. Any one link brings it back.
TEST_F(CommunityListTest, WithoutAnyLinkTheMenuHasNoCommunityEntry) {
  auto openMenu = [&] {
    game.Harness().Click("MenuButton");
    game.AdvanceSeconds(1);
  };
  auto closeMenu = [&] {
    game.Game().MenuBackButtonClick();
    game.AdvanceSeconds(1);
  };
  // The joined text is empty only if all three links are, which is the premise of the first half
  // of this test.
  ASSERT_EQ(game.Game().Links.StorePage + game.Game().Links.FeedbackRecipient + game.Game().Links.MakersPage, "")
      << "the build's own settings";
  openMenu();
  EXPECT_FALSE(RowShown(CommunityList::kMenuEntryName));
  EXPECT_TRUE(RowShown("SettingsButton"));
  // Kept to compare with later: this is the height of the slot that Community takes when it is
  // present.
  const float settingsWithout = CanvasRect(game.Harness().Find("SettingsButton")).y;
  closeMenu();

  // The feedback link alone is enough to bring the entry back, and the page behind it then offers
  // only that row.
  game.Game().Links = AppLinks{"", kRecipient, ""};
  openMenu();
  ASSERT_TRUE(RowShown(CommunityList::kMenuEntryName));
  EXPECT_FLOAT_EQ(CanvasRect(game.Harness().Find(CommunityList::kMenuEntryName)).y, settingsWithout)
      << "the Settings entry took its place";
  game.Harness().Click(CommunityList::kMenuEntryName);
  game.AdvanceSeconds(0.5);
  EXPECT_TRUE(RowShown(CommunityList::kSendFeedbackRowName));
  EXPECT_FALSE(RowShown(CommunityList::kRateGameRowName));
}

}  // namespace
}  // namespace kestrum::test
