// Runs a piece of the game in a child process and reports how it ended: the text it returned, or
// the signal that killed it, or that it was still running at the deadline (and was killed), with the
// child's peak resident memory either way.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <thread>

namespace kestrum::test {

struct ContainedRun {
  std::string outcome;  // what the child returned; "killed by signal N" or "still running" else
  long peakMegabytes = 0;
};

inline ContainedRun RunContained(const std::function<std::string()>& attempt, std::chrono::seconds deadline) {
  std::fflush(nullptr);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {"no pipe", 0};
  const pid_t child = ::fork();
  if (child < 0) return {"no fork", 0};
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string outcome;
    try {
      outcome = attempt();
    } catch (const std::exception& e) {
      outcome = std::string("threw: ") + e.what();
    }
    for (size_t done = 0; done < outcome.size();) {
      const ssize_t n = ::write(pipeEnds[1], outcome.data() + done, outcome.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);  // no destructors of the parent's objects, no gtest teardown
  }
  ::close(pipeEnds[1]);
  ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  std::string received;
  const auto until = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  rusage usage{};
  bool ended = false;
  while (!ended) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<size_t>(n));
    ended = ::wait4(child, &status, WNOHANG, &usage) == child;
    if (!ended && std::chrono::steady_clock::now() >= until) {
      ::kill(child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      ::close(pipeEnds[0]);
      return {"still running", usage.ru_maxrss / 1024};
    }
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  const long peak = usage.ru_maxrss / 1024;
  if (WIFSIGNALED(status)) return {"killed by signal " + std::to_string(WTERMSIG(status)), peak};
  return {received, peak};
}

}  // namespace kestrum::test
