/*
 * Carries out what the sign-in's linking steps ask for by passing each request to a dialog, a
 * screen helper, the state container or the configuration sync. Requests that need an answer from
 * the user or the sync take a callback and return at once or when the dialog does; the loaded name
 * and stalls are read directly from the container's base setup.
 */
#include "app/app_login_link_ports.h"

#include "app/connect_mian_cashier_dialog.h"
#include "app/login_dialog_util.h"
#include "app/select_work_style_dialog.h"
#include "cloud/base_set_up_sync.h"
#include "device/ui_seams.h"
#include "state/provider_container.h"

// The four pointers are stored without taking ownership, so the objects behind them must outlive
// this one.
AppLoginLinkPorts::AppLoginLinkPorts(ProviderContainer *providers, BaseSetUpSync *baseSync,
                                     ConnectMianCashierDialog *connectDialog,
                                     SelectWorkStyleDialog *workStyleDialog)
    : m_providers(providers), m_baseSync(baseSync), m_connectDialog(connectDialog),
      m_workStyleDialog(workStyleDialog) {}

void AppLoginLinkPorts::showConnectMianCashierDialog(std::function<void(bool)> closed) {
    m_connectDialog->open(std::move(closed));
}

// The returned id is what closeLinkFailureDialog needs later. The user's choice is dropped:
// confirming and cancelling both just run closed, which may be empty.
int AppLinkScreens::showLinkFailureDialog(const QString &message, std::function<void()> closed) {
    return LoginDialogUtil::socketDiscountedDialog(message, [closed = std::move(closed)](bool) {
        if (closed) closed();
    });
}

void AppLinkScreens::closeLinkFailureDialog(int dialogId) {
    DialogUtils::closeDialog(dialogId);
}

void AppLinkScreens::showAuthRefusal(const QString &reason) {
    ToastUtils::showToastCenter(reason);
}

void AppLinkScreens::showConnecting(bool shown) {
    if (shown)
        RequestLoading::showLoading(false);
    else
        RequestLoading::dismiss();
}

// An empty map is passed on as an invalid QVariant, so the route can tell "no extra" from a map.
void AppLinkScreens::openRoute(const QString &route, const QVariantMap &extra) {
    RouterHelper::pushReplacementWithoutContext(route, extra.isEmpty() ? QVariant() : QVariant(extra));
}

void AppLoginLinkPorts::setLoginViewIndex(LoginViewShowType index) {
    m_providers->loginViewShowIndexProvider()->setState(index);
}

// Reads the setting at the time of the call, so a value loaded by the connecting dialog is seen
// only once that has finished.
std::optional<QString> AppLoginLinkPorts::loadedKdsName() const {
    return m_providers->baseSetup()->oldSetting().kdsName;
}

std::optional<QStringList> AppLoginLinkPorts::loadedStallIdList() const {
    return m_providers->baseSetup()->oldSetting().stallIdList;
}

void AppLoginLinkPorts::showWorkStyleDialog(
    std::function<void(std::optional<QList<KdsWorkModeType>>)> chosen) {
    m_workStyleDialog->open(std::move(chosen));
}

// The codes are converted one for one, keeping their order and any duplicates; an empty list
// reaches the sync as an empty list.
void AppLoginLinkPorts::initKdsAllConfig(const QStringList &workModeCodes, std::function<void(bool)> done) {
    QList<KdsWorkModeType> modes;
    for (const QString &code : workModeCodes)
        modes << kdsWorkModeTypeFromValue(code);
    m_baseSync->initKdsAllConfig(modes, std::move(done));
}

void AppLoginLinkPorts::changeWorkMode(const QList<KdsWorkModeType> &modes) {
    m_providers->kdsWorkMode()->changeWorkMode(modes);
}
