/*
 * Cancelling flags an unfinished request for the worker and Poll to drop, while a finished one is
 * merely released; move assignment first cancels the request it replaces.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        Cancel();
        state = std::move(other.state);
    }
    return *this;
}

const HttpResponse& HttpRequest::Response() const {
    static const HttpResponse none;
    return state ? state->response : none;
}

void HttpRequest::Cancel() {
    if (state && !state->done) {
        state->cancelled = true;
        state->onDone = nullptr;
    }
    state.reset();
}

}  // namespace engine
