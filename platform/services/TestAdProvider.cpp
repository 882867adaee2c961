// Test-mode ads: loads finish after a delay, shows are placeholders closed by the player.
#include "platform/services/TestAdProvider.h"

#include <map>

namespace kestrum {
namespace {

// One ad object of network 1. A new load bumps the generation, so a load that was overtaken by a
// newer one cannot mark the newer one loaded.
struct AdSlot {
  // Number of the newest load; a delayed callback compares its own copy with this.
  unsigned generation = 0;
  bool loaded = false;
  std::string label;
};

// Loads change only `ready` and `generation`; `rewarded` is set from the options at construction
// and decides the outcome of a show.
struct PlacementSlot {
  bool rewarded = false;
  bool ready = false;
  unsigned generation = 0;
};

// Optional parts each add a line, so an empty ad unit leaves no blank one in the placeholder.
std::string Label(const std::string& kind, const std::string& adUnit, const AdRequest& request) {
  std::string label = "Test " + kind + " ad";
  if (!adUnit.empty()) label += "\n" + adUnit;
  if (request.NonPersonalised()) label += "\nnon-personalised";
  return label;
}

}  // namespace

// Shared between the provider and its pending callbacks. The callbacks hold it weakly, so one that
// fires after the provider is gone finds nothing and does nothing.
struct TestAdProviderState {
  using Delay = TestAdProvider::Delay;
  using OverlayPresenter = TestAdProvider::OverlayPresenter;
  using Options = TestAdProvider::Options;

