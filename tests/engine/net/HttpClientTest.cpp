#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Plays the frame loop: polls until `done` holds or a generous limit passes (a hang fails, it never waits
// forever).
template <class Pred>
bool PumpUntil(HttpClient& client, Pred done, std::chrono::milliseconds limit = 15s) {
    // The steady clock does not jump when the system time is changed, so the limit keeps its
    // length. The condition is tested before the first Poll, so one that already holds returns
    // true without polling at all.
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A port on which nothing listens: bound, so nobody else takes it, but never listening, so connecting is
// refused.
class RefusingPort {
  public:
    RefusingPort() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address asks for port 0, which lets the system pick a free one. That is why
        // getsockname has to follow: it reads back the port that was really bound.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~RefusingPort() { close(fd); }
    int port = 0;

  private:
    int fd;
};

// What one callback received. An empty response means that the callback has not run, which differs
// from a failed request: a failure is delivered too, as a response with an error.
struct Delivery {
    std::optional<HttpResponse> response;
    std::thread::id thread;
    bool insidePoll = false;
};

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }

    // Every callback records where it ran, so each test also checks main-thread, in-Poll delivery.
    HttpRequest Fetch(HttpClient& client, const std::string& url, Delivery& out) {
        // The Delivery is captured by reference and must outlive the callback. Tests declare it
        // before the handle, so the handle is destroyed first and takes the callback with it.
        return client.Get(url, [this, &out](const HttpResponse& r) {
            out.response = r;
            out.thread = std::this_thread::get_id();
            out.insidePoll = polling;
        });
    }
    bool Deliver(HttpClient& client, const Delivery& d) {
        return PumpUntil(client, [&] {
            polling = true;
            client.Poll();
            polling = false;
            return d.response.has_value();
        });
    }

    bool polling = false;
    engine::LogCapture log;
};

// One row of the reply table. Each row does get an answer from the server, so IsHttpError() is
// expected to be the opposite of succeeded.
struct Case {
    const char* path;
    long status;
    const char* body;
    bool succeeded;
};

// An error status is still a reply and not a network error. For /missing the callback gets status
// 404 with the body "no such word", Succeeded() is false and IsHttpError() is true, and the handle
// reports the same status.
TEST_F(HttpClientTest, RepliesArriveOnTheMainThreadWithStatusAndBody) {
    TestServer server;
    HttpClient client;
    const Case cases[] = {
        {"/ok", 200, "hello", true},
        {"/missing", 404, "no such word", false},
        {"/broken", 500, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Delivery d;
        HttpRequest request = Fetch(client, server.Url(c.path), d);
        // ASSERT and not EXPECT: the lines below dereference the optional, which is empty if the
        // wait ran out.
        ASSERT_TRUE(Deliver(client, d));
        EXPECT_EQ(d.thread, std::this_thread::get_id());
        EXPECT_TRUE(d.insidePoll);
        EXPECT_EQ(d.response->status, c.status);
        EXPECT_EQ(d.response->body, c.body);
        EXPECT_FALSE(d.response->IsNetworkError());
        EXPECT_EQ(d.response->Succeeded(), c.succeeded);
        EXPECT_EQ(d.response->IsHttpError(), !c.succeeded);
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.Response().status, c.status);
    }
}

TEST_F(HttpClientTest, NothingIsDeliveredOutsidePoll) {
    TestServer server;
    HttpClient client;
    Delivery d;
    HttpRequest request = Fetch(client, server.Url("/ok"), d);
    // Long enough for a loopback reply to reach the client, so an empty response here means that
    // the reply waits for Poll.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(d.response.has_value());
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(Deliver(client, d));
    EXPECT_TRUE(d.insidePoll);
}

TEST_F(HttpClientTest, ConnectionRefusedIsANetworkErrorThatNamesNoAddress) {
    RefusingPort refusing;
    HttpClient client;
    Delivery d;
    const std::string url =
        "http://127.0.0.1:" + std::to_string(refusing.port) + "/v4/word.json/cat?api_key=secret";
    HttpRequest request = Fetch(client, url, d);
    ASSERT_TRUE(Deliver(client, d));
    EXPECT_TRUE(d.response->IsNetworkError());
    EXPECT_FALSE(d.response->Succeeded());
    EXPECT_EQ(d.response->status, 0);
    // The port number serves as the mark of the address here: if it turns up in the error text,
    // the address leaked into it. The query string is looked for separately.
    EXPECT_EQ(d.response->error.find(std::to_string(refusing.port)), std::string::npos);
    EXPECT_EQ(d.response->error.find("secret"), std::string::npos);
    // The log is a second way out for the address, so its messages are searched as well as the
    // error text.
    for (const auto& m : log.Messages()) {
        EXPECT_EQ(m.text.find("secret"), std::string::npos) << m.text;
    }
}

