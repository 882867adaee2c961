// The life record's constructor and generator. Creation, the year step, the generators, the
// presentation log and the obituary live in files of their own beside this one.
#include "engine/PalimorLife.h"

#include "engine/PalimorLifeInterface.h"
#include "engine/PalimorLifeLog.h"
#include "model/PalimorSimHero.h"
#include "model/PersonTypes.h"
#include "platform/random/RandomGenerator.h"

PalimorLife::PalimorLife() {
  LifeLog = std::make_shared<PalimorLifeLog>();
  LifeInterface = std::make_shared<PalimorLifeInterface>();
  DeterministicCostAdjustmentPercent = static_cast<float>(GetRandomNumber(0, 21) + 90) / 100.0f;
}

PalimorLife::~PalimorLife() = default;

void PalimorLife::RecordOneNightStandLover(std::shared_ptr<PalimorSimLover> lover) {
  if (Hero && Hero->Pregnant == PREGNANT::_FROM_FLING) return;
  LastOneNightStandLover = std::move(lover);
}

kestrum::RandomGenerator& PalimorLife::Rng() {
  static kestrum::RandomGenerator generator;
  return generator;
}

int PalimorLife::GetRandomNumber(int min, int max) { return Rng().GetRandomNumber(min, max); }