  Delay delay;
  OverlayPresenter presentOverlay;
  Options options;
  AdSlot banner;
  AdSlot interstitial;
  AdSlot rewarded;
  std::map<std::string, PlacementSlot> placements;
  // One flag for all kinds of ad: while any placeholder is up, every show is refused.
  bool overlayOpen = false;
};

namespace {

using State = TestAdProviderState;

// The member pointer picks the ad object, here and again in the delayed callback, so no reference
// into the state has to outlive this call. The ad counts as not loaded from now until the delay
// ends, even if an earlier load had finished.
void Load(const std::shared_ptr<State>& state, AdSlot State::*slot, std::string label,
          std::function<void(State&)> onLoaded = nullptr) {
  AdSlot& ad = (*state).*slot;
  ad.loaded = false;
  ad.label = std::move(label);
  const unsigned generation = ++ad.generation;
  state->delay(state->options.loadDelaySeconds,
               [weak = std::weak_ptr<State>(state), slot, generation, onLoaded = std::move(onLoaded)] {
                 const std::shared_ptr<State> alive = weak.lock();
                 // With two loads in quick succession, the callbacks carry 1 and 2 while the slot
                 // holds 2: the first returns here, the second marks the ad loaded.
                 if (!alive || ((*alive).*slot).generation != generation) return;
                 ((*alive).*slot).loaded = true;
                 if (onLoaded) onLoaded(*alive);
               });
}

// The same scheme as Load, but the slot is found by name, both now and when the delay ends.
void LoadPlacement(const std::shared_ptr<State>& state, const std::string& name) {
  PlacementSlot& placement = state->placements[name];
  placement.ready = false;
  const unsigned generation = ++placement.generation;
  state->delay(state->options.loadDelaySeconds, [weak = std::weak_ptr<State>(state), name, generation] {
    const std::shared_ptr<State> alive = weak.lock();
    if (!alive) return;
    PlacementSlot& slot = alive->placements[name];
    if (slot.generation == generation) slot.ready = true;
  });
}

// Puts the placeholder up; `afterClose` runs when the player closes it, before `finished`.
void Present(const std::shared_ptr<State>& state, std::string label, AdOutcome outcome,
             AdNetwork::ShowFinished finished, std::function<void(const std::shared_ptr<State>&)> afterClose) {
  // Set before the presenter runs, so one that closes the ad at once still leaves the flag false.
  state->overlayOpen = true;
  auto closed = std::make_shared<bool>(false);
  state->presentOverlay(std::move(label), [weak = std::weak_ptr<State>(state), closed, outcome,
                                           finished = std::move(finished), afterClose = std::move(afterClose)] {
    if (*closed) return;  // a presenter that reports twice still closes the ad once
    *closed = true;
    // Also keeps the state alive through the two callbacks below, should `finished` destroy the
    // provider.
    const std::shared_ptr<State> alive = weak.lock();
    if (!alive) return;
    // Cleared before the callbacks, so `finished` may show another loaded ad straight away.
    alive->overlayOpen = false;
    if (afterClose) afterClose(alive);
    if (finished) finished(outcome);
  });
}

}  // namespace

// The delay and options must be stored before the loop, because LoadPlacement uses both.
// Placements start loading here without being asked, while the other ads wait for their load
// calls. A name listed twice shares one slot: the last `rewarded` value holds and the later load
// replaces the earlier.
TestAdProvider::TestAdProvider(Delay delay, OverlayPresenter presentOverlay, Options options)
    : m_state(std::make_shared<TestAdProviderState>()) {
  m_state->delay = std::move(delay);
  m_state->presentOverlay = std::move(presentOverlay);
  m_state->options = std::move(options);
  for (const Placement& placement : m_state->options.placements) {
    m_state->placements[placement.name].rewarded = placement.rewarded;
    LoadPlacement(m_state, placement.name);
  }
}

TestAdProvider::~TestAdProvider() = default;

// A banner has no show call: it goes to the showBanner option, when there is one, as soon as its
// load finishes. A request overtaken by a newer one shows nothing.
void TestAdProvider::RequestBanner(const std::string& adUnit, const AdRequest& request) {
  Load(m_state, &State::banner, Label("banner", adUnit, request), [](State& state) {
    if (state.options.showBanner) state.options.showBanner(state.banner.label);
  });
}

void TestAdProvider::LoadInterstitial(const std::string& adUnit, const AdRequest& request) {
  Load(m_state, &State::interstitial, Label("interstitial", adUnit, request));
}

bool TestAdProvider::IsInterstitialLoaded() const { return m_state->interstitial.loaded; }

// False means nothing was shown and `finished` will not run. A load is good for one show, so the
// next needs another LoadInterstitial.
bool TestAdProvider::ShowInterstitial(ShowFinished finished) {
  if (m_state->overlayOpen || !m_state->interstitial.loaded) return false;
  m_state->interstitial.loaded = false;
  Present(m_state, m_state->interstitial.label, AdOutcome::Closed, std::move(finished), nullptr);
  return true;
}

void TestAdProvider::LoadRewardedVideo(const std::string& adUnit, const AdRequest& request) {
  Load(m_state, &State::rewarded, Label("rewarded video", adUnit, request));
}

bool TestAdProvider::IsRewardedVideoLoaded() const { return m_state->rewarded.loaded; }

// Works like ShowInterstitial, except that closing the placeholder always reports Completed: there
// is no path for a video abandoned early.
bool TestAdProvider::ShowRewardedVideo(ShowFinished finished) {
  if (m_state->overlayOpen || !m_state->rewarded.loaded) return false;
  m_state->rewarded.loaded = false;
  Present(m_state, m_state->rewarded.label, AdOutcome::Completed, std::move(finished), nullptr);
  return true;
}

bool TestAdProvider::IsPlacementReady(const std::string& placement) const {
  const auto it = m_state->placements.find(placement);
  return it != m_state->placements.end() && it->second.ready;
}

// Uses find, so asking for an unknown name returns false without creating a slot. Unlike the other
// ads, a placement reloads itself once closed, and is ready again after the load delay.
bool TestAdProvider::ShowPlacement(const std::string& placement, ShowFinished finished) {
  const auto it = m_state->placements.find(placement);
  if (m_state->overlayOpen || it == m_state->placements.end() || !it->second.ready) return false;
  it->second.ready = false;
  const bool rewarded = it->second.rewarded;
  Present(m_state, Label(rewarded ? "rewarded video" : "video", placement, AdRequest{}),
          rewarded ? AdOutcome::Completed : AdOutcome::Closed, std::move(finished),
          [placement](const std::shared_ptr<State>& state) { LoadPlacement(state, placement); });
  return true;
}

}  // namespace kestrum
