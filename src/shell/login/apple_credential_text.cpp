/*
 * Turns an Apple credential into text with bold tags for display. DescribeAppleIdCredential
 * gathers entries in a list through the small helpers and joins them with newlines at the end.
 * Optional parts that are absent add no entry, so the length of the text varies with what Apple
 * sent.
 */
#include "shell/login/apple_credential_text.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/services/apple_sign_in.h"

namespace qb {
namespace {

using Lines = std::vector<std::string>;

void AddField(Lines& lines, std::string_view label, std::string_view value) {
    lines.push_back(fmt::format("<b>{}:</b> {}", label, value));
}

void AddSecretLength(Lines& lines, std::string_view label, const std::optional<std::string>& secret) {
    // Shows the length but never the secret itself. An absent secret adds nothing, while a present
    // but empty one reads "0 bytes".
    if (secret) lines.push_back(fmt::format("<b>{} ({} bytes)</b>", label, secret->size()));
}

void AddOnceOnlyNotice(Lines& lines, std::string_view what) {
    // The empty entry becomes a blank line once the list is joined.
    lines.emplace_back();
    lines.push_back(fmt::format(
        "<b>{} RECEIVED: YOU WILL ONLY SEE THIS ONCE PER SIGN UP. SEND THIS INFORMATION TO YOUR BACKEND!</b>",
        what));
    lines.emplace_back("<b>You can test this again by revoking credentials in Settings</b>");
}

void AddName(Lines& lines, const std::string& label, const PersonName& name) {
    AddField(lines, label, name.standard);
    AddField(lines, label + " (Short)", name.brief);
    AddField(lines, label + " (Medium)", name.medium);
    AddField(lines, label + " (Long)", name.full);
    AddField(lines, label + " (Abbreviated)", name.abbreviated);
}

}  // namespace

std::string DescribeAppleIdCredential(const AppleCredential& credential) {
    Lines lines = {"RECEIVED APPLE ID CREDENTIAL.\nYOU CAN LOGIN/CREATE A USER WITH THIS"};
    AddField(lines, "Username", credential.user);
    AddField(lines, "Real user status", EnumName(credential.realUserStatus));
    if (credential.state) AddField(lines, "State", *credential.state);
    AddSecretLength(lines, "Identity token", credential.identityToken);
    AddSecretLength(lines, "Authorization Code", credential.authorizationCode);
    if (credential.authorizedScopes) {
        // Two scopes a and b read "a, b"; a present but empty list still gives the label.
        AddField(lines, "Authorized Scopes", fmt::to_string(fmt::join(*credential.authorizedScopes, ", ")));
    }
    if (credential.email) {
        AddOnceOnlyNotice(lines, "EMAIL");
        AddField(lines, "Email", *credential.email);
    }
    if (credential.fullName) {
        AddOnceOnlyNotice(lines, "NAME");
        AddName(lines, "Name", *credential.fullName);
        // Shown only along with a full name; a phonetic name alone is left out.
        if (credential.phoneticName) AddName(lines, "Phonetic name", *credential.phoneticName);
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace qb
