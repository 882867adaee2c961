// libcurl's multi interface on one worker thread; the thread sleeps in curl_multi_poll and is woken
// for new requests and for shutdown, so destroying the client never waits for a slow server.
#include "platform/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kestrum {
namespace {

constexpr long kMaxRedirects = 5;
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;

// One request from Start to Finish. curl keeps raw pointers to this object and its error buffer,
// so it is held by unique_ptr: growing or erasing from a vector moves the pointer, never the
// object.
struct Transfer {
  HttpRequest request;
  HttpClient::Completion done;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

// Enforces the cap while receiving: a server that sends no length (or a false one) is cut off as
// soon as the body passes the cap.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The body never exceeds the cap, so this subtraction cannot wrap, whereas adding the sizes
  // could overflow. With a cap of 1000 and 900 bytes held, a chunk of 200 is more than the 100
  // left and is refused whole. A cap of 0 refuses any non-empty body.
  if (bytes > transfer->request.maxResponseBytes - transfer->body.size()) {
    transfer->tooLarge = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasControlCharacters(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // char may be signed; without the cast, the bytes of UTF-8 text would be negative and count as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

// curl reads a timeout of 0 as no limit, so zero, negative and tiny values become 1 ms. 2.5 gives
// 2500; infinity is cut to a day, 86,400,000 ms, which still fits a 32-bit long.
long TimeoutMilliseconds(double seconds) {
  if (!(seconds > 0.001)) return 1;  // also catches NaN: a transfer without a deadline is never wanted
  return static_cast<long>(std::min(seconds, kLongestTimeoutSeconds) * 1000.0);
}

HttpResponse Failure(HttpResponse::Failure failure, std::string error) {
  HttpResponse response;
  response.failure = failure;
  response.error = std::move(error);
  return response;
}

// Must run before the easy handle is cleaned up, as it still queries it. The status is read even
// for a failure, so a body cut off halfway can carry status 200 together with a failure; callers
// must not judge by the status alone.
HttpResponse ResponseOf(Transfer& transfer, CURLcode code) {
  HttpResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (code == CURLE_OK) {
    response.body = std::move(transfer.body);
    return response;
  }
  response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      response.failure = HttpResponse::Failure::Timeout;
      break;
    case CURLE_FILESIZE_EXCEEDED:
      response.failure = HttpResponse::Failure::TooLarge;
      break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      response.failure = HttpResponse::Failure::CannotConnect;
      break;
    default:
      response.failure = HttpResponse::Failure::Other;
      break;
  }
  // When Receive aborts, curl reports a write error, which the switch files under Other; the flag
  // turns it into TooLarge, so both ways of exceeding the cap look the same to the caller.
  if (transfer.tooLarge) response.failure = HttpResponse::Failure::TooLarge;
  if (response.failure == HttpResponse::Failure::TooLarge) {
    response.error = "response longer than " + std::to_string(transfer.request.maxResponseBytes) + " bytes";
  }
  return response;
}

}  // namespace

struct CurlHttpClient::Worker {
  explicit Worker(MainThreadQueue& queue) : queue(queue) {
    InitialiseCurlOnce();
    multi = curl_multi_init();
    if (multi == nullptr) throw std::runtime_error("cannot start the HTTP client");
    // Started last, because Run uses the multi handle at once. If the constructor throws before
    // this, there is no thread to join.
    thread = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard guard(lock);
      stopping = true;
    }
    // Cleared before the join, so anything the worker still posts while stopping is dropped too.
    // The multi handle is freed only after the join, when Run has detached its transfers.
    alive->store(false);  // completions already posted but not yet drained are dropped
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard guard(lock);
      incoming.push_back(std::move(transfer));
    }
    // curl_multi_wakeup may be called from another thread, and a wake-up sent while the worker is
    // not polling makes its next poll return at once, so a request added just before the sleep is
    // not delayed.
    curl_multi_wakeup(multi);
  }

  // --- worker thread only below ----------------------------------------------------------------

  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard guard(lock);
        // Checked before the new requests are taken: at shutdown those still in incoming are never
        // started, and their completions never run.
        if (stopping) break;
        fresh.swap(incoming);
      }
      // Outside the lock, so Add never waits for curl's set-up work.
      for (auto& transfer : fresh) Start(std::move(transfer));

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // Both values are passed by copy, since the message is no longer valid once Finish removes
        // the handle.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      // Sleeps until a socket is ready, curl's own next deadline, or a wake-up.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : active) {
      curl_multi_remove_handle(multi, transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
    active.clear();
  }

  void Start(std::unique_ptr<Transfer> transfer) {
    if (HasControlCharacters(transfer->request.url)) {
      Post(*transfer, Failure(HttpResponse::Failure::Other, "the URL holds control characters"));
      return;
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      Post(*transfer, Failure(HttpResponse::Failure::Other, "cannot create a transfer"));
      return;
    }
    transfer->easy = easy;
    const long timeout = TimeoutMilliseconds(transfer->request.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are chosen by the server, so they are held to the same protocols as the
    // first URL.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // Keeps curl from using signals for timeouts, which are unsafe in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // curl takes 0 as no limit here, so a zero cap is left to Receive alone.
    if (transfer->request.maxResponseBytes > 0) {
      // Refuses early when the server announces a longer body; Receive covers the rest.
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->request.maxResponseBytes));
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      Post(*transfer, Failure(HttpResponse::Failure::Other, "cannot start a transfer"));
      return;
    }
    active.push_back(std::move(transfer));
  }

  void Finish(CURL* easy, CURLcode code) {
    const auto it = std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->easy == easy; });
    if (it == active.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    active.erase(it);
    // Builds the response while the handle is alive; transfer stays in scope until the end, so the
    // buffers curl points to outlive the handle.
    HttpResponse response = ResponseOf(*transfer, code);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    Post(*transfer, std::move(response));
  }

  void Post(Transfer& transfer, HttpResponse response) {
    // Captures the shared flag rather than this, because the queue may run the task after the
    // Worker is gone. An empty completion is allowed and skipped.
    queue.Post([alive = alive, done = std::move(transfer.done), response = std::move(response)] {
      if (alive->load() && done) done(response);
    });
  }

  MainThreadQueue& queue;
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
  CURLM* multi = nullptr;
  std::mutex lock;
  std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by lock
  bool stopping = false;                            // guarded by lock
  std::vector<std::unique_ptr<Transfer>> active;    // worker thread only
  std::thread thread;
};

CurlHttpClient::CurlHttpClient(MainThreadQueue& queue) : m_worker(std::make_unique<Worker>(queue)) {}

// Defined here, where Worker is a complete type, as unique_ptr needs to delete it.
CurlHttpClient::~CurlHttpClient() = default;

// Returns without waiting for the network. Failures found at the start, such as a bad URL, also
// arrive through the queue, so done never runs inside this call.
void CurlHttpClient::Get(HttpRequest request, Completion done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  m_worker->Add(std::move(transfer));
}

}  // namespace kestrum
