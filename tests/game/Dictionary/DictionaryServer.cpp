/*
 * Answers dictionary requests on the HTTP library's threads while the test thread sets, holds and
 * releases replies. One mutex guards the replies, held words, request list and stop flag, and one
 * condition variable wakes waiting handlers.
 */
#include "DictionaryServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

DictionaryServer::DictionaryServer() {
    server.Get(R"(/v4/word\.json/([^/]+)/definitions)", [this](const httplib::Request& req,
                                                               httplib::Response& res) {
        std::unique_lock lock(mutex);
        const std::string word = req.matches[1];
        // Recorded before the wait, so a test can see that a held word has been asked for.
        requests.push_back({word, req.get_param_value("api_key")});
        // The wait gives up the mutex, so other handlers and the test can go on. After 30 seconds
        // the reply goes out even if the word is still held.
        released.wait_for(lock, std::chrono::seconds(30), [&] { return stopping || !held.contains(word); });
        // Looked up after the wait, so a reply set while the word was held is the one sent.
        const auto it = replies.find(word);
        const Reply reply =
            it != replies.end() ? it->second : Reply{404, "{\"message\": \"word not found\"}"};
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    });
    // One request per connection: the game's client outlives the server in the tests, and a connection it
    // keeps open would hold the server's shutdown for the keep-alive time.
    server.set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is known when the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
}

DictionaryServer::~DictionaryServer() {
    {
        // The lock ends with this block: woken handlers need the mutex to finish, and join() waits
        // for them.
        std::lock_guard lock(mutex);
        stopping = true;
        released.notify_all();
    }
    server.stop();
    thread.join();
}

std::string DictionaryServer::BaseAddress() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

void DictionaryServer::Set(const std::string& word, Reply reply) {
    std::lock_guard lock(mutex);
    replies[word] = std::move(reply);
}

void DictionaryServer::Hold(const std::string& word) {
    std::lock_guard lock(mutex);
    held.insert(word);
}

void DictionaryServer::Release(const std::string& word) {
    std::lock_guard lock(mutex);
    held.erase(word);
    // Wakes the handlers of all words; each checks its own word again and the rest go back to
    // waiting.
    released.notify_all();
}

std::vector<DictionaryServer::Request> DictionaryServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

RefusingPort::RefusingPort() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (socket >= 0) {
        ::close(socket);
    }
}

std::string RefusingPort::BaseAddress() const {
    return "http://127.0.0.1:" + std::to_string(port);
}
