// The remote advertising configuration fetched from a server on 127.0.0.1 through the real HTTP
// client: a good answer is stored; junk, a body past the cap, a slow trickle, silence and a closed
// port leave the earlier values as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/scene/SceneObject.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/testing/FakePreferenceStore.h"
#include "platform/testing/SceneHarness.h"
#include "shell/SemaphoreInit.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ObservedHttpClient.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the slow handlers keep a connection busy: well past the configuration's timeout.
constexpr auto kSlowHandler = 3s;

using test::ObservedHttpClient;

class RemoteConfigLoopbackTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Both values differ from the 25 and 0 that FetchInto stores beforehand, so a stored answer
    // can be told from an untouched store.
    m_server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"misc1": "15", "gdpr": "1"})", "application/json");
    });
    // The content type claims JSON while the body is none, so the body itself has to be checked.
    m_server.Get("/junk", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("\x89PNG\r\n\x1a\n not a configuration {", "application/json");
    });
    // Apart from its 2 MiB of padding this is a good answer, so only its size can be the reason to
    // refuse it.
    m_server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"misc1": "15", "gdpr": "1", "pad": ")" + std::string(2 * 1024 * 1024, 'x') + "\"}",
                      "application/json");
    });
    // A chunked answer announces no length, so the client has to count while it reads.
    m_server.Get("/huge-unannounced", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
        if (offset == 0) return sink.write(R"({"misc1": "15", "pad": ")", 24);
        // The opening takes 24 bytes and each chunk 4096. After 1024 chunks the offset is
        // 4,194,328, just past 4 MiB, and the JSON is closed properly.
        if (offset > 4 * 1024 * 1024) {
          sink.write("\"}", 2);
          sink.done();
          return true;
        }
        const std::string chunk(4096, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // A byte every 50 ms means the connection is never idle for long, so only a limit on the whole
    // request ends it in time. Left alone, the body would become valid JSON after three seconds.
    m_server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/json", [this, until = Clock::now() + kSlowHandler](
                                                               size_t offset, httplib::DataSink& sink) {
        // The check for stopping lets the handler leave early, so that the end of a test need not
        // wait out the three seconds.
        if (m_loopback.Stopping() || Clock::now() >= until) {
          sink.write("}", 1);
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(50ms);
        return offset == 0 ? sink.write(R"({"misc1": "15", "gdpr": "1" )", 28) : sink.write(" ", 1);
      });
    });
    // Nothing is sent until the handler returns, not even the headers.
    m_server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      const auto until = Clock::now() + kSlowHandler;
      while (!m_loopback.Stopping() && Clock::now() < until) std::this_thread::sleep_for(10ms);
      res.set_content(R"({"misc1": "15", "gdpr": "1"})", "application/json");
    });
    ASSERT_TRUE(m_loopback.Start());
  }

  void TearDown() override { m_loopback.Stop(); }

  std::string Url(const std::string& path) const { return m_loopback.Url(path); }

  // Fetches the configuration from `url` into a store holding an earlier run's values, running
  // frames until the answer has been handled. False when none came within 10 s.
  bool FetchInto(FakePreferenceStore& store, const std::string& url) {
    // These values are what a failed fetch must leave behind, and this Save is the one that the
    // failure test counts.
    store.SetString("Misc1", "25");
    store.SetString("GDPR", "0");
    store.Save();
    SceneHarness harness;
    // The client works with the harness's main thread queue, so it is declared after the harness
    // and destroyed before it.
    CurlHttpClient curl(harness.GetRuntime().GetMainThreadQueue());
    ObservedHttpClient http(curl);
    auto& config = harness.Root().AddChild("Config").AddComponent<SemaphoreInit>();
    config.Address = url;
    // Far below the handlers' three seconds, so that the slow answers run into it.
    config.TimeoutSeconds = 0.5;
    config.Start(http, store);
    const auto deadline = Clock::now() + 10s;
    // Frames and short sleeps alternate: the frames let the main thread handle an answer, the
    // sleeps give the transfer real time to proceed.
    while (!http.answered && Clock::now() < deadline) {
      harness.AdvanceFrames(1);
      std::this_thread::sleep_for(5ms);
    }
    return http.answered;
  }

  test::LoopbackServer m_loopback;
  // Refers into m_loopback and must stay declared after it, since members are initialised in order
  // of declaration.
  httplib::Server& m_server = m_loopback.Routes();
};

TEST_F(RemoteConfigLoopbackTest, AGoodAnswerIsStoredOnTheMainThread) {
  FakePreferenceStore store;
  ASSERT_TRUE(FetchInto(store, Url("/config")));
  EXPECT_EQ(store.SavedString("Misc1"), "15");
  EXPECT_EQ(store.SavedString("GDPR"), "1");
}

TEST_F(RemoteConfigLoopbackTest, JunkAHugeBodyATrickleSilenceOrNoServerChangeNoStoredValue) {
  const struct {
    const char* what;
    std::string url;
  } cases[] = {
      {"junk", Url("/junk")},
      {"a huge body", Url("/huge")},
      {"a huge body without a length", Url("/huge-unannounced")},
      {"a slow trickle", Url("/trickle")},
      {"no answer", Url("/silent")},
      {"a missing page", Url("/nothing-here")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakePreferenceStore store;
    const auto started = Clock::now();
    // True means only that the request came to an end; a refused or timed-out answer counts as
    // well.
    ASSERT_TRUE(FetchInto(store, c.url));
    // Two seconds lie between the timeout of 0.5 s and the handlers' 3 s, so a client that waited
    // for the server to finish would fail here.
    EXPECT_LT(Clock::now() - started, 2s) << "the timeout ends a slow answer";
    EXPECT_EQ(store.GetString("Misc1"), "25");
    EXPECT_EQ(store.GetString("GDPR"), "0");
    EXPECT_EQ(store.SaveCount(), 1) << "only the earlier run's save";
  }
}

}  // namespace
}  // namespace kestrum
