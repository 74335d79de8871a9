#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 with an ephemeral port:
//   /ok        200 "hello"          /missing  404          /broken  500
//   /held      waits until Release() (or the server stops), then 200 "late"
//   /gate      waits until `gateSize` requests are inside at once, then 200 (503 if they never all arrive)
//   /large     200 with LargeBodyBytes of body, its length announced
//   /endless   200 with a chunked body that never ends
class TestServer {
  public:
    static constexpr size_t LargeBodyBytes = 2 * 1024 * 1024;

    explicit TestServer(int gateSize = 1);
    ~TestServer();

    std::string Url(const std::string& path) const;
    void Release();
    int Port() const { return port; }

  private:
    bool WaitReleased();

    httplib::Server server;
    int port = 0;
    int gateSize;
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int insideGate = 0;
    std::thread thread;
};
