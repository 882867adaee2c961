// xoshiro256** seeded through splitmix64; Lemire's method for unbiased ranges.
#include "platform/random/RandomGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kestrum {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Needs 0 < k < 64, because shifting a 64-bit value by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The process-wide registry behind the test hook.
struct Registry {
  std::mutex lock;
  std::vector<RandomGenerator*> alive;
  std::optional<uint64_t> testSeed;
  RandomGenerator::Script script;
  uint64_t nextSerial = 1;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();  // never destroyed: generators may outlive statics
  return *registry;
}

// Lets an ordinary draw skip the registry mutex; it is changed under that mutex, together with the
// script.
std::atomic<bool> g_scriptActive {false};

}  // namespace

// Holds the generator's lock for its scope.
class RandomGenerator::Guard {
public:
  explicit Guard(std::atomic<bool>& lock) : m_lock(lock) {
    // The exchange takes the lock; waiters then only read until it looks free, which avoids
    // contending writes. Acquire here pairs with the release in the destructor, so the next holder
    // sees the finished state.
    while (m_lock.exchange(true, std::memory_order_acquire))
      while (m_lock.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  ~Guard() { m_lock.store(false, std::memory_order_release); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

private:
  std::atomic<bool>& m_lock;
};

RandomGenerator::RandomGenerator() {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  m_serial = r.nextSerial++;
  uint64_t seed = r.testSeed ? *r.testSeed
                             : static_cast<uint64_t>(
                                   std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // Multiplying by an odd constant keeps different serials different, so generators sharing a seed
  // or clock tick still start apart. SeedAll uses the same formula, giving a serial the same
  // stream whether its generator was made before or after the call.
  Seed(seed ^ (m_serial * 0xD1B54A32D192ED03ull));
  r.alive.push_back(this);
}

RandomGenerator::~RandomGenerator() {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  r.alive.erase(std::remove(r.alive.begin(), r.alive.end(), this), r.alive.end());
}

void RandomGenerator::Seed(uint64_t seed) {
  Guard guard(m_lock);
  uint64_t x = seed;
  // SplitMix maps different inputs to different outputs, so the four words differ and cannot all
  // be 0, a state NextRaw would never leave.
  for (auto& word : m_state) word = SplitMix(x);
}

uint64_t RandomGenerator::NextRaw() {
  const uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
  // Saved before m_state[1] changes; the updates below build on each other's new values, so their
  // order matters.
  const uint64_t t = m_state[1] << 17;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = Rotl(m_state[3], 45);
  return result;
}

// Needs a bound above 0, which GetRandomNumber ensures by returning early on an empty range.
uint64_t RandomGenerator::Below(uint64_t bound) {
  // Lemire: multiply-shift with rejection of the biased low band.
  unsigned __int128 m = static_cast<unsigned __int128>(NextRaw()) * bound;
  uint64_t low = static_cast<uint64_t>(m);
  if (low < bound) {
    // This is 2^64 mod bound, 6 for a bound of 10. It is below the bound, so the division can be
    // skipped when low is not.
    const uint64_t threshold = (0 - bound) % bound;
    while (low < threshold) {
      m = static_cast<unsigned __int128>(NextRaw()) * bound;
      low = static_cast<uint64_t>(m);
    }
  }
  return static_cast<uint64_t>(m >> 64);
}

int RandomGenerator::GetRandomNumber(int min, int max) {
  if (max <= min) return min;
  if (g_scriptActive.load(std::memory_order_relaxed)) {
    Script script;
    {
      Registry& r = TheRegistry();
      std::lock_guard guard(r.lock);
      // Copied so that the script runs without the mutex and may itself use the registry, for
      // instance by creating a generator.
      script = r.script;
    }
    if (script) return std::clamp(script(min, max), min, max - 1);
  }
  Guard guard(m_lock);
  // Widened first because the difference can overflow int: -2000000000 to 2000000000 spans
  // 4000000000.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

double RandomGenerator::NextDouble() {
  Guard guard(m_lock);
  // Keeps 53 bits, all exact in a double, so the largest result is 1 - 2^-53.
  return static_cast<double>(NextRaw() >> 11) * 0x1.0p-53;
}

void RandomGenerator::SeedAll(uint64_t seed) {
  std::vector<std::pair<RandomGenerator*, uint64_t>> targets;
  {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.testSeed = seed;
    for (RandomGenerator* g : r.alive) targets.emplace_back(g, g->m_serial);
  }
  for (auto& [generator, serial] : targets) generator->Seed(seed ^ (serial * 0xD1B54A32D192ED03ull));
}

void RandomGenerator::SetScript(Script script) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  r.script = std::move(script);
  g_scriptActive.store(static_cast<bool>(r.script));
}

void RandomGenerator::ResetTestHook() {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  // Generators already alive keep their current sequence; clock seeding applies to those
  // constructed from now on.
  r.testSeed.reset();
  r.script = nullptr;
  g_scriptActive.store(false);
}

}  // namespace kestrum
