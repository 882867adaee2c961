// The libcurl client against a server on 127.0.0.1: deadlines, size caps, failures, shutdown,
// and completions that run only when the main-thread queue is drained.
#include "platform/services/CurlHttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/LoopbackServer.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The longest any handler keeps a connection busy; every test's own waits stay well below it or
// well above the client's timeouts.
constexpr auto kSlowHandler = 3s;

// Each test gets its own loopback server, whose routes each stand for one server behaviour, and
// its own queue. The client transfers on a worker thread and posts the completion to m_queue; the
// test thread waits for it and drains the queue, so callbacks can touch a test's locals without a
// lock. Handlers run on the server's threads and use the fixture's members, which therefore have
// to outlive the running server.
class HttpClientTest : public testing::Test {
protected:
  void SetUp() override {
    m_server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"misc1": "15", "gdpr": "1"})", "application/json");
    });
    // The path gives the body size, so /bytes/4096 answers with 4096 bytes and a Content-Length
    // header.
    m_server.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
    });
    // Same sizes as /bytes but sent chunked, without an announced length, so the client can notice
    // an oversized body only by counting what arrives.
    m_server.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const size_t total = std::stoul(req.matches[1]);
      // Called again with the offset reached so far: a total of 4097 goes out as four chunks of
      // 1000 and one of 97, and the call at offset 4097 ends the body. A total of 0 ends at once.
      res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
        if (offset >= total) {
          sink.done();
          return true;
        }
        const std::string chunk(std::min<size_t>(1000, total - offset), 'c');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    m_server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the wait, so a test can tell that the request has arrived while it is still
      // unanswered.
      ++m_silentRequests;
      const auto until = Clock::now() + kSlowHandler;
      while (!m_loopback.Stopping() && Clock::now() < until) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    m_server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      // The end time is fixed when the request arrives, not at each call, so the stream lasts
      // about 3 s in total.
      res.set_chunked_content_provider("text/plain", [this, until = Clock::now() + kSlowHandler](
                                                         size_t, httplib::DataSink& sink) {
        if (m_loopback.Stopping() || Clock::now() >= until) {
          sink.done();
          return true;
        }
        // Data keeps coming every 50 ms, so a timeout that only watched for an idle connection
        // would not fire.
        std::this_thread::sleep_for(50ms);
        return sink.write("tick ", 5);
      });
    });
    m_server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    m_server.Get("/to-config", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/config"); });
    m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });

    // Comes last, so the routes are in place before a request can arrive.
    ASSERT_TRUE(m_loopback.Start());
  }

  // Stopped here, while the members still exist: m_silentRequests is destroyed before m_loopback,
  // and a handler still running could touch it.
  void TearDown() override { m_loopback.Stop(); }

  std::string Url(const std::string& path) const { return m_loopback.Url(path); }

  // Runs one request to its end, draining the queue as the frame tick would.
  std::optional<HttpResponse> Fetch(CurlHttpClient& client, HttpRequest request) {
    // Stays empty if no completion was posted: the ASSERT in WaitForPosted returns from that
    // function only, so callers must check has_value() before reading the response.
    std::optional<HttpResponse> result;
    client.Get(std::move(request), [&result](const HttpResponse& response) { result = response; });
    WaitForPosted();
    m_queue.Drain();
    return result;
  }
  std::optional<HttpResponse> Fetch(const std::string& url, double timeoutSeconds = 5.0, size_t cap = 64 * 1024) {
    CurlHttpClient client(m_queue);
    return Fetch(client, HttpRequest{url, timeoutSeconds, cap});
  }

  // Bounded: a client that never answers fails the test instead of hanging it.
  void WaitForPosted() {
    // Twice the default request timeout of 5 s, so a request that runs into its own deadline still
    // has time to report it.
    const auto deadline = Clock::now() + 10s;
    while (m_queue.Empty() && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_FALSE(m_queue.Empty()) << "no completion was posted within 10 s";
  }

  test::LoopbackServer m_loopback;
  // Refers into m_loopback, which must be declared first.
  httplib::Server& m_server = m_loopback.Routes();
  // Atomic because server threads increment it while the test thread polls it.
  std::atomic<int> m_silentRequests{0};
  MainThreadQueue m_queue;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0 and bind lets the system pick a free one; getsockname then reads back
  // which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // Must hold the buffer's size on entry, since getsockname reads it before writing the actual
  // length.
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, AnswersArriveWithStatusAndBody) {
  const auto config = Fetch(Url("/config"));
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->failure, HttpResponse::Failure::None) << config->error;
  EXPECT_TRUE(config->IsSuccess());
  EXPECT_EQ(config->status, 200);
  EXPECT_EQ(config->body, R"({"misc1": "15", "gdpr": "1"})");

  const auto missing = Fetch(Url("/missing"));
  ASSERT_TRUE(missing.has_value());
  EXPECT_FALSE(missing->Failed()) << "a complete answer is no transfer failure";
  EXPECT_FALSE(missing->IsSuccess());
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->body, "no such page");
}

