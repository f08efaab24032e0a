#pragma once

#include "engine/services/http.h"

#include <filesystem>

namespace qb::platform {

// HTTP and HTTPS on libcurl. Transfers advance only in `Poll`.
class CurlHttp final : public HttpClient {
public:
    // `extraCaFile` names PEM certificates to trust beside the system's.
    explicit CurlHttp(std::filesystem::path extraCaFile = {});
    ~CurlHttp() override;

    void Poll() override;

private:
    class Transfer;

    void Start(const HttpQuery& query, std::weak_ptr<HttpResponse> response) override;

    std::filesystem::path extraCaFile;
    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace qb::platform
