/*
 * Runs HTTP GET requests on one background thread that drives a libcurl multi handle. Submit
 * queues a request and wakes the thread, which turns queued requests into transfers, advances them
 * and puts their results on a list until TakeCompleted collects them. Transfers belong to the
 * worker thread alone, while the two lists and the stop flag are shared under the mutex. A request
 * the thread finds cancelled is dropped without a completion.
 */
#include "engine/net/CurlWorker.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// libcurl's global set-up is not safe to race with transfers on other threads; a function-local static runs
// it exactly once, before the first worker starts.
void EnsureCurlGlobal() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// While transfers run, the loop looks at cancellations at least this often.
constexpr int PollMilliseconds = 50;

}  // namespace

// One running request and the owner of its easy handle. libcurl keeps raw pointers to this object
// for the write callback and for CURLINFO_PRIVATE, so it lives on the heap and cannot be copied;
// its address must hold until the handle is cleaned up.
struct CurlWorker::Transfer {
    CURLM* multi;
    CURL* easy;
    std::shared_ptr<HttpRequestState> request;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;

    // Taking less than was offered makes the library end the transfer.
    static size_t Append(char* data, size_t size, size_t count, void* target) {
        auto* transfer = static_cast<Transfer*>(target);
        const size_t bytes = size * count;
        // The body never exceeds a set cap, so the subtraction cannot wrap. With a cap of 100 and
        // 90 bytes held, a block of 10 fits and one of 11 is refused; a cap of 0 means no limit.
        if (transfer->maxBodyBytes > 0 && bytes > transfer->maxBodyBytes - transfer->body.size()) {
            transfer->tooLarge = true;
            return 0;
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    Transfer(CURLM* multi, CURL* easy, std::shared_ptr<HttpRequestState> request)
        : multi(multi), easy(easy), request(std::move(request)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
};

std::unique_ptr<HttpTransport> HttpTransport::Create(HttpSettings settings) {
    return std::make_unique<CurlWorker>(settings);
}

CurlWorker::CurlWorker(HttpSettings settings) : settings(settings) {
    EnsureCurlGlobal();
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wakeIdle.notify_one();
    curl_multi_wakeup(multi);
    // Run destroys its remaining transfers as it returns, and they still need the multi handle, so
    // the join comes before the clean-up. Requests unfinished by then get no completion.
    thread.join();
    curl_multi_cleanup(multi);
}

void CurlWorker::Submit(std::shared_ptr<HttpRequestState> request) {
    {
        std::lock_guard lock(mutex);
        queued.push_back(std::move(request));
    }
    // The thread sleeps either on the condition variable (nothing active) or in curl_multi_poll,
    // so both are woken.
    wakeIdle.notify_one();
    curl_multi_wakeup(multi);
}

std::vector<CurlWorker::Completion> CurlWorker::TakeCompleted() {
    std::lock_guard lock(mutex);
    return std::exchange(completed, {});
}

void CurlWorker::Run() {
    Transfers active;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            if (active.empty()) {
                wakeIdle.wait(lock, [this] { return stopping || !queued.empty(); });
            }
            if (stopping) {
                break;
            }
        }
        StartQueued(active);
        DropCancelled(active);
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectFinished(active);
        if (!active.empty()) {
            curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
        }
    }
}

void CurlWorker::StartQueued(Transfers& active) {
    std::vector<std::shared_ptr<HttpRequestState>> starting;
    {
        std::lock_guard lock(mutex);
        // Taking the whole queue at once keeps the lock short, and it must be free below because
        // Complete takes it.
        starting.swap(queued);
    }
    for (auto& request : starting) {
        if (request->cancelled) {
            continue;
        }
        CURL* easy = curl_easy_init();
        if (!easy) {
            Complete(std::move(request), HttpResponse{0, {}, "could not start the request"});
            continue;
        }
        auto transfer = std::make_unique<Transfer>(multi, easy, request);
        curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        transfer->maxBodyBytes = settings.maxBodyBytes;
        if (settings.maxBodyBytes > 0) {
            // A reply that announces its size is refused before any of it is read.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
        }
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        // A zero or negative setting leaves libcurl's own default in force.
        if (settings.timeout.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
        }
        if (settings.connectTimeout.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(settings.connectTimeout.count()));
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            Complete(std::move(request), HttpResponse{0, {}, "could not start the request"});
            continue;
        }
        active.push_back(std::move(transfer));
    }
}

void CurlWorker::DropCancelled(Transfers& active) {
    // Erasing a transfer aborts it, as its destructor removes and frees the handle.
    std::erase_if(active, [](const auto& transfer) { return transfer->request->cancelled.load(); });
}

void CurlWorker::CollectFinished(Transfers& active) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse response;
        // The library's message names the failure without the address, which may carry a key.
        if (message->data.result == CURLE_OK) {
            // An HTTP error such as 404 also arrives here, with its status and body, because
            // libcurl counts a delivered reply as success.
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
            response.body = std::move(transfer->body);
        } else if (transfer->tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED) {
            // A refusal by Append comes back from libcurl as a plain write error, so the flag is
            // what tells it from other failures.
            response.error = "reply larger than " + std::to_string(settings.maxBodyBytes) + " bytes";
        } else {
            response.error = curl_easy_strerror(message->data.result);
        }
        auto it =
            std::find_if(active.begin(), active.end(), [&](const auto& t) { return t.get() == transfer; });
        if (it != active.end()) {
            Complete((*it)->request, std::move(response));
            // Erasing removes the easy handle, after which libcurl's message is no longer valid,
            // so everything needed from the message is read before this.
            active.erase(it);
        }
    }
}

void CurlWorker::Complete(std::shared_ptr<HttpRequestState> request, HttpResponse response) {
    std::lock_guard lock(mutex);
    completed.emplace_back(std::move(request), std::move(response));
}

}  // namespace engine
