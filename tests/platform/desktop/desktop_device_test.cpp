/*
 * Checks which language the desktop device derives from the locale in the environment, and that it
 * refuses to open anything but a web address.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/headless/recording_log.h"

#include <gtest/gtest.h>

namespace qb::platform {
namespace {

TEST(DesktopDeviceTest, NamesTheLanguageOfTheLocale) {
    // Encoding and modifier suffixes are ignored, Chinese without a region counts as simplified,
    // and the C locale names no language.
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "English"},      {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"}, {"zh", "ChineseSimplified"},
        {"de@euro", "German"},           {"C.UTF-8", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(DesktopDevice(false).SystemLanguage(), language) << locale;
    }
    unsetenv("LC_ALL");
}

TEST(DesktopDeviceTest, OpensNothingButWebAddresses) {
    RecordingLog log;
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) DesktopDevice(false).OpenUrl(url);
    // One complaint for each of the four strings, the empty one included.
    EXPECT_EQ(log.Count("no web address"), 4);
}

}  // namespace
}  // namespace qb::platform
