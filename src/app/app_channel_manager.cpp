/*
 * Switches the running language and stores both codes, unless a complete language and country pair
 * is already stored.
 */
#include "app_channel_manager.h"

#include "app/localization_service.h"
#include "device/local_repository.h"

void AppChannelManager::setDefaultChannelLanguage() {
    LocalRepository &repo = LocalRepository::instance();
    // One missing code is enough: a stored "en" without a country is replaced by "zh" and "CN".
    if (!repo.getLanguageCode().isEmpty() && !repo.getCountyCode().isEmpty()) return;
    LocalizationService::instance().changeLanguage(QStringLiteral("zh_CN"));
    repo.saveLanguageCode(QStringLiteral("zh"));
    repo.saveCountyCode(QStringLiteral("CN"));
}
