// The shared generator: range rules, the seeding hook and the script hook.
#include "platform/random/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

namespace kestrum {
namespace {

class RandomGeneratorTest : public testing::Test {
protected:
  void TearDown() override { RandomGenerator::ResetTestHook(); }
};

TEST_F(RandomGeneratorTest, DrawsStayInHalfOpenRangeAndCoverIt) {
  RandomGenerator rng;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = rng.GetRandomNumber(-3, 4);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 4);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST_F(RandomGeneratorTest, EmptyOrInvertedRangeGivesMin) {
  RandomGenerator rng;
  EXPECT_EQ(rng.GetRandomNumber(0, 1), 0);
  EXPECT_EQ(rng.GetRandomNumber(3, 3), 3);
  EXPECT_EQ(rng.GetRandomNumber(5, 2), 5);
  const int wide = rng.GetRandomNumber(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomGeneratorTest, SeedAllMakesEveryGeneratorRepeatable) {
  auto draws = [] {
    RandomGenerator::SeedAll(42);
    static RandomGenerator early;  // made before the second SeedAll: reseeded in place
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(early.GetRandomNumber(0, 1000));
    return out;
  };
  EXPECT_EQ(draws(), draws());
}

TEST_F(RandomGeneratorTest, ScriptAnswersEveryDrawClampedIntoRange) {
  RandomGenerator rng;
  std::vector<std::pair<int, int>> asked;
  RandomGenerator::SetScript([&](int min, int max) {
    asked.emplace_back(min, max);
    return 99;
  });
  EXPECT_EQ(rng.GetRandomNumber(0, 10), 9);
  EXPECT_EQ(rng.GetRandomNumber(4, 4), 4);  // an empty range is not a draw
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(0, 10));
  RandomGenerator::SetScript(nullptr);
  EXPECT_LT(rng.GetRandomNumber(0, 10), 10);
}

TEST_F(RandomGeneratorTest, DrawsFromSeveralThreadsAtOnceShareOneSequence) {
  // Draws that met inside the generator would repeat or skip steps of its sequence: the draws of
  // four threads together must be the first draws of the same sequence drawn on one thread.
  constexpr int kThreads = 4;
  constexpr int kEach = 20000;
  RandomGenerator shared;
  RandomGenerator alone;
  shared.Seed(7);
  alone.Seed(7);
  std::vector<std::vector<int>> drawn(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&shared, &out = drawn[static_cast<size_t>(t)]] {
      for (int i = 0; i < kEach; ++i) out.push_back(shared.GetRandomNumber(0, 1 << 30));
    });
  for (auto& thread : threads) thread.join();
  std::vector<int> together;
  for (const auto& out : drawn) together.insert(together.end(), out.begin(), out.end());
  std::vector<int> expected;
  for (int i = 0; i < kThreads * kEach; ++i) expected.push_back(alone.GetRandomNumber(0, 1 << 30));
  std::sort(together.begin(), together.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(together, expected);
}

}  // namespace
}  // namespace kestrum
