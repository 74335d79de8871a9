#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/net/HttpRequestState.h"
#include "engine/net/HttpSettings.h"

namespace engine {

// What carries the client's requests: libcurl on a thread of its own on the desktop, the browser's fetch in
// a page. Either way the main thread never waits on the network; it collects what finished.
class HttpTransport {
  public:
    using Completion = std::pair<std::shared_ptr<HttpRequestState>, HttpResponse>;

    // The platform's transport (each platform's build links exactly one).
    static std::unique_ptr<HttpTransport> Create(HttpSettings settings);

    virtual ~HttpTransport() = default;
    virtual void Submit(std::shared_ptr<HttpRequestState> request) = 0;
    // Everything that finished since the last call, in order of completion.
    virtual std::vector<Completion> TakeCompleted() = 0;
};

}  // namespace engine
