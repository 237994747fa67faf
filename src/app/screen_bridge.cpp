/*
 * Turns toast, spinner and dialog requests into signals for the screen and takes the screen's
 * answers back. After install() the three utility classes reach this object as their sink. A
 * dialog request is kept under its id until it is answered or closed, and its callbacks are run
 * from that stored copy. Texts go through AppText::tr on the way out.
 */
#include "screen_bridge.h"

#include "app/app_navigator.h"
#include "app/app_text.h"
#include "device/log_work.h"

ScreenBridge::ScreenBridge(QObject *parent) : QObject(parent) {}

ScreenBridge &ScreenBridge::instance() {
    static ScreenBridge bridge;
    return bridge;
}

void ScreenBridge::install() {
    ToastUtils::setSink(this);
    RequestLoading::setSink(this);
    DialogUtils::setSink(this);
}

bool ScreenBridge::hasScreen() const {
    return m_hasScreen ? m_hasScreen() : AppNavigator::instance().hasScreen();
}

void ScreenBridge::toast(const QString &text) {
    if (text.isEmpty()) return;
    emit toastRequested(AppText::tr(text), false);
}

void ScreenBridge::showToastCenter(const QString &text) {
    if (text.isEmpty()) return;
    emit toastRequested(AppText::tr(text), true);
}

void ScreenBridge::showLoading(bool barrierDismissible) {
    // A second request while the spinner is up changes nothing, so the first caller's dismissible
    // setting stays in force.
    if (m_loadingShown || !hasScreen()) return;
    m_loadingShown = true;
    m_loadingDismissible = barrierDismissible;
    emit loadingChanged();
}

void ScreenBridge::hideLoading() {
    // Only the spinner itself is closed, never a dialog that opened above it.
    if (!m_loadingShown || !hasScreen()) return;
    m_loadingShown = false;
    emit loadingChanged();
}

void ScreenBridge::loadingClosed() {
    // The overlay is already gone here, so no screen is needed to clear the flag.
    if (!m_loadingShown) return;
    m_loadingShown = false;
    emit loadingChanged();
}

void ScreenBridge::closeDialog(int id) {
    // Closing from code runs neither callback. An id already answered or closed is no longer in
    // the table, so no second signal goes out.
    if (m_dialogs.remove(id) == 0) return;
    emit dialogClosed(id);
}

int ScreenBridge::showAlertDialog(const AlertDialogRequest &request) {
    const int id = m_nextDialog++;
    // Stored before the signal, so that a directly connected slot can answer the id at once.
    m_dialogs.insert(id, request);
    emit dialogRequested(
        id, AppText::tr(request.title), AppText::tr(request.content), AppText::tr(request.confirmText),
        request.cancelText.isEmpty() ? QString() : AppText::tr(request.cancelText), request.dismissible);
    return id;
}

void ScreenBridge::showAlert(const QVariantMap &options, const QJSValue &onConfirm,
                             const QJSValue &onCancel) {
    AlertDialogRequest request;
    request.title = options.value(QStringLiteral("title")).toString();
    request.content = options.value(QStringLiteral("content")).toString();
    request.confirmText = options.value(QStringLiteral("confirmText")).toString();
    request.cancelText = options.value(QStringLiteral("cancelText")).toString();
    request.dismissible = options.value(QStringLiteral("dismissible")).toBool();
    // A value that is not callable leaves the callback empty, and answerDialog() then skips it.
    if (onConfirm.isCallable()) request.onConfirm = [onConfirm]() mutable { onConfirm.call(); };
    if (onCancel.isCallable()) request.onCancel = [onCancel]() mutable { onCancel.call(); };
    showAlertDialog(request);
}

void ScreenBridge::answerDialog(int id, int answer) {
    const auto it = m_dialogs.constFind(id);
    if (it == m_dialogs.cend()) return;
    // The request is copied and its entry erased before a callback runs, because the callback may
    // open another dialog and change the table. A repeated answer then finds no entry. Answer -1
    // removes the dialog without calling anything.
    const AlertDialogRequest request = *it;
    m_dialogs.erase(it);
    if (answer == 1 && request.onConfirm)
        request.onConfirm();
    else if (answer == 0 && request.onCancel)
        request.onCancel();
}

void ScreenBridge::pictureMissing(const QString &name) {
    if (m_missingPictures.contains(name)) return;
    m_missingPictures.insert(name);
    LogWork::instance().writeLog(QStringLiteral("picture missing: assets/images/") + name);
}
