#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,      // no reply: unreachable, refused peer, time-out or abort
    ProtocolError,        // a reply with a status of 400 or above
    DataProcessingError,  // a reply that could not be decoded, or was too large
};

std::string_view ToString(HttpResult result);

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpQuery {
    std::string url;
    std::optional<HttpForm> form;  // makes the query a POST
    float timeoutSeconds = 30;     // real time
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string text;
    std::string error;

    static HttpResponse Reply(int status, std::string text);
    static HttpResponse Failure(std::string error, HttpResult result = HttpResult::ConnectionError);
};

// A request under way: a routine waits until it `IsDone`. Dropping the handle aborts it.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpResponse> response) : response(std::move(response)) {}
    HttpRequest(HttpRequest&&) = default;
    HttpRequest& operator=(HttpRequest&&) = default;

    bool IsDone() const { return Response().result != HttpResult::InProgress; }
    // A handle without a request reads as aborted.
    const HttpResponse& Response() const;
    // Ends an unfinished request at once, as a connection error.
    void Abort();

private:
    std::shared_ptr<HttpResponse> response;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Never blocks, and never finishes the request before the next `Poll`.
    [[nodiscard]] HttpRequest Send(const HttpQuery& query);
    [[nodiscard]] HttpRequest Get(std::string url) { return Send({.url = std::move(url)}); }

    // Called by the engine at the top of each frame.
    virtual void Poll() = 0;

protected:
    // `response` expires when the caller drops or aborts the request.
    virtual void Start(const HttpQuery& query, std::weak_ptr<HttpResponse> response) = 0;
};

}  // namespace qb
