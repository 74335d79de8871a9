/*
 * Turns each GET into a shared request state, submits it to the transport and returns a handle on
 * that same state. Finished transfers wait in the transport until Poll takes them. Tick calls Poll
 * in the input phase only, so callbacks run on the thread that polls.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransport.h"

namespace engine {

HttpClient::HttpClient(HttpSettings settings) : transport(HttpTransport::Create(settings)) {}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::Get(std::string url, Callback onDone) {
    auto state = std::make_shared<HttpRequestState>();
    state->url = std::move(url);
    state->onDone = std::move(onDone);
    return Start(std::move(state));
}

HttpRequest HttpClient::Get(std::string url, const Object& owner, Callback onDone) {
    auto state = std::make_shared<HttpRequestState>();
    state->url = std::move(url);
    state->onDone = std::move(onDone);
    state->owner = owner.Life();
    return Start(std::move(state));
}

HttpRequest HttpClient::Start(std::shared_ptr<HttpRequestState> state) {
    transport->Submit(state);
    return HttpRequest(std::move(state));
}

void HttpClient::Poll() {
    for (auto& [state, response] : transport->TakeCompleted()) {
        // A request can be cancelled, or its owner destroyed, after its transfer finished, so both
        // are checked at delivery.
        if (state->cancelled || state->OwnerGone()) {
            state->onDone = nullptr;
            continue;
        }
        state->response = std::move(response);
        state->done = true;
        // Moved out first: the callback may drop the last handle or start the next request.
        auto onDone = std::move(state->onDone);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        state->onDone = nullptr;
        if (onDone) {
            onDone(state->response);
        }
    }
}

void HttpClient::Tick(FramePhase phase) {
    if (phase == FramePhase::Input) {
        Poll();
    }
}

}  // namespace engine
