/*
 * Turns signals of the cloud layer into toasts, either plain or centred. Process-wide notices are
 * connected once behind a static flag, while the settings editors are connected on each call of
 * showSetUpNotices().
 */
#include "app/cloud_toasts.h"

#include "cloud/base_set_up_sync.h"
#include "cloud/cloud_notices.h"
#include "cloud/set_up_main_sync.h"
#include "cloud/special_set_up_sync.h"
#include "device/ui_seams.h"

namespace {

const QString kSaved = QStringLiteral("kds_set_save_success");

void toast(const QString &text) {
    ToastUtils::toast(text);
}

void toastCenter(const QString &text) {
    ToastUtils::showToastCenter(text);
}

} // namespace

void CloudToasts::showCloudNotices() {
    // A second start-up in one process (the tests) must not show every failure twice.
    static const bool connected = [] {
        CloudNotices &notices = CloudNotices::instance();
        // The signal's own text goes straight into the toast function, so the signal's arguments
        // must stay compatible with toast().
        QObject::connect(&notices, &CloudNotices::requestFailed, &notices, toast);
        QObject::connect(&notices, &CloudNotices::signInKeyFailed, &notices, toast);
        QObject::connect(&notices, &CloudNotices::signInFailed, &notices, toastCenter);
        return true;
    }();
    (void)connected;
}

// Call this once for a given set of editors: the connections are not deduplicated, so a second
// call would show every toast twice.
void CloudToasts::showSetUpNotices(BaseSetUpSync &base, std::initializer_list<SpecialSetUpSync *> special,
                                   SetUpMainSync &main) {
    // The lambda supplies the fixed kSaved text here, whereas the refusals bring their own.
    QObject::connect(&base, &BaseSetUpSync::saved, &base, [] { toastCenter(kSaved); });
    QObject::connect(&base, &BaseSetUpSync::saveRefused, &base, toastCenter);
    QObject::connect(&base, &BaseSetUpSync::editRefused, &base, toast);
    for (SpecialSetUpSync *sync : special) {
        QObject::connect(sync, &SpecialSetUpSync::saved, sync, [] { toastCenter(kSaved); });
        QObject::connect(sync, &SpecialSetUpSync::editRefused, sync, toast);
    }
    QObject::connect(&main, &SetUpMainSync::leaveRefused, &main, toastCenter);
}
