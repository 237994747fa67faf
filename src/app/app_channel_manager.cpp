#include "app_channel_manager.h"

#include "app/localization_service.h"
#include "device/sp_util.h"

void AppChannelManager::setDefaultChannelLanguage() {
    SpUtil &sp = SpUtil::instance();
    if (!sp.getString(QStringLiteral("languageCode")).isEmpty() && !sp.getString(QStringLiteral("countryCode")).isEmpty())
        return;
    LocalizationService::instance().changeLanguage(QStringLiteral("zh_CN"));
    sp.putString(QStringLiteral("languageCode"), QStringLiteral("zh"));
    sp.putString(QStringLiteral("countryCode"), QStringLiteral("CN"));
}
