/*
 * Serves HTTP queries from a list of URL parts with their responses. `Start` queues a query with
 * its deadline, and `Poll` writes the answer into the response that the caller still holds.
 */
#include "platform/headless/scripted_http.h"

namespace qb::platform {

void ScriptedHttp::Answer(std::string urlPart, HttpResponse response) {
    // New answers go to the front because `AnswerTo` takes the first that fits.
    answers.emplace(answers.begin(), std::move(urlPart), std::move(response));
}

void ScriptedHttp::Answer(std::string urlPart, std::string text) {
    constexpr int kOk = 200;
    Answer(std::move(urlPart), HttpResponse::Reply(kOk, std::move(text)));
}

void ScriptedHttp::Start(const HttpQuery& query, std::weak_ptr<HttpResponse> response) {
    queries.push_back(query);
    const auto deadline = clock.Uptime() + std::chrono::duration<double>(query.timeoutSeconds);
    waiting.push_back({query.url, deadline, std::move(response)});
}

HttpResponse ScriptedHttp::AnswerTo(const Waiting& request) const {
    // The deadline comes before any answer: a query started at 5 s with a timeout of 10 s fails
    // from 15 s on, even if an answer fits.
    if (clock.Uptime() >= request.deadline) return HttpResponse::Failure("Request timed out");
    for (const auto& [urlPart, response] : answers) {
        if (request.url.find(urlPart) != std::string::npos) return response;
    }
    return HttpResponse::Failure("Cannot connect to the host");
}

void ScriptedHttp::Poll() {
    std::erase_if(waiting, [this](const Waiting& request) {
        const auto response = request.response.lock();
        if (!response) return true;
        *response = AnswerTo(request);
        // A held request got a response that is still in progress, so it stays for the next poll.
        return response->result != HttpResult::InProgress;
    });
}

}  // namespace qb::platform
