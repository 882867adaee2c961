// The disease record and its description ("a broken arm", "the flu", "cancer of the lung").
#include "model/PalimorSimDisease.h"

#include "data/PalimorDataDiseaseType.h"
#include "engine/PalimorReference.h"

PalimorSimDisease::PalimorSimDisease() = default;

PalimorSimDisease::PalimorSimDisease(bool /*initFromSaved*/) {}

std::string PalimorSimDisease::Description() const {
  if (!DiseaseType) return "";
  std::string text = DiseaseType->Name;
  if (DiseaseType->UsesIndefiniteArticle)
    text = PalimorReference::AddIndefiniteArticleToString(text);
  else if (DiseaseType->UsesDefiniteArticle)
    text = "the " + text;
  if (DiseaseType->ImpactsBodyPart) text += " of the " + BodyPart.value_or("");
  return text;
}
