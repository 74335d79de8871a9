#include "engine/web/FetchTransport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

std::unique_ptr<HttpTransport> HttpTransport::Create(HttpSettings settings) {
    return std::make_unique<FetchTransport>(settings);
}

FetchTransport::~FetchTransport() {
    // Closing a fetch still in flight frees it while the browser's request goes on and later writes its
    // reply into it, so a transfer left behind is only told that nobody waits for it any more.
    for (const std::unique_ptr<Transfer>& transfer : active) {
        if (transfer->fetch) {
            transfer->fetch->userData = nullptr;
        }
    }
}

void FetchTransport::Submit(std::shared_ptr<HttpRequestState> request) {
    auto transfer = std::make_unique<Transfer>(Transfer{this, std::move(request)});
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(settings.timeout.count());
    attr.userData = transfer.get();
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    Transfer* started = transfer.get();
    active.push_back(std::move(transfer));
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, started->request->url.c_str());
    // A request the browser refuses at once has finished (and gone) before the call returns.
    for (const std::unique_ptr<Transfer>& t : active) {
        if (t.get() == started) {
            started->fetch = fetch;
        }
    }
}

void FetchTransport::Finished(emscripten_fetch_t* fetch) {
    if (!fetch->userData) {
        // Its transport is gone. Closing calls the error handler once more for a fetch not done yet.
        fetch->__attributes.onsuccess = nullptr;
        fetch->__attributes.onerror = nullptr;
        emscripten_fetch_close(fetch);
        return;
    }
    auto& transfer = *static_cast<Transfer*>(fetch->userData);
    HttpResponse response;
    response.status = fetch->status;
    const auto bytes = static_cast<std::size_t>(fetch->numBytes);
    const std::size_t limit = transfer.owner->settings.maxBodyBytes;
    if (fetch->status == 0) {
        // No reply at all: the server could not be reached, the browser refused the request, or it timed out.
        response.error =
            std::string("the request failed: ") + (fetch->statusText[0] ? fetch->statusText : "no reply");
    } else if (limit > 0 && bytes > limit) {
        response.status = 0;
        response.error = "the reply is larger than " + std::to_string(limit) + " bytes";
    } else {
        response.body.assign(fetch->data, bytes);
    }
    transfer.owner->Complete(transfer, fetch, std::move(response));
}

void FetchTransport::Complete(Transfer& transfer, emscripten_fetch_t* fetch, HttpResponse response) {
    if (!transfer.request->cancelled) {
        completed.emplace_back(transfer.request, std::move(response));
    }
    emscripten_fetch_close(fetch);
    std::erase_if(active, [&transfer](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

std::vector<HttpTransport::Completion> FetchTransport::TakeCompleted() {
    // A request cancelled while in flight runs to its end and is dropped then (Complete): closing it early
    // would free the fetch that the browser's request still writes its reply into.
    return std::exchange(completed, {});
}

}  // namespace engine
