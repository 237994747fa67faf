#pragma once

// Defaults that depend on the distribution channel of the program.
class AppChannelManager {
public:
    // First run: Simplified Chinese, stored as "languageCode" "zh" and "countryCode" "CN".
    static void setDefaultChannelLanguage();
};
