#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneSystem.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpSettings.h"

namespace engine {

class HttpTransport;
class Object;

// HTTP GET off the main thread. Replies are handed over by Poll() on the main thread, so a reply lands in the
// frame after its transfer finished and callbacks never race the game. As a scene service it polls by itself
// at the start of every frame (`scene.Service<HttpClient>()`). URLs are never logged: they may carry keys.
class HttpClient : public SceneSystem {
  public:
    using Callback = HttpRequestState::Callback;

    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequest Get(std::string url, Callback onDone = {});
    // The same, on behalf of `owner`: once the owner is destroyed the reply is dropped, even if the handle
    // lives on.
    HttpRequest Get(std::string url, const Object& owner, Callback onDone);

    // Delivers finished replies: marks each request done and calls its callback, in order of completion.
    void Poll();
    void Tick(FramePhase phase) override;

  private:
    HttpRequest Start(std::shared_ptr<HttpRequestState> state);

    std::unique_ptr<HttpTransport> transport;
};

}  // namespace engine
