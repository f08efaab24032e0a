/*
 * Builds HTTP responses and ties each request to the handle that its caller holds. The handle owns
 * the response and the client gets only a weak pointer, so letting go of the handle is what
 * cancels.
 */
#include "engine/services/http.h"

#include <fmt/format.h>

namespace qb {

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return {};
}

HttpResponse HttpResponse::Reply(int status, std::string text) {
    constexpr int kFirstErrorStatus = 400;
    // Statuses up to 399 count as success, redirects included.
    if (status < kFirstErrorStatus) return {HttpResult::Success, status, std::move(text)};
    return {HttpResult::ProtocolError, status, std::move(text), fmt::format("HTTP status {}", status)};
}

HttpResponse HttpResponse::Failure(std::string error, HttpResult result) {
    return {.result = result, .error = std::move(error)};
}

const HttpResponse& HttpRequest::Response() const {
    static const HttpResponse kAborted = HttpResponse::Failure("Request aborted");
    return response ? *response : kAborted;
}

void HttpRequest::Abort() {
    // A finished response is kept, so aborting late loses nothing.
    if (!IsDone()) response.reset();
}

HttpRequest HttpClient::Send(const HttpQuery& query) {
    auto response = std::make_shared<HttpResponse>();
    // The local pointer keeps the response alive during Start, before the handle takes it over.
    Start(query, response);
    return HttpRequest(std::move(response));
}

}  // namespace qb
