#pragma once

#include <memory>

#include "engine/net/HttpRequestState.h"

namespace engine {

// The caller's handle on one GET. Letting the handle go cancels the request, so an owner that keeps it as a
// member never hears from a request after it is destroyed.
class [[nodiscard]] HttpRequest {
  public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state(std::move(state)) {}
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() { Cancel(); }

    bool IsValid() const { return state != nullptr; }
    // True from the frame the reply is delivered on; a cancelled request never becomes done.
    bool IsDone() const { return state && state->done; }
    const HttpResponse& Response() const;
    // Drops the request: no callback, and the transfer is abandoned.
    void Cancel();

  private:
    std::shared_ptr<HttpRequestState> state;
};

}  // namespace engine