// /held answers only after Release, which this test does not call, so the 200 ms limit is what
// ends the request. The server's destructor lets the held handler go afterwards.
TEST_F(HttpClientTest, SlowReplyPastTheTimeoutIsANetworkError) {
    TestServer server;
    HttpClient client(engine::HttpSettings{.timeout = 200ms});
    Delivery d;
    HttpRequest request = Fetch(client, server.Url("/held"), d);
    ASSERT_TRUE(Deliver(client, d));
    EXPECT_TRUE(d.response->IsNetworkError());
    EXPECT_TRUE(request.IsDone());
}

TEST_F(HttpClientTest, SlowReplyWithinTheTimeoutIsWaitedFor) {
    TestServer server;
    HttpClient client;
    Delivery d;
    HttpRequest request = Fetch(client, server.Url("/held"), d);
    // Longer than the 200 ms limit of the test above, so a request that is still open after this
    // Poll shows that the default timeout is the longer one.
    std::this_thread::sleep_for(300ms);
    client.Poll();
    EXPECT_FALSE(d.response.has_value());
    server.Release();
    ASSERT_TRUE(Deliver(client, d));
    EXPECT_EQ(d.response->body, "late");
}

// A reply past the body limit ends as a network error instead of filling the memory, whether the server
// announces its size or just keeps sending.
TEST_F(HttpClientTest, RepliesLargerThanTheLimitAreRefused) {
    TestServer server;
    // 64 * 1024 is 65,536 bytes, while /large sends 2,097,152, which is 32 times as much.
    HttpClient limited(engine::HttpSettings{.maxBodyBytes = 64 * 1024});
    HttpClient byDefault;
    struct Case {
        const char* what;
        // A reference, so that a row picks one of the two clients above and several rows can share
        // it.
        HttpClient& client;
        const char* path;
    };
    for (const Case& c : {Case{"announced", limited, "/large"}, Case{"endless", limited, "/endless"},
                          Case{"endless, default limit", byDefault, "/endless"}}) {
        SCOPED_TRACE(c.what);
        Delivery d;
        HttpRequest request = Fetch(c.client, server.Url(c.path), d);
        ASSERT_TRUE(Deliver(c.client, d));
        EXPECT_TRUE(d.response->IsNetworkError());
        EXPECT_NE(d.response->error.find("reply larger than"), std::string::npos) << d.response->error;
        // The part that came in before the limit was hit is not passed on.
        EXPECT_TRUE(d.response->body.empty());
    }
    // The same 2 MiB reply passes under the default limit, so that limit has to lie above 2 MiB
    // and still stop the endless reply.
    Delivery within;
    HttpRequest request = Fetch(byDefault, server.Url("/large"), within);
    ASSERT_TRUE(Deliver(byDefault, within));
    EXPECT_TRUE(within.response->Succeeded()) << within.response->error;
    EXPECT_EQ(within.response->body.size(), TestServer::LargeBodyBytes);
}

// A server that takes the connection and never answers.
class SilentServer {
  public:
    // The system completes the handshake for a listening socket without accept being called.
    // Connecting therefore succeeds and the client is left waiting for a reply, whereas with
    // RefusingPort the connection itself fails.
    SilentServer() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd, 8);  // connections complete in the backlog; nothing ever reads them
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(fd); }
    int port = 0;

  private:
    int fd;
};

TEST_F(HttpClientTest, ASilentServerCannotHoldARequestForever) {
    EXPECT_GT(engine::HttpSettings{}.timeout.count(), 0) << "every client has a total limit by default";
    EXPECT_GT(engine::HttpSettings{}.connectTimeout.count(), 0);
    SilentServer silent;
    engine::HttpSettings settings;
    // Only the total limit is shortened. The connect limit would not help here, since the
    // connection is made at once.
    settings.timeout = 300ms;
    HttpClient client(settings);
    Delivery d;
    HttpRequest request = Fetch(client, "http://127.0.0.1:" + std::to_string(silent.port) + "/word", d);
    ASSERT_TRUE(Deliver(client, d));
    EXPECT_TRUE(d.response->IsNetworkError());
    EXPECT_EQ(d.response->status, 0);
}

