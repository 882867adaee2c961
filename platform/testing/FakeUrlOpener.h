// A URL opener for tests: records every URL handed to it.
#pragma once

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace kestrum {

class FakeUrlOpener final : public UrlOpener {
public:
  bool OpenUrl(const std::string& url) override {
    m_opened.push_back(url);
    return m_succeeds;
  }

  // Every URL asked for, oldest first, including those reported as failed.
  const std::vector<std::string>& OpenedUrls() const { return m_opened; }
  // What OpenUrl answers from now on (true at first).
  void SetSucceeds(bool succeeds) { m_succeeds = succeeds; }

private:
  std::vector<std::string> m_opened;
  bool m_succeeds = true;
};

}  // namespace kestrum