TEST_F(HttpClientTest, TheCompletionRunsOnlyWhenTheQueueIsDrained) {
  CurlHttpClient client(m_queue);
  int calls = 0;
  client.Get(HttpRequest{Url("/config"), 5.0, 1024}, [&calls](const HttpResponse&) { ++calls; });
  EXPECT_EQ(calls, 0);
  WaitForPosted();
  // Gives a callback wrongly run on the worker thread time to show up in the count.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(calls, 0) << "nothing runs on the worker thread";
  EXPECT_EQ(m_queue.Drain(), 1u);
  EXPECT_EQ(calls, 1);
  // A second drain finds nothing left, so the completion cannot run twice.
  m_queue.Drain();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, TheTimeoutCoversTheWholeTransfer) {
  // A server that never answers, and one that keeps sending a little at a time: both must end
  // at the deadline, long before the server would finish.
  for (const char* path : {"/silent", "/trickle"}) {
    SCOPED_TRACE(path);
    const auto start = Clock::now();
    const auto response = Fetch(Url(path), 0.3);
    const auto took = Clock::now() - start;
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->failure, HttpResponse::Failure::Timeout) << response->error;
    // Some ticks from /trickle arrive before the deadline; a timed-out response must drop them
    // instead of passing on part of a body.
    EXPECT_TRUE(response->body.empty());
    // The lower bound leaves 50 ms of slack below the 0.3 s timeout; the upper one stays under the
    // handlers' 3 s, so an answer that waited for the server to finish would fail.
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 2s);
  }
}

TEST_F(HttpClientTest, TheSizeCapHoldsWithAndWithoutAnAnnouncedLength) {
  constexpr size_t kCap = 4096;
  struct Case {
    size_t size;
    bool fits;
  };
  // The cap is inclusive: 4096 bytes fit and 4097 do not. The last case, 1048576 bytes, is far
  // beyond it.
  const Case cases[] = {{0, true}, {kCap - 1, true}, {kCap, true}, {kCap + 1, false}, {1 << 20, false}};
  for (const char* route : {"/bytes/", "/chunked/"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(route) + std::to_string(c.size));
      const auto response = Fetch(Url(route + std::to_string(c.size)), 5.0, kCap);
      ASSERT_TRUE(response.has_value());
      if (c.fits) {
        EXPECT_EQ(response->failure, HttpResponse::Failure::None) << response->error;
        EXPECT_EQ(response->body.size(), c.size);
      } else {
        EXPECT_EQ(response->failure, HttpResponse::Failure::TooLarge) << response->error;
        EXPECT_TRUE(response->body.empty());
      }
    }
  }
}

