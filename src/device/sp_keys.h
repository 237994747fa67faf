#pragma once

#include <QLatin1String>

// Every preference key the program uses. The values are the stored names and must never change.
namespace SpKeys {
inline constexpr QLatin1String shopId{"shopId"};
inline constexpr QLatin1String shopName{"shopName"};
inline constexpr QLatin1String cashierId{"cashierId"};
inline constexpr QLatin1String shopPhone{"shopPhone"};
// Stored encrypted (SecretBox); SpUtil encrypts on write and decrypts on read.
inline constexpr QLatin1String shopPassword{"shopPassword"};
inline constexpr QLatin1String selectCountry{"selectCountry"};
inline constexpr QLatin1String kdsIpPort{"kdsIpPort"};
inline constexpr QLatin1String uuid{"SP_UUID"};
inline constexpr QLatin1String deviceId{"deviceId"};
inline constexpr QLatin1String brandSn{"brandSn"};
inline constexpr QLatin1String deviceType{"deviceType"};
inline constexpr QLatin1String appOs{"appOs"};
inline constexpr QLatin1String osVersion{"osVersion"};
inline constexpr QLatin1String devicesInfo{"devicesInfo"};
inline constexpr QLatin1String countryCode{"countryCode"};
inline constexpr QLatin1String languageCode{"languageCode"};
inline constexpr QLatin1String win7VoicePlaySwitch{"win7VoicePlaySwitch"};
inline constexpr QLatin1String badCertification{"sp_bad_certification"};
inline constexpr QLatin1String baseUrl{"cache_key_base_url"};
inline constexpr QLatin1String lastBuild{"cache_key_last_build"};
// Seconds between two quiet checks of the board against the main cashier.
inline constexpr QLatin1String boardCheckSeconds{"board_check_seconds"};
// Local settings of the dish operations kept while the main cashier is away: how many at most, and for how
// many minutes after the oldest one new ones are still taken.
inline constexpr QLatin1String offlineBumpLimit{"kds_offline_bump_limit"};
inline constexpr QLatin1String offlineBumpMaxMinutes{"kds_offline_bump_max_minutes"};
// Local settings of what stands out on the cards: the change marks, and the allergen words and their switch.
inline constexpr QLatin1String cardChangeMarks{"kds_card_change_marks"};
inline constexpr QLatin1String allergenHighlight{"kds_allergen_highlight"};
inline constexpr QLatin1String allergenWords{"kds_allergen_words"};
} // namespace SpKeys
