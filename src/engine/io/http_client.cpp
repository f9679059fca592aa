/*
 * Runs each download on a thread of its own and delivers the result on the main thread. get()
 * starts a worker and files its Request under a new number; the worker runs fetch() and posts
 * complete(), which looks the number up and calls back. The map of requests has no lock, so get(),
 * waitForAnswers() and shutDown() belong on the main thread.
 */
#include "engine/io/http_client.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <stop_token>
#include <thread>

#include "engine/time/timers.h"

namespace engine::http {
namespace {

constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr long kConnectSeconds = 30;
constexpr long kTotalSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

// Lives on the main thread; its worker knows only the address and the request's number.
struct Request {
    base::Watchable::Token owner;
    std::function<void(const Response&)> done;
    // Declared last and so destroyed first: the jthread requests a stop and joins before the other
    // members go.
    std::jthread worker;
};

struct Client {
    // get() reaches the client before it starts a worker, so curl is set up before a thread uses
    // it.
    Client() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::map<int, Request> requests;
    int lastNumber = 0;
};

Client& client() {
    return *base::singleton<Client>();
}

size_t append(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl fail the transfer. A body of exactly 8 MiB still
    // passes.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Through the multi interface, whose wait can be broken off at once.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is unregistered before the handle is freed. If the stop came
    // earlier, it runs right here, and the wakeup holds for the next poll.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // A transfer that was broken off leaves no message. The result is copied out because removing
    // the handle invalidates the message.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

Response fetch(const std::string& url, const std::stop_token& stop) {
    Response response;
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // Timeouts must not use signals, which would hit the whole process and not just this thread.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = perform(transfer.get(), stop);
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // 204 / 100 is 2 and succeeds; 404 / 100 is 4 and fails, though its body is kept.
    response.succeeded = result == CURLE_OK && response.status / 100 == 2;
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (!response.succeeded) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

void complete(int number, const Response& response) {
    // Taken out of the map first, so `done` may start new requests. After shutDown() the number is
    // not found and a late answer is dropped.
    const auto request = client().requests.extract(number);
    if (request && !request.mapped().owner.expired()) request.mapped().done(response);
}

}  // namespace

void get(std::string url, const base::Watchable& owner, std::function<void(const Response&)> done) {
    const int number = ++client().lastNumber;
    std::jthread worker([number, url = std::move(url)](const std::stop_token& stop) {
        // The capture is evaluated on the worker, so the download happens here and just the
        // finished response is posted.
        postToMainThread([number, response = fetch(url, stop)] { complete(number, response); });
    });
    client().requests.emplace(number, Request{owner.token(), std::move(done), std::move(worker)});
}

void waitForAnswers() {
    for (auto& [number, request] : client().requests) {
        // A request joined by an earlier call stays in the map until complete() removes it.
        if (request.worker.joinable()) request.worker.join();
    }
}

void shutDown() {
    client().requests.clear();
}

}  // namespace engine::http
