/*
 * Asks for consent to personalised ads and opens the privacy document. GDPR checks for a stored
 * answer shortly after its first frame, and without one it shows the popup and stops game time.
 * Both choices end in Answer, which stores the choice, passes it on and lets time run again.
 */
#include "game/screens/ads/consent.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/device.h"
#include "game/screens/ads/ads_manager.h"

namespace qb {
namespace {

constexpr float kAskDelay = 1;

}  // namespace

void PrivacyButton::Describe(Fields& fields) {
    fields("url", url);
    fields.Operation("OpenPrivacy", this, &PrivacyButton::OpenPrivacy);
}

void PrivacyButton::OpenPrivacy() {
    Engine::Current().services.device.OpenUrl(url);
}

void GDPR::Describe(Fields& fields) {
    fields("gdprObject", gdprObject);
    fields("privacy", privacy);
    fields.Operation("OnUserClickAccept", this, &GDPR::OnUserClickAccept);
    fields.Operation("OnUserClickCancel", this, &GDPR::OnUserClickCancel);
    fields.Operation("OnUserClickPrivacyPolicy", this, &GDPR::OnUserClickPrivacyPolicy);
}

void GDPR::OnFirstFrame() {
    CallAfter(kAskDelay, [this] { CheckForGDPR(); });
}

// A scene load can take the popup away unanswered; nobody else would start the clock again.
void GDPR::OnDestroy() {
    // Without an open question the scale is left alone, as something else may have set it.
    if (asking) Time::SetScale(1);
}

void GDPR::CheckForGDPR() {
    // A refusal is a stored answer too, so it also ends the asking.
    if (Settings().HasKey(kConsentKey)) return;
    asking = true;
    gdprObject->SetActive(true);
    Time::SetScale(0);
}

void GDPR::OnUserClickAccept() {
    Answer(kConsentGiven);
}

void GDPR::OnUserClickCancel() {
    Answer(kConsentRefused);
}

void GDPR::OnUserClickPrivacyPolicy() {
    privacy->OpenPrivacy();
}

void GDPR::Answer(int answer) {
    // The answer must be stored before PassOnConsent, which takes no argument and reads it back
    // from the settings.
    Settings().SetInt(kConsentKey, answer);
    Settings().Save();
    AdsManager::THIS->PassOnConsent();

    asking = false;
    gdprObject->SetActive(false);
    Time::SetScale(1);
}

}  // namespace qb
