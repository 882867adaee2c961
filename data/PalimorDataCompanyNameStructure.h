// How the companies of one type are named: templates with tokens, the words for "<prefix>" and
// "<suffix>", and complete names.
#pragma once

#include <string>
#include <vector>

class PalimorDataCompanyNameStructure {
 public:
  int CompanyType = 0;  // COMPANY_TYPE
  std::vector<std::string> FormatArray;
  std::vector<std::string> PrefixArray;
  std::vector<std::string> SuffixArray;
  std::vector<std::string> PredefinedArray;
};
