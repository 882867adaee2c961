// Body parts, death sentences, plastic surgeries and witch remedies: their loaders and lookups, and
// the filling of a death sentence.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "data/AssetRow.h"
#include "data/CataloguePick.h"
#include "data/CsvLines.h"
#include "data/PalimorDataBodyPart.h"
#include "data/PalimorDataDeathType.h"
#include "data/PalimorDataDiseaseType.h"
#include "data/PalimorDataDrug.h"
#include "data/PalimorDataHub.h"
#include "data/PalimorDataPlasticSurgery.h"
#include "data/PalimorDataWitchRemedy.h"
#include "data/TemplateFiller.h"
#include "engine/PalimorReference.h"
#include "model/DeathTypes.h"
#include "platform/text/LetterCase.h"

using kestrum::CsvLines;

namespace {

// Fills four record sets from table rows and answers lookups and random picks on them. Each set is
// loaded by its accessor when it is found empty, and the lookups go through those accessors, so no
// caller has to load first. Gender is stored as 0 for "male", 1 for "female" and 2 for any other
// text; 2 is then treated as fitting everyone. The death sentence draws on several sets at once:
// it picks a sentence by weight, then fills in a drug or a body part by further draws.
int GenderForText(const std::string& text) {
  if (text == "female") return 1;
  if (text == "male") return 0;
  return 2;
}

// The match is exact, so any text but "Natural" and "Disease" lands in _FLUKE, an empty or
// differently cased cell included. No text maps to _KILLED, which is why
// GetDescriptiveDeathForDeathType answers that kind with a fixed sentence.
int DeathTypeForText(const std::string& text) {
  if (text == "Natural") return DEATH_TYPE::_NATURAL;
  if (text == "Disease") return DEATH_TYPE::_DISEASE;
  return DEATH_TYPE::_FLUKE;
}

bool Holds(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

}  // namespace

// Clearing first keeps a second load from doubling the records. It also empties the very vector
// that BodyParts() hands out by reference, so a loop over that reference must not trigger a
// reload.
void PalimorDataHub::LoadBodyPartSet() {
  _bodyPartSet.clear();
  ForEachRecordLine("ENC_body-parts", [](AssetRow& row) {
    auto part = std::make_shared<PalimorDataBodyPart>();
    part->Name = row.SafeString(0);
    part->DiseasePossible = row.SafeString(1) == "yes";  // "x" is no here
    part->AssaultPossible = row.SafeString(2) == "yes";
    part->Gender = GenderForText(row.SafeString(3));
    _bodyPartSet.push_back(std::move(part));
  });
}

void PalimorDataHub::LoadDeathSet() {
  _deathSet.clear();
  ForEachRecordLine("ENC_death-types", [](AssetRow& row) {
    // Without this skip a blank line would be added as a _FLUKE record, since its first cell
    // matches neither named kind.
    if (row.CellCount() == 1 && CsvLines::Trim(row.Cell(0)).empty()) return;  // blank lines are allowed
    auto death = std::make_shared<PalimorDataDeathType>();
    death->DeathType = DeathTypeForText(row.SafeString(0));
    death->CommonnessScore = row.Int(1);
    death->DescriptiveSentence = row.SafeString(2);
    _deathSet.push_back(std::move(death));
  });
}

void PalimorDataHub::LoadPlasticSurgerySet() {
  _plasticSurgerySet.clear();
  ForEachRecordLine("ENC_plastic-surgeries", [](AssetRow& row) {
    auto surgery = std::make_shared<PalimorDataPlasticSurgery>();
    surgery->Procedure = row.SafeString(0);
    surgery->DescriptionString = row.SafeString(1);
    // Flags in this table are marked "x", unlike the "yes" of the body parts; any other text
    // counts as no.
    surgery->UsesIndefiniteArticle = row.SafeString(2) == "x";
    surgery->AppendSurgery = row.SafeString(3) == "x";
    surgery->Gender = GenderForText(row.SafeString(4));
    surgery->MaxSurgeries = row.Int(5);
    surgery->Cost = static_cast<float>(row.Int(6));
    surgery->OptimalAge = row.Int(7);
    surgery->SuccessScore = row.Int(8);
    surgery->DangerScore = row.Int(9);
    surgery->AppearanceScore = row.Int(10);
    _plasticSurgerySet.push_back(std::move(surgery));
  });
}

void PalimorDataHub::LoadWitchRemedySet() {
  _witchRemedySet.clear();
  const auto& diseases = DiseaseTypes();  // loaded first, so that every remedy finds its disease
  ForEachRecordLine("ENC_witch-remedies", [&diseases](AssetRow& row) {
    auto remedy = std::make_shared<PalimorDataWitchRemedy>();
    remedy->Name = row.SafeString(0);
    remedy->EffectivenessScore = row.Int(1);
    remedy->RiskScore = row.Int(2);
    remedy->CostScore = row.Int(3);
    const std::string disease = row.SafeString(4);
    // A remedy with no disease in its row, or with a name that matches none, is still added; its
    // TreatsDisease is simply not assigned here.
    if (!disease.empty()) {
      for (const auto& type : diseases) {
        if (type->Name == disease) remedy->TreatsDisease = type;  // exact; the last of equal names
      }
    }
    _witchRemedySet.push_back(std::move(remedy));
  });
}

// An empty set doubles as the mark for "not loaded yet", so a table that yields no records is read
// again on each call. The reference points at the hub's own vector, not at a copy.
const std::vector<std::shared_ptr<PalimorDataBodyPart>>& PalimorDataHub::BodyParts() {
  if (_bodyPartSet.empty()) LoadBodyPartSet();
  return _bodyPartSet;
}
const std::vector<std::shared_ptr<PalimorDataDeathType>>& PalimorDataHub::Deaths() {
  if (_deathSet.empty()) LoadDeathSet();
  return _deathSet;
}
const std::vector<std::shared_ptr<PalimorDataPlasticSurgery>>& PalimorDataHub::PlasticSurgeries() {
  if (_plasticSurgerySet.empty()) LoadPlasticSurgerySet();
  return _plasticSurgerySet;
}
const std::vector<std::shared_ptr<PalimorDataWitchRemedy>>& PalimorDataHub::WitchRemedies() {
  if (_witchRemedySet.empty()) LoadWitchRemedySet();
  return _witchRemedySet;
}

const std::vector<std::shared_ptr<PalimorDataBodyPart>>& PalimorDataHub::GetAllBodyParts() {
  return BodyParts();
}
const std::vector<std::shared_ptr<PalimorDataDeathType>>& PalimorDataHub::GetAllDeathTypes() {
  return Deaths();
}
const std::vector<std::shared_ptr<PalimorDataPlasticSurgery>>& PalimorDataHub::GetAllPlasticSurgeries() {
  return PlasticSurgeries();
}
const std::vector<std::shared_ptr<PalimorDataWitchRemedy>>& PalimorDataHub::GetAllWitchRemedies() {
  return WitchRemedies();
}

// Returns "" when no sentence can be taken for the asked kind. Only the drug and body part
// placeholders are filled here; "<pronoun>" stays in the murder sentence for the caller to
// replace.
std::string PalimorDataHub::GetDescriptiveDeathForDeathType(int deathType) {
  const auto& deaths = Deaths();
  if (deathType == DEATH_TYPE::_KILLED) return "<pronoun> was murdered.";

  // A drug for "<drug>": weighted as the drug draw is, among the drugs the draw can give (the first
  // of a name) that can overdose.
  std::vector<std::pair<std::shared_ptr<PalimorDataDrug>, int>> overdoseDrugs;
  int64_t drugWeight = 0;
  const bool anyDrugSentence = std::any_of(deaths.begin(), deaths.end(), [](const auto& death) {
    return Holds(death->DescriptiveSentence, "<drug>");
  });
  // The drugs are walked only when some sentence needs one. Otherwise the list stays empty, which
  // no later step minds, as only "<drug>" sentences look at it.
  if (anyDrugSentence) {
    for (const auto& drug : GetAllDrugs()) {
      if (drug->CommonnessScore <= 0) continue;
      // The weight comes from the listed drug but the overdose test from the one found by name.
      // With a name listed twice at weights 4 and 6, the first record gets two entries and so
      // counts 10 in the draw, provided it can overdose.
      const auto drawn = GetDrugForName(drug->Name);
      if (drawn && drawn->OverdoseLikelinessScore > 0) {
        overdoseDrugs.emplace_back(drawn, drug->CommonnessScore);
        drugWeight += drug->CommonnessScore;
      }
    }
  }
  // Must keep the same condition as the body part pick further down, because that pick uses its
  // result without a null check.
  const bool anyPartForEveryone = std::any_of(BodyParts().begin(), BodyParts().end(), [](const auto& part) {
    return part->AssaultPossible && part->Gender == 2;
  });

  // The sentences are drawn by the summed weight of every record that carries them, whatever its
  // kind, and taken when a record of the asked kind carries them. Drawing again until one is taken
  // would never end without one; drawing among the takeable ones gives the same odds. A sentence
  // whose drug or body part cannot be filled is never taken.
  const bool clean = PalimorReference::KeepItClean();
  // Judges the text, not the record: a sentence passes if some record of the asked kind carries
  // it. The drug weight limit matters because that sum is later cast to int for the draw.
  auto takeable = [&](const std::string& sentence) {
    if (clean && Holds(sentence, "overdose")) return false;
    if (Holds(sentence, "<drug>") && (overdoseDrugs.empty() || drugWeight > INT32_MAX)) return false;
    if (Holds(sentence, "<body part>") && !anyPartForEveryone) return false;
    return std::any_of(deaths.begin(), deaths.end(), [&](const auto& death) {
      return death->DeathType == deathType && death->DescriptiveSentence == sentence;
    });
  };
  std::vector<std::pair<const std::string*, int>> entries;
  int64_t total = 0;
  // Records of other kinds add their weight too. If one sentence stands under Natural with weight
  // 2 and under Disease with weight 3, asking for either kind gives it two entries worth 5
  // together.
  for (const auto& death : deaths) {
    if (death->CommonnessScore <= 0 || !takeable(death->DescriptiveSentence)) continue;
    entries.emplace_back(&death->DescriptiveSentence, death->CommonnessScore);
    total += death->CommonnessScore;
  }
  // Leaving here on a zero total also protects entries.back() below, which needs at least one
  // entry.
  if (total <= 0 || total > INT32_MAX) return "";
  int64_t ticket = GetRandomNumber(0, static_cast<int>(total));
  const std::string* sentence = entries.back().first;
  // Each weight is taken off the ticket until it drops below zero. With weights 3 and 5, a ticket
  // of 2 becomes -1 and takes the first; a ticket of 3 becomes 0, then -5, and takes the second.
  // If it never drops below zero, the last entry stands.
  for (const auto& [text, weight] : entries) {
    ticket -= weight;
    if (ticket < 0) {
      sentence = text;
      break;
    }
  }

  TemplateFiller filler(*sentence, {"<drug>", "<body part>"});
  if (filler.Has("<drug>")) {
    int64_t drugTicket = GetRandomNumber(0, static_cast<int>(drugWeight));
    for (const auto& [drug, weight] : overdoseDrugs) {
      drugTicket -= weight;
      if (drugTicket < 0) {
        // Lowering comes after the article is added, so the article and the drug name both end up
        // in lower case.
        filler.Set("<drug>", kestrum::AsciiLower(PalimorReference::AddIndefiniteArticleToString(drug->Name)));
        break;
      }
    }
  }
  if (filler.Has("<body part>")) {
    // Of everyone's body, whoever died.
    const auto part = CataloguePick::UniformWhere(
        BodyParts(), [](const PalimorDataBodyPart& p) { return p.AssaultPossible && p.Gender == 2; });
    filler.Set("<body part>", kestrum::AsciiLower(part->Name));
  }
  return filler.Result();
}

// Parts without a name are left out of the pick, so "" can only mean that no part fits.
std::string PalimorDataHub::GetRandomDiseasedBodyPartForGender(int gender) {
  const auto part = CataloguePick::UniformWhere(BodyParts(), [gender](const PalimorDataBodyPart& p) {
    return p.DiseasePossible && (p.Gender == gender || p.Gender == 2) && !p.Name.empty();
  });
  return part ? part->Name : "";
}

std::string PalimorDataHub::GetRandomAssaultableBodyPartForGender(int gender) {
  const auto part = CataloguePick::UniformWhere(BodyParts(), [gender](const PalimorDataBodyPart& p) {
    return p.AssaultPossible && (p.Gender == gender || p.Gender == 2) && !p.Name.empty();
  });
  return part ? part->Name : "";
}

// There is no early exit, so of several parts whose names differ only in letter case the last one
// wins. Null means no match.
std::shared_ptr<PalimorDataBodyPart> PalimorDataHub::GetBodyPartForString(const std::string& bodyPartString) {
  std::shared_ptr<PalimorDataBodyPart> match;
  for (const auto& part : BodyParts()) {
    if (kestrum::EqualIgnoringAsciiCase(part->Name, bodyPartString)) match = part;
  }
  return match;
}

// Sorts a list of its own, so the set keeps its load order, on which the first-match and
// last-match lookups depend. The records themselves are shared with the set.
std::vector<std::shared_ptr<PalimorDataPlasticSurgery>> PalimorDataHub::GetPlasticSurgeryArrayForGender(
    int gender) {
  std::vector<std::shared_ptr<PalimorDataPlasticSurgery>> list;
  for (const auto& surgery : PlasticSurgeries()) {
    if (surgery->Gender == 2 || surgery->Gender == gender) list.push_back(surgery);
  }
  // Alphabetical as a reader sorts: letter case does not decide; equal names keep set order.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return kestrum::AsciiLower(a->Procedure) < kestrum::AsciiLower(b->Procedure); });
  return list;
}

// Ignores letter case and lets the last fitting record win, so a later row for the asked gender
// overrides an earlier one for everyone, and the other way round.
std::shared_ptr<PalimorDataPlasticSurgery> PalimorDataHub::GetPlasticSurgeryForProcedureStringAndGender(
    const std::string& procedure, int gender) {
  std::shared_ptr<PalimorDataPlasticSurgery> match;
  for (const auto& surgery : PlasticSurgeries()) {
    if (kestrum::EqualIgnoringAsciiCase(surgery->Procedure, procedure) && (surgery->Gender == 2 || surgery->Gender == gender)) {
      match = surgery;
    }
  }
  return match;
}

// Stricter than the lookup with a gender: letter case must match, gender is ignored and the first
// record wins. The two can therefore return different records for one procedure name.
std::shared_ptr<PalimorDataPlasticSurgery> PalimorDataHub::GetPlasticSurgeryForProcedureString(
    const std::string& procedure) {
  for (const auto& surgery : PlasticSurgeries()) {
    if (surgery->Procedure == procedure) return surgery;
  }
  return nullptr;
}

std::shared_ptr<PalimorDataWitchRemedy> PalimorDataHub::GetRandomWitchRemedy() {
  const auto remedy = CataloguePick::Uniform(WitchRemedies());
  if (!remedy) return nullptr;
  // Set anew on each pick; the added 1 turns a draw of 0 into 1, so the component does not come
  // out as zero.
  remedy->RandomCostComponent = GetRandomNumber(0, 100) + 1;
  return remedy;
}

// Exact match, first of equal names; null when there is none. Unlike the random pick, it leaves
// RandomCostComponent as it was.
std::shared_ptr<PalimorDataWitchRemedy> PalimorDataHub::GetWitchRemedyForName(const std::string& name) {
  for (const auto& remedy : WitchRemedies()) {
    if (remedy->Name == name) return remedy;
  }
  return nullptr;
}
