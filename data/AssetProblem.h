// One thing a data asset got wrong: a missing cell, a number that does not parse, an asset that is
// missing or does not decipher. The reader carries on and the data check asserts there are none.
#pragma once

#include <string>

struct AssetProblem {
  std::string Asset;
  int Line = 0;     // 1-based line of the plain text; 0 for the asset as a whole
  int Column = -1;  // 0-based cell; -1 for the line or the asset as a whole
  std::string Problem;

  std::string Describe() const {
    std::string text = Asset;
    if (Line > 0) text += " line " + std::to_string(Line);
    if (Column >= 0) text += " column " + std::to_string(Column);
    return text + ": " + Problem;
  }
};
