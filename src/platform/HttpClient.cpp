/*
 * Runs form POSTs on a curl multi handle that is moved on once per frame. PostForm checks the
 * time-out and URL, sets up a Transfer and files it as running or refused; Update drives the
 * running ones, gathers those that ended together with the refused ones, marks them done and then
 * calls back. Each Transfer shares its State with the caller's handle, so the answer outlives the
 * Transfer. There is no locking around the lists or the state, so calls belong on the thread that
 * runs the frames.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <strings.h>

namespace platform {
namespace {

void InitializeCurlOnce() {
    static std::once_flag once;
    // If the initialisation throws, call_once leaves the flag unset and the next client tries
    // again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    });
}

// Empty when the part is absent or cannot be read. Curl allocates the text, so it is copied and
// given back with curl_free.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string result(text);
    curl_free(text);
    return result;
}

bool IsLoopbackHost(std::string host) {
    if (strcasecmp(host.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // Curl gives an IPv6 host in brackets, which inet_pton does not accept: "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// Why the URL may not be sent, or nothing when it may.
std::optional<std::string> RefusalOf(CURLU* url, std::string_view text) {
    // c_str() would end at the NUL, and curl would then judge a shorter URL than the one given.
    if (text.find('\0') != std::string_view::npos) return std::string("Malformed URL: it holds a NUL byte");
    const CURLUcode parsed = curl_url_set(url, CURLUPART_URL, std::string(text).c_str(), 0);
    if (parsed != CURLUE_OK) return fmt::format("Malformed URL: {}", curl_url_strerror(parsed));
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    const std::string host = UrlPart(url, CURLUPART_HOST);
    if (scheme != "https" && scheme != "http") {
        return fmt::format("Refused URL scheme \"{}\": only https is sent", scheme);
    }
    if (host.empty()) return std::string("Malformed URL: no host");
    if (scheme == "http" && !IsLoopbackHost(host)) {
        return fmt::format("Refused plain http to {}: only loopback hosts", host);
    }
    return std::nullopt;
}

// An empty result means an invalid time-out, while 0 means none.
std::optional<long> TimeoutMilliseconds(std::optional<double> seconds) {
    if (!seconds) return 0;  // curl's "no time-out"
    if (!std::isfinite(*seconds) || *seconds <= 0.0) return std::nullopt;
    // Rounding up keeps a tiny time-out from becoming 0, which would wait forever: 0.0004 seconds
    // gives 1 ms. The cap keeps the cast to long in range.
    return static_cast<long>(std::min(std::ceil(*seconds * 1000.0), static_cast<double>(LONG_MAX / 2)));
}

}  // namespace

// One request with all that curl points into while it runs. It is held by unique_ptr, so its
// address stays fixed when the lists move it.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequestHandle::State> state = std::make_shared<HttpRequestHandle::State>();
    Callback callback;
    // Curl does not copy the posted bytes, so this must stay unchanged until the transfer ends.
    std::string body;
    CURL* easy = nullptr;
    CURLU* url = curl_url();
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool bodyTooLarge = false;

    // The easy handle goes first, as it still refers to the header list and the URL.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_url_cleanup(url);
    }

    // Replaces the whole response, so a partly received body is dropped and the status is 0.
    void Fail(std::string error) { state->response = HttpResponse{0, {}, std::move(error)}; }

    // Curl's write callback; a piece that would pass the cap ends the transfer.
    static size_t AppendBody(char* data, size_t size, size_t count, void* target) {
        auto* transfer = static_cast<Transfer*>(target);
        std::string& body = transfer->state->response.body;
        const size_t bytes = size * count;
        // Subtracting cannot wrap, as the body never grows past the cap. Comparing this way also
        // avoids overflow in a sum.
        if (bytes > MaxBodyBytes - body.size()) {
            transfer->bodyTooLarge = true;
            // Taking fewer bytes than offered makes curl end the transfer with a write error; the
            // flag tells Complete the real reason.
            return 0;
        }
        body.append(data, bytes);
        return bytes;
    }

    // Sets the transfer up; the reason when curl refuses.
    std::optional<std::string> Prepare(long timeoutMs, bool loopback) {
        easy = curl_easy_init();
        // A header without a value removes the one curl would add, so a large body is sent without
        // waiting for a "100 Continue".
        headers = curl_slist_append(nullptr, "Expect:");
        if (!easy || !headers) return "Could not create the request";
        bool ok = true;
        // After the first refused option the rest are skipped, and one check at the end covers
        // them all.
        auto set = [&](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        set(CURLOPT_CURLU, url);
        set(CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_HTTPHEADER, headers);
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_WRITEFUNCTION, &AppendBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_ERRORBUFFER, errorText);
        // Traffic to this machine stays on it.
        if (loopback) set(CURLOPT_PROXY, "");
        if (!ok) return "Could not set the request up";
        return std::nullopt;
    }

    void Complete(CURLcode result) {
        // Tested first, since curl's own result here would be just a write error.
        if (bodyTooLarge) {
            Fail(fmt::format("Answer body larger than {} bytes", MaxBodyBytes));
            return;
        }
        // Any HTTP answer counts as a completed transfer, so a 404 arrives with its status and
        // body and an empty error.
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &state->response.status);
            return;
        }
        Fail(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
};

// Running transfers are attached to the multi handle; refused ones are not and wait for the next
// Update.
struct HttpClient::Transfers {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    std::vector<std::unique_ptr<Transfer>> refused;
};

HttpClient::HttpClient(engine::Engine& engine) : _transfers(std::make_unique<Transfers>()) {
    // Must come before the first multi handle is made.
    InitializeCurlOnce();
    _transfers->multi = curl_multi_init();
    if (!_transfers->multi) throw std::runtime_error("libcurl could not make a transfer set");
    _pump = engine::Subscription(engine.BeforeFrame, [this] { Update(); });
}

HttpClient::~HttpClient() {
    for (auto& transfer : _transfers->running) {
        // Each easy handle is detached before its Transfer is destroyed, and the multi handle is
        // cleaned up last.
        curl_multi_remove_handle(_transfers->multi, transfer->easy);
        transfer->Fail("Request cancelled");
        transfer->state->done = true;
    }
    // Their error was already set in PostForm.
    for (auto& transfer : _transfers->refused) transfer->state->done = true;
    _transfers->running.clear();
    curl_multi_cleanup(_transfers->multi);
}

HttpRequestHandle HttpClient::PostForm(std::string_view url, const FormBody& body,
                                       std::optional<double> timeoutSeconds, Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->callback = std::move(onDone);
    transfer->body = body.Encode();
    // Made before the transfer is moved into a list, after which the local pointer is empty.
    HttpRequestHandle handle(transfer->state);

    const std::optional<long> timeoutMs = TimeoutMilliseconds(timeoutSeconds);
    std::optional<std::string> refusal;
    if (!transfer->url) {
        refusal = "Could not create the request";
    } else if (!timeoutMs) {
        refusal = fmt::format("Invalid time-out: {} seconds", *timeoutSeconds);
    } else {
        refusal = RefusalOf(transfer->url, url);
    }
    if (!refusal) {
        // The host is judged again from the parsed URL, since it decides which protocols and proxy
        // are used.
        refusal = transfer->Prepare(*timeoutMs, IsLoopbackHost(UrlPart(transfer->url, CURLUPART_HOST)));
        if (!refusal && curl_multi_add_handle(_transfers->multi, transfer->easy) != CURLM_OK) {
            refusal = "Could not start the request";
        }
    }
    if (!refusal) {
        _transfers->running.push_back(std::move(transfer));
        return handle;
    }
    transfer->Fail(std::move(*refusal));
    _transfers->refused.push_back(std::move(transfer));
    return handle;
}

void HttpClient::Update() {
    // Taking the list out first means a request refused inside a callback waits for the next
    // update.
    std::vector<std::unique_ptr<Transfer>> finished = std::exchange(_transfers->refused, {});
    int stillRunning = 0;
    curl_multi_perform(_transfers->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_transfers->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Read before the handle is removed, because removing it invalidates the message.
        const CURLcode result = message->data.result;
        auto& running = _transfers->running;
        auto found = std::find_if(running.begin(), running.end(),
                                  [easy](const auto& transfer) { return transfer->easy == easy; });
        if (found == running.end()) continue;
        (*found)->Complete(result);
        curl_multi_remove_handle(_transfers->multi, easy);
        finished.push_back(std::move(*found));
        running.erase(found);
    }
    // Callbacks run last, so one may start another request.
    for (auto& transfer : finished) transfer->state->done = true;
    for (auto& transfer : finished) {
        if (transfer->callback) transfer->callback(transfer->state->response);
    }
}

}  // namespace platform
