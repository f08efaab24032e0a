#pragma once

#include "engine/services/clock.h"
#include "engine/services/http.h"

namespace qb::platform {

// Answers each request at the next poll. A URL without an answer fails as unreachable.
class ScriptedHttp final : public HttpClient {
public:
    explicit ScriptedHttp(const Clock& clock) : clock(clock) {}

    // For every URL that contains `urlPart`, waiting requests included. The latest answer that fits wins.
    void Answer(std::string urlPart, HttpResponse response);
    void Answer(std::string urlPart, std::string text);
    // Keeps such requests waiting until they are answered, are aborted or time out.
    void Hold(std::string urlPart) { Answer(std::move(urlPart), HttpResponse{}); }

    void Poll() override;

    std::vector<HttpQuery> queries;

private:
    struct Waiting {
        std::string url;
        std::chrono::duration<double> deadline;
        std::weak_ptr<HttpResponse> response;
    };

    void Start(const HttpQuery& query, std::weak_ptr<HttpResponse> response) override;
    HttpResponse AnswerTo(const Waiting& request) const;

    const Clock& clock;
    std::vector<std::pair<std::string, HttpResponse>> answers;
    std::vector<Waiting> waiting;
};

}  // namespace qb::platform
