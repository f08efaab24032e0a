#pragma once

#include <string>

namespace qb {

struct AdError {
    std::string name, message;
};

enum class AdCompletion { Skipped, Completed };

// How an ads service answers. It calls on the main thread.
class AdsListener {
public:
    virtual ~AdsListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const AdError& error) = 0;
    virtual void OnZorvaAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnZorvaAdsFailedToLoad(const std::string& placementId, const AdError& error) = 0;
    virtual void OnZorvaAdsShowStart(const std::string& placementId) = 0;
    virtual void OnZorvaAdsShowClick(const std::string& placementId) = 0;
    virtual void OnZorvaAdsShowComplete(const std::string& placementId, AdCompletion completionState) = 0;
    virtual void OnZorvaAdsShowFailure(const std::string& placementId, const AdError& error) = 0;
};

// A source of video ads. A placement is loaded, shown once, and must then be loaded again.
class AdsService {
public:
    virtual ~AdsService() = default;

    // The listener hears of everything that follows, and must live as long as the service.
    virtual void Initialize(const std::string& gameId, AdsListener& listener) = 0;
    // Whether the player agrees to ads chosen for them. Until it is called, they do not.
    virtual void SetPersonalized(bool allowed) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace qb
