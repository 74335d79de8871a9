#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpRequestState.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// The one thread that runs every transfer through a libcurl multi handle, so many requests are in flight at
// once and the main thread never waits on the network.
class CurlWorker : public HttpTransport {
  public:
    explicit CurlWorker(HttpSettings settings);
    ~CurlWorker() override;
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Submit(std::shared_ptr<HttpRequestState> request) override;
    std::vector<Completion> TakeCompleted() override;

  private:
    struct Transfer;
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    void Run();
    void StartQueued(Transfers& active);
    void DropCancelled(Transfers& active);
    void CollectFinished(Transfers& active);
    void Complete(std::shared_ptr<HttpRequestState> request, HttpResponse response);

    HttpSettings settings;
    CURLM* multi;
    std::mutex mutex;
    std::condition_variable wakeIdle;
    std::vector<std::shared_ptr<HttpRequestState>> queued;
    std::vector<Completion> completed;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
