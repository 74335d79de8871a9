/*
 * Serves fixed replies over HTTP from a thread of its own. The constructor registers the handlers
 * before it binds the port and starts that thread; the destructor releases, stops and joins, in
 * that order. Handlers run on other threads than the test, so released and insideGate are used
 * under the mutex, and changed wakes the waiters.
 */
#include "TestServer.h"

#include <chrono>

using namespace std::chrono_literals;

TestServer::TestServer(int gateSize) : gateSize(gateSize) {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such word", "text/plain");
    });
    server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
        WaitReleased();
        res.set_content("late", "text/plain");
    });
    server.Get("/gate", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        ++insideGate;
        changed.notify_all();
        bool all = changed.wait_for(lock, 10s, [this] { return insideGate >= this->gateSize || released; });
        // With a gate of 6, five requests wait and the sixth raises the count to 6 and wakes them,
        // so all get 200. A Release with only 3 inside also ends the wait, but 3 < 6 gives 503.
        res.status = all && insideGate >= this->gateSize ? 200 : 503;
    });
    server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(LargeBodyBytes, 'x'), "text/plain");
    });
    // Chunks until the client goes away (or the server stops): no length announced, no end.
    server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            static const std::string chunk(64 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    port = server.bind_to_any_port("127.0.0.1");
    // bind_to_any_port already listens, so connections made before the accept loop runs simply wait.
    thread = std::thread([this] { server.listen_after_bind(); });
}

TestServer::~TestServer() {
    // Comes first because handlers still waiting in /held or /gate would hold up the join until
    // their own time limits.
    Release();
    server.stop();
    thread.join();
}

std::string TestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void TestServer::Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
}

bool TestServer::WaitReleased() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 30s, [this] { return released; });
}
