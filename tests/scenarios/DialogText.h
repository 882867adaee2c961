// Reading a drawn word out of a dialog or log text whose frame the test knows.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kestrum::test {

// The part of `text` between `start` and `end`, which it must begin and end with, and which must
// not be empty; "" with a test failure otherwise.
inline std::string TextBetween(const std::string& text, const std::string& start, const std::string& end) {
  const bool framed = text.size() > start.size() + end.size() && text.compare(0, start.size(), start) == 0 &&
                      text.compare(text.size() - end.size(), end.size(), end) == 0;
  EXPECT_TRUE(framed) << '"' << text << "\" is not \"" << start << "...\" + \"" << end << '"';
  return framed ? text.substr(start.size(), text.size() - start.size() - end.size()) : "";
}

}  // namespace kestrum::test
