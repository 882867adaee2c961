// Small scenarios for tests of the scenario contract: they record what the dialog hands them into a
// journal the test reads, and may run a test's own outcome on a choice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PalimorScenario.h"

namespace kestrum::test {

// Lines such as "show A", "choice A 1", "choice A 0 [Bob] [Red]", "dismiss A".
using Journal = std::vector<std::string>;

class RecordingScenario : public PalimorScenario {
public:
  static constexpr const char* kClassName = "RecordingScenario";

  RecordingScenario(std::string tag, std::shared_ptr<Journal> journal) : m_tag(std::move(tag)), m_journal(std::move(journal)) {
    Title = m_tag;
  }

  std::string ClassName() const override { return kClassName; }

  using PalimorScenario::ChoiceSelectedAtIndex;
  void ChoiceSelectedAtIndex(int indexZI) override {
    Write("choice " + m_tag + " " + std::to_string(indexZI));
    if (on_choice) on_choice(*this, indexZI);
  }
  void ChoiceSelectedAtIndex(int indexZI, const std::vector<std::string>& inputs,
                             const std::vector<std::string>& dropdowns) override {
    std::string line = "choice " + m_tag + " " + std::to_string(indexZI);
    for (const auto& text : inputs) line += " [" + text + "]";
    line += " |";
    for (const auto& text : dropdowns) line += " [" + text + "]";
    Write(line);
    if (on_choice) on_choice(*this, indexZI);
  }
  void DismissSelected() override { Write("dismiss " + m_tag); }
  void ShowFromDerived() override {
    Write("show " + m_tag);
    RefreshScenario();
    PalimorScenario::Show();
  }

  // Runs after the choice is journaled; may insert results or change the model.
  std::function<void(RecordingScenario&, int)> on_choice;

private:
  void Write(const std::string& line) {
    if (m_journal) m_journal->push_back(line);
  }

  std::string m_tag;
  std::shared_ptr<Journal> m_journal;
};

// A scenario with `choices` buttons named "Choice 1", "Choice 2", ...
inline std::shared_ptr<RecordingScenario> MakeChoices(const std::string& tag, int choices,
                                                      std::shared_ptr<Journal> journal) {
  auto scenario = std::make_shared<RecordingScenario>(tag, std::move(journal));
  for (int i = 1; i <= choices; ++i) scenario->ChoiceArray.emplace_back("Choice " + std::to_string(i), false, false);
  return scenario;
}

}  // namespace kestrum::test
