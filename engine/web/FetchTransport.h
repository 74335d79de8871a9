#pragma once

#include <emscripten/fetch.h>

#include <memory>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

// HTTP GET through the browser's fetch. Transfers run in the browser and finish on the main thread between
// frames; the client hands the replies over at the start of the next frame, as it does on the desktop.
// The browser itself follows redirects, keeps to its cross-origin rules and caches what the server allows.
class FetchTransport : public HttpTransport {
  public:
    explicit FetchTransport(HttpSettings settings) : settings(settings) {}
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void Submit(std::shared_ptr<HttpRequestState> request) override;
    std::vector<Completion> TakeCompleted() override;

  private:
    struct Transfer {
        FetchTransport* owner;
        std::shared_ptr<HttpRequestState> request;
        emscripten_fetch_t* fetch = nullptr;
    };
    static void Finished(emscripten_fetch_t* fetch);
    void Complete(Transfer& transfer, emscripten_fetch_t* fetch, HttpResponse response);

    HttpSettings settings;
    std::vector<std::unique_ptr<Transfer>> active;
    std::vector<Completion> completed;
};

}  // namespace engine
