/*
 * Fetches a file with a blocking XMLHttpRequest. The script copies the reply into a malloc'd
 * buffer and writes length and status through pointers; Get owns that buffer, copies it into a
 * string and frees it.
 */
#include "engine/web/PageRequest.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// One character per byte, so any file comes through as it is.
EM_JS(char*, lw_page_get, (const char* url, int* length, int* status), {
    var request = new XMLHttpRequest();
    request.open("GET", UTF8ToString(url), false);
    request.overrideMimeType("text/plain; charset=x-user-defined");
    try {
        request.send(null);
    } catch (e) {
        HEAP32[status >> 2] = 0;
        return 0;
    }
    HEAP32[status >> 2] = request.status;
    if (request.status != 200) {
        return 0;
    }
    var text = request.responseText;
    var bytes = _malloc(text.length + 1);
    for (var i = 0; i < text.length; ++i) {
        // The charset maps bytes from 0x80 up to U+F780 and above; the mask recovers them: 0xF7E9
        // becomes 0xE9.
        HEAPU8[bytes + i] = text.charCodeAt(i) & 0xff;
    }
    HEAP32[length >> 2] = text.length;
    return bytes;
});

}  // namespace

std::optional<std::string> PageRequest::Get(const std::string& url, int* status) {
    int length = 0;
    int code = 0;
    std::unique_ptr<char, decltype(&std::free)> bytes(lw_page_get(url.c_str(), &length, &code), &std::free);
    if (status) {
        *status = code;
    }
    // An empty file is not null here: its buffer still has one byte.
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes.get(), size_t(length));
}

}  // namespace engine