TEST_F(HttpClientTest, ManyRequestsAreInFlightAtOnce) {
    // The gate only opens when every request is inside the server together: a client that ran them one after
    // another would see 503s.
    constexpr int Count = 6;
    TestServer server(Count);
    HttpClient client;
    // Sized up front because the callbacks hold references to the elements, and a vector that grew
    // would move them.
    std::vector<Delivery> deliveries(Count);
    std::vector<HttpRequest> requests;
    for (auto& d : deliveries) {
        requests.push_back(Fetch(client, server.Url("/gate"), d));
    }
    ASSERT_TRUE(PumpUntil(client, [&] {
        for (auto& d : deliveries) {
            if (!d.response) {
                return false;
            }
        }
        return true;
    }));
    for (auto& d : deliveries) {
        EXPECT_EQ(d.response->status, 200);
    }
}

// Cancelling, destroying and overwriting a handle must each silence its callback. All three
// requests go to /held, so none can be answered before Release, and by then each has been given
// up.
TEST_F(HttpClientTest, CancelledOrDroppedRequestsNeverCallBack) {
    TestServer server;
    HttpClient client;
    Delivery cancelled, dropped, moved, later;
    HttpRequest a = Fetch(client, server.Url("/held"), cancelled);
    a.Cancel();
    { HttpRequest b = Fetch(client, server.Url("/held"), dropped); }
    HttpRequest c = Fetch(client, server.Url("/held"), moved);
    c = Fetch(client, server.Url("/ok"), later);  // replacing a handle drops its old request
    server.Release();
    ASSERT_TRUE(Deliver(client, later));
    // The held replies were released before /ok was answered; give stragglers a few more frames anyway.
    HttpRequest last = client.Get(server.Url("/ok"));
    // This request has no callback and so no Delivery to wait for; its handle tells when it is
    // done.
    ASSERT_TRUE(PumpUntil(client, [&] { return last.IsDone(); }));
    EXPECT_FALSE(cancelled.response || dropped.response || moved.response);
    // A cancelled request does not count as done, while c now stands for the /ok request that
    // replaced its first one.
    EXPECT_FALSE(a.IsDone());
    EXPECT_TRUE(c.IsDone());
}

TEST_F(HttpClientTest, ReplyForAGoneOwnerIsDropped) {
    TestServer server;
    HttpClient client;
    auto owner = std::make_unique<engine::Object>();
    bool called = false;
    HttpRequest request =
        client.Get(server.Url("/held"), *owner, [&](const HttpResponse&) { called = true; });
    // The owner goes before Release, so the reply is sure to come after it. The handle is kept,
    // which leaves the missing owner as the one reason for silence.
    owner.reset();
    server.Release();
    HttpRequest last = client.Get(server.Url("/ok"));
    ASSERT_TRUE(PumpUntil(client, [&] { return last.IsDone(); }));
    // Gives a late reply time to arrive and one more Poll in which it could wrongly be delivered.
    std::this_thread::sleep_for(100ms);
    client.Poll();
    EXPECT_FALSE(called);
    EXPECT_FALSE(request.IsDone());
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    TestServer server;
    HttpClient client;
    // Both handles live outside the callback: one local to the lambda would drop the second
    // request as soon as the lambda returned.
    HttpRequest first, second;
    std::optional<long> secondStatus;
    first = client.Get(server.Url("/ok"), [&](const HttpResponse&) {
        // This runs while Poll is delivering the first reply, so the client has to accept a new
        // request in the middle of a delivery.
        second = client.Get(server.Url("/missing"), [&](const HttpResponse& r) { secondStatus = r.status; });
    });
    ASSERT_TRUE(PumpUntil(client, [&] { return secondStatus.has_value(); }));
    EXPECT_EQ(*secondStatus, 404);
}

// The handle outlives its client here, and IsDone() must still give an answer once the client is
// gone.
TEST_F(HttpClientTest, ClientGoesAwayWithRequestsInFlight) {
    TestServer server;
    HttpRequest request;
    {
        HttpClient client;
        request = client.Get(server.Url("/held"),
                             [](const HttpResponse&) { ADD_FAILURE() << "no client to deliver"; });
        // Gives the request time to get to the server, so that the client is destroyed while a
        // reply is pending.
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
