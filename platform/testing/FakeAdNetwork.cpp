// Scripted ad readiness with recorded requests and shows.
#include "platform/testing/FakeAdNetwork.h"

#include <stdexcept>

namespace kestrum {

// Logs banner requests and loads without touching readiness, which the test sets, and sends the
// three kinds of show through Show. Show uses up the ready flag it is given and keeps the callback
// until FinishOpenAd passes it the outcome. One ad can be open at a time, whatever its kind.
void FakeAdNetwork::RequestBanner(const std::string& adUnit, const AdRequest& request) {
  m_requests.push_back({Kind::Banner, adUnit, request});
}

void FakeAdNetwork::LoadInterstitial(const std::string& adUnit, const AdRequest& request) {
  m_requests.push_back({Kind::Interstitial, adUnit, request});
}

bool FakeAdNetwork::ShowInterstitial(ShowFinished finished) {
  return Show(Kind::Interstitial, "", m_interstitialLoaded, std::move(finished));
}

void FakeAdNetwork::LoadRewardedVideo(const std::string& adUnit, const AdRequest& request) {
  m_requests.push_back({Kind::RewardedVideo, adUnit, request});
}

bool FakeAdNetwork::ShowRewardedVideo(ShowFinished finished) {
  return Show(Kind::RewardedVideo, "", m_rewardedLoaded, std::move(finished));
}

bool FakeAdNetwork::IsPlacementReady(const std::string& placement) const {
  const auto it = m_placements.find(placement);
  return it != m_placements.end() && it->second;
}

bool FakeAdNetwork::ShowPlacement(const std::string& placement, ShowFinished finished) {
  // Indexing adds an unknown placement as not ready, so Show has a flag to refer to and refuses
  // it.
  return Show(Kind::Placement, placement, m_placements[placement], std::move(finished));
}

bool FakeAdNetwork::Show(Kind kind, const std::string& name, bool& ready, ShowFinished finished) {
  // A refused show leaves the ready flag alone and drops the callback uncalled.
  if (m_open || !ready) return false;
  ready = false;
  m_open = true;
  m_finished = std::move(finished);
  m_shows.push_back({kind, name, {}});
  return true;
}

void FakeAdNetwork::FinishOpenAd(AdOutcome outcome) {
  if (!m_open) throw std::logic_error("no ad is open");
  m_open = false;
  // The state is cleared before the callback runs, so a callback that shows another ad does not
  // have its new callback wiped.
  const ShowFinished finished = std::move(m_finished);
  m_finished = nullptr;
  if (finished) finished(outcome);
}

}  // namespace kestrum
