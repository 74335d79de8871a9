#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A dictionary service on 127.0.0.1 with an ephemeral port, speaking the service's request and reply format:
// GET /v4/word.json/<word>/definitions?...&api_key=<key>. Each word gets the reply set for it (404 for one
// without); a held word's reply waits until it is released.
class DictionaryServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    struct Request {
        std::string word;
        std::string apiKey;
    };

    DictionaryServer();
    ~DictionaryServer();
    DictionaryServer(const DictionaryServer&) = delete;
    DictionaryServer& operator=(const DictionaryServer&) = delete;

    std::string BaseAddress() const;
    void Set(const std::string& word, Reply reply);
    void Hold(const std::string& word);
    void Release(const std::string& word);
    std::vector<Request> Requests() const;

  private:
    httplib::Server server;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Reply> replies;
    std::set<std::string> held;
    std::vector<Request> requests;
    bool stopping = false;
    std::thread thread;
};

// A port on 127.0.0.1 that refuses connections: bound, never listening, for as long as this lives.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string BaseAddress() const;

  private:
    int socket = -1;
    int port = 0;
};
