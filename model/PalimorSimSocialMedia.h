// The hero's social-media account: followers, posts and drunk pictures, and their yearly growth.
#pragma once

namespace kestrum {
class RandomGenerator;
}

class PalimorSimSocialMedia {
 public:
  int YearsOnSocialMedia = 0;  // year steps since joining
  int Posts = 0;
  int Followers = 0;
  int DrunkPictures = 0;

  // Both make an account with every counter at 0.
  PalimorSimSocialMedia();
  explicit PalimorSimSocialMedia(bool initFromSaved);

  // The account's year: starting followers by the hero's age in the first one, growth after (none in
  // prison), and more for a job with fans.
  void IncrementYearsOnSocialMedia();
  void VisitedClub();                      // followers for a job with fans, and maybe drunk pictures
  int GetLikesForProspectivePost() const;  // a new draw on every call
  void MakePost();                         // counts the post and adds a third of its likes as followers

  static kestrum::RandomGenerator& Rng();
  // A whole number n with min <= n < max from Rng(); min when max <= min.
  static int GetRandomNumber(int min, int max);
};