TEST_F(HttpClientTest, TransferFailuresAreReportedNotThrown) {
  struct Case {
    std::string what;
    std::string url;
    HttpResponse::Failure failure;
  };
  // The ftp case names the live server's port, so a closed port cannot be what makes it fail. The
  // redirect case starts as plain http, so the limit on protocols has to hold for redirect targets
  // as well as for the first URL.
  const Case cases[] = {
      {"refused connection", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config",
       HttpResponse::Failure::CannotConnect},
      {"file URL", "file:///etc/hostname", HttpResponse::Failure::Other},
      {"other protocol", "ftp://127.0.0.1:" + std::to_string(m_loopback.Port()) + "/", HttpResponse::Failure::Other},
      {"redirect to a file", Url("/to-file"), HttpResponse::Failure::Other},
      {"line break in the URL", Url("/config\r\nX-Injected: 1"), HttpResponse::Failure::Other},
      {"not a URL", "not a url at all", HttpResponse::Failure::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto response = Fetch(c.url);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->failure, c.failure) << response->error;
    EXPECT_FALSE(response->error.empty());
    EXPECT_TRUE(response->body.empty());
  }
}

TEST_F(HttpClientTest, RedirectsToHttpAreFollowed) {
  const auto response = Fetch(Url("/to-config"));
  ASSERT_TRUE(response.has_value());
  EXPECT_TRUE(response->IsSuccess()) << response->error;
  EXPECT_EQ(response->body, R"({"misc1": "15", "gdpr": "1"})");
}

TEST_F(HttpClientTest, DestroyingTheClientMidTransferDropsTheCompletion) {
  int calls = 0;
  const auto start = Clock::now();
  {
    // The inner block ends the client's life while calls, which its callback refers to, still
    // exists.
    CurlHttpClient client(m_queue);
    client.Get(HttpRequest{Url("/silent"), 10.0, 1024}, [&calls](const HttpResponse&) { ++calls; });
    // Waiting for the server to see the request makes sure a transfer is under way when the client
    // is destroyed. The request's own 10 s timeout is too long to end it first.
    const auto deadline = Clock::now() + 5s;
    while (m_silentRequests == 0 && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_EQ(m_silentRequests, 1) << "the request reached the server";
  }
  // Measured from before the request, so the wait above counts too; a destructor that sat out the
  // silent handler would push the total to 3 s or more.
  EXPECT_LT(Clock::now() - start, kSlowHandler) << "the destructor does not wait for the server";
  m_queue.Drain();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ACompletionPostedButNotYetDrainedIsDroppedWithTheClient) {
  int calls = 0;
  {
    CurlHttpClient client(m_queue);
    client.Get(HttpRequest{Url("/config"), 5.0, 1024}, [&calls](const HttpResponse&) { ++calls; });
    WaitForPosted();
  }
  // The posted entry is still in the queue and is counted by Drain, but it must not call back for
  // a client that is gone.
  EXPECT_EQ(m_queue.Drain(), 1u);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, SeveralRequestsInFlightEachCompleteOnce) {
  CurlHttpClient client(m_queue);
  std::vector<std::string> bodies;
  // Different sizes let each body be traced to its request.
  for (int size : {10, 20, 30}) {
    client.Get(HttpRequest{Url("/bytes/" + std::to_string(size)), 5.0, 1024},
               [&bodies](const HttpResponse& response) { bodies.push_back(response.body); });
  }
  const auto deadline = Clock::now() + 10s;
  // Completions may be posted at different times, so one wait and one drain could miss some; the
  // loop keeps draining until all three are in or 10 s have passed.
  while (bodies.size() < 3 && Clock::now() < deadline) {
    m_queue.Drain();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_EQ(bodies.size(), 3u);
  std::vector<size_t> sizes;
  for (const auto& body : bodies) sizes.push_back(body.size());
  // Requests in flight together may finish in any order, so the sizes are sorted before comparing.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<size_t>{10, 20, 30}));
}

}  // namespace
}  // namespace kestrum
