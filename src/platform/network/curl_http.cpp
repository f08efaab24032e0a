/*
 * Runs HTTP requests side by side on one curl multi handle, moved forward by `Poll`. `Start` wraps
 * each query in a `Transfer`, which owns the easy handle, gathers the body and holds only a weak
 * reference to the caller's response. `Poll` first drops the transfers that are over, then lets
 * libcurl work and hands each completed result to its transfer. A caller cancels a request by
 * letting go of the response.
 */
#include "platform/network/curl_http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace qb::platform {
namespace {

constexpr size_t kMaxReplyBytes = 4 << 20;
constexpr long kMaxRedirects = 8;

// An empty text has length 0, for which curl measures the string itself and still finds it empty.
std::string Escape(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// A field `a b` with the value `1&2` becomes `a%20b=1%262`, so the separators stay unambiguous.
std::string Encode(const HttpForm& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(Escape(name) + "=" + Escape(value));
    return fmt::to_string(fmt::join(fields, "&"));
}

// No proxy can reach a service on this machine.
std::string HostsWithoutProxy() {
    // Setting CURLOPT_NOPROXY replaces what curl would read from the environment, so the user's
    // own list has to be carried over.
    const char* fromUser = std::getenv("no_proxy");
    if (!fromUser) fromUser = std::getenv("NO_PROXY");
    // curl takes the star as "every host" only when it stands alone, so nothing may be put before
    // it.
    if (fromUser && std::string_view(fromUser) == "*") return fromUser;
    return fmt::format("localhost,127.0.0.1,::1,{}", fromUser ? fromUser : "");
}

}  // namespace

class CurlHttp::Transfer {
public:
    Transfer(CurlHttp& client, const HttpQuery& query, std::weak_ptr<HttpResponse> response)
        : multi(client.multi), response(std::move(response)) {
        if (!easy) throw std::bad_alloc();
        SetQuery(query);
        SetTrust(client.extraCaFile);
        // libcurl keeps this address, here and for the callback and the error text. A transfer
        // must therefore stay where it was built, which is why it cannot be copied and lives
        // behind a `unique_ptr`.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort waits for a name lookup under way.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi, easy);
    }

    // libcurl wants an easy handle taken out of its multi handle before it is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // True once the caller has dropped the response, and also after `Finish`, which lets go of it.
    bool IsOver() const { return response.expired(); }

    // Only marks the transfer as over. Erasing it here would remove its handle while `Poll` is
    // still reading the message about it.
    void Finish(CURLcode code) {
        if (const auto wanted = response.lock()) *wanted = Outcome(code);
        response.reset();
    }

private:
    void SetQuery(const HttpQuery& query) {
        curl_easy_setopt(easy, CURLOPT_URL, query.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // For libcurl 0 means no limit at all, so whatever truncates to 0 ms becomes 1 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(query.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // A redirect must not take a secure request into the clear.
        const bool isPlain = query.url.starts_with("http://");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isPlain ? "http,https" : "https");
        // Turns the request into a POST. The encoded text dies with this statement, so libcurl has
        // to take a copy; CURLOPT_POSTFIELDS would keep the pointer.
        if (query.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*query.form).c_str());
    }

    void SetTrust(const std::filesystem::path& extraCaFile) {
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // The system's folder of certificates is read on demand; parsing its bundle would take frames.
        const char* systemFolder = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &systemFolder);
        // Has to come before the extra file is set, because both use the same option and this
        // would clear it.
        if (systemFolder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        if (!extraCaFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, extraCaFile.c_str());
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // `Outcome` reports as a reply that is too large. A body of exactly 4 MiB still passes.
        if (body.size() + count > kMaxReplyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpResponse Outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) {
            return HttpResponse::Failure("The reply is too large", HttpResult::DataProcessingError);
        }
        if (code != CURLE_OK)
            return HttpResponse::Failure(errorText[0] ? errorText : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 also ends in CURLE_OK and arrives here as a reply. The body is
        // moved out, so this works once per transfer.
        return HttpResponse::Reply(static_cast<int>(status), std::move(body));
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::weak_ptr<HttpResponse> response;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp(std::filesystem::path extraCaFile) : extraCaFile(std::move(extraCaFile)) {
    multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("Cannot start the HTTP client");
    // libcurl's TLS writes raise this signal when the peer has gone.
    std::signal(SIGPIPE, SIG_IGN);
}

CurlHttp::~CurlHttp() {
    // The transfers detach themselves from the multi handle, so they must go while it still
    // exists.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlHttp::Start(const HttpQuery& query, std::weak_ptr<HttpResponse> response) {
    transfers.push_back(std::make_unique<Transfer>(*this, query, std::move(response)));
}

void CurlHttp::Poll() {
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

}  // namespace qb::platform
