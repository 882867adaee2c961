// Joining social media, posting on it and deleting the account.
#include "scenarios/leisure/PalimorScenarioSocialMedia.h"

#include <memory>

#include "engine/PalimorLife.h"
#include "engine/PalimorReference.h"
#include "engine/ScenarioKit.h"
#include "model/PalimorSimHero.h"
#include "model/PalimorSimSocialMedia.h"

namespace {

// Shows one dialog in two forms, depending on whether the life has an account, and carries out the
// button the player picks. RefreshScenario rebuilds table and buttons from the life;
// ChoiceSelectedAtIndex matches words in the choice's key and hands over to Join, Post or Delete.
// These change the life or the hero and return a Result, which becomes the follow-up dialog and
// the log line. The account pointer in the life is the shared state: null means no account, so
// Join sets it and Delete clears it.
std::string Count(int count) {
  return PalimorReference::NumberGroupingStringForAmount(count);
}

// The title and body fill the follow-up dialog, speaking to the player as "you"; the line tells
// the same event as "I" for the log.
struct Result {
  std::string title;
  std::string body;
  std::string line;
};

Result Join(PalimorLife& life, PalimorSimHero& hero) {
  Result result{ScenarioKit::DrawQuip({"Everyone's doing it", "Social butterfly", "Better learn photoshop",
                                      "Now to find a nice<br>profile pic"}),
                "You signed up for a social media account.", "I joined social media."};
  hero.ImpactHappiness(2);
  // The first year step of the account sets its starting followers.
  life.SocialMedia = std::make_shared<PalimorSimSocialMedia>();
  return result;
}

Result Post(PalimorLife& life, PalimorSimHero& hero, PalimorSimSocialMedia& account) {
  // Taken once, so that the dialog and the log quote the same number of likes.
  const int likes = account.GetLikesForProspectivePost();
  const std::vector<std::string> values = {Count(likes), ScenarioKit::CountWord(likes, "like", "likes")};
  Result result{"They love it",
                ScenarioKit::Fill("You posted on social media.\n\nYour post got {0} {1}.", values),
                ScenarioKit::Fill("I posted on social media. My post got {0} {1}.", values)};
  // A first post at 30 stores the age and gives 3 happiness and 3 karma; a second one at 30 finds
  // the same age and gives neither.
  if (hero.Age != life.AgeAtLastSocialMediaPost) {
    life.AgeAtLastSocialMediaPost = hero.Age;
    hero.ImpactHappiness(3);
    hero.ImpactKarma(3);
  }
  account.MakePost();
  // This total belongs to the life and not to the account, so Delete leaves it as it is.
  life.NumSocialMediaPosts += 1;
  return result;
}

Result Delete(PalimorLife& life) {
  // The copied pointer keeps the account alive until the return, so the reference below stays
  // valid after the life lets go of it.
  const std::shared_ptr<PalimorSimSocialMedia> kept = life.SocialMedia;
  const PalimorSimSocialMedia& account = *kept;
  const std::vector<std::string> values = {
      std::to_string(account.YearsOnSocialMedia),
      ScenarioKit::CountWord(account.YearsOnSocialMedia, "year", "years"),
      std::to_string(account.Posts),
      ScenarioKit::CountWord(account.Posts, "post", "posts"),
      Count(account.Followers),
      ScenarioKit::CountWord(account.Followers, "follower", "followers")};
  Result result{
      "Social Media",
      ScenarioKit::Fill(
          "You deleted your social media account after {0} {1}.\n\nYou made {2} {3} and had {4} {5}.",
          values),
      ScenarioKit::Fill("I deleted my social media account after {0} {1}. I made {2} {3} and had {4} {5}.",
                        values)};
  // The age of the last post stays in the life, so a new account opened at the same age brings no
  // second gain from posting.
  life.SocialMedia = nullptr;
  return result;
}

}  // namespace

PalimorScenarioSocialMedia::PalimorScenarioSocialMedia() {
  ExteriorTitle = "Social";
}

void PalimorScenarioSocialMedia::RefreshScenario() {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  const std::shared_ptr<PalimorSimHero> hero = life ? life->Hero : nullptr;
  HasDismissButton = true;
  // The same dialog can be refreshed again, and without clearing, the buttons would pile up.
  TableDictionary.Clear();
  ChoiceArray.clear();
  if (life && life->SocialMedia) {
    const PalimorSimSocialMedia& account = *life->SocialMedia;
    Title = hero ? ScenarioKit::FullName(*hero) : std::string();
    Body.clear();
    TableDictionary.Set("Years on Social Media", std::to_string(account.YearsOnSocialMedia));
    TableDictionary.Set("Posts", std::to_string(account.Posts));
    TableDictionary.Set("Followers", Count(account.Followers));
    TableDictionary.Set("Drunk Pictures", std::to_string(account.DrunkPictures));
    ChoiceArray.emplace_back("Post a status update", false, true);
    ChoiceArray.emplace_back("Delete my account",
                             "Are you sure you want to delete your social media account?", false);
  } else {
    Title = "Social Media";
    // A hero of 25 reads that friends "are all joining"; from 26 on, or without a hero, they "are
    // all on" it.
    Body = hero && hero->Age < 26 ? "Your friends are all joining social media.\n\nWill you join too?"
                                  : "Your friends are all on social media.\n\nWill you join too?";
    ChoiceArray.emplace_back("Join social media", false, true);
  }
  PalimorScenario::RefreshScenario();
}

void PalimorScenarioSocialMedia::ShowFromDerived() {
  Show();
}

void PalimorScenarioSocialMedia::Show() {
  RefreshScenario();
  PalimorScenario::Show();
}

void PalimorScenarioSocialMedia::ChoiceSelectedAtIndex(int indexZI) {
  const std::shared_ptr<PalimorLife> life = ScenarioKit::CurrentLife();
  if (!life || !life->Hero) return;
  PalimorSimHero& hero = *life->Hero;
  const std::string key = ScenarioKit::ChoiceKey(*this, indexZI);
  Result result;
  // Ignoring case, "join", "post" and "delete" each occur in just one button label. The last two
  // also need an account, because Post and Delete dereference it.
  if (key.find("join") != std::string::npos)
    result = Join(*life, hero);
  else if (key.find("post") != std::string::npos && life->SocialMedia)
    result = Post(*life, hero, *life->SocialMedia);
  else if (key.find("delete") != std::string::npos && life->SocialMedia)
    result = Delete(*life);
  else
    return;
  // A choice that matched nothing has already returned, so an empty Result is not shown or logged.
  ScenarioKit::InsertResult(*this, result.title, result.body);
  ScenarioKit::RefreshAndLog(result.line);
}
