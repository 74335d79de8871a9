#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// Shared by a request's handle, the client and the transfer thread. Only `cancelled` is touched by more than
// one thread; everything else belongs to the main thread, and the URL to the transfer thread once it is
// queued.
struct HttpRequestState {
    using Callback = std::function<void(const HttpResponse&)>;

    std::string url;
    Callback onDone;
    // Set when the request was made on behalf of an object: a reply that arrives after it is gone is dropped.
    std::shared_ptr<LifeToken> owner;
    std::atomic<bool> cancelled{false};
    bool done = false;
    HttpResponse response;

    bool OwnerGone() const { return owner && !owner->alive; }
};

}  // namespace engine
