#pragma once

#include <string>

namespace engine {

// What became of one GET. A network error (no reply at all: refused, unreachable, timed out) has a non-empty
// error text and status 0; otherwise status is the server's code and body what it sent.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;

    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return error.empty() && (status < 200 || status >= 300); }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
};

}  // namespace engine
