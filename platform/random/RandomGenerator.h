// A locked, clock-seeded pseudo-random generator. Classes that own a generator hold one of these
// as a function-local static; every draw takes the generator's own lock. Some dialogs draw hundreds
// of numbers at once, nearly always on one thread, so the lock is a spin lock that costs an atomic
// exchange when free (a waiter yields) rather than a pair of mutex calls.
//
// Tests reach every generator of the process through one hook (SeedAll / Script); production
// code never calls it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace kestrum {

class RandomGenerator {
public:
  RandomGenerator();
  ~RandomGenerator();
  RandomGenerator(const RandomGenerator&) = delete;
  RandomGenerator& operator=(const RandomGenerator&) = delete;

  // A whole number n with min <= n < max; min when max <= min.
  int GetRandomNumber(int min, int max);
  // A number in [0, 1).
  double NextDouble();
  // Restart this generator's sequence (tests, and the process-wide SeedAll).
  void Seed(uint64_t seed);

  // --- test hook -----------------------------------------------------------------------------
  // Reseeds every generator alive now and seeds every generator made later from `seed`, so a test
  // run is repeatable. Each generator gets its own stream derived from the seed and its serial.
  static void SeedAll(uint64_t seed);
  // Every draw of every generator is answered by `script(min, max)` until cleared with nullptr.
  // The answer is clamped into the draw's range.
  using Script = std::function<int(int min, int max)>;
  static void SetScript(Script script);
  // Back to clock seeding and no script.
  static void ResetTestHook();

private:
  class Guard;
  uint64_t NextRaw();  // caller holds m_lock
  uint64_t Below(uint64_t bound);  // caller holds m_lock

  std::atomic<bool> m_lock {false};  // taken while true
  uint64_t m_state[4] {};
  uint64_t m_serial = 0;
};

}  // namespace kestrum
