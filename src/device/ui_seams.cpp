/*
 * Passes the core's static calls on to whichever sink is installed at that moment, one pointer per
 * kind of request. Without a sink, toasts, dialogs and navigation leave a debug trace, while
 * spinner calls are dropped silently.
 */
#include "device/ui_seams.h"

#include <QDebug>

namespace {
// Not owned and not locked: whoever installs a sink keeps it alive until it is replaced or reset
// with nullptr.
ToastSink *g_toast = nullptr;
LoadingSink *g_loading = nullptr;
DialogSink *g_dialog = nullptr;
NavigationSink *g_navigation = nullptr;

// Prints only in builds with KDS_DEBUG_TRACES; elsewhere the arguments are marked as unused to
// avoid warnings.
void traceUnhandled(const char *what, const QString &detail) {
#ifdef KDS_DEBUG_TRACES
    qDebug().noquote() << "no screen for" << what << detail;
#else
    Q_UNUSED(what)
    Q_UNUSED(detail)
#endif
}
} // namespace

void ToastUtils::toast(const QString &text) {
    if (g_toast)
        g_toast->toast(text);
    else
        traceUnhandled("toast", text);
}
void ToastUtils::showToastCenter(const QString &text) {
    if (g_toast)
        g_toast->showToastCenter(text);
    else
        traceUnhandled("toast", text);
}
void ToastUtils::setSink(ToastSink *sink) {
    g_toast = sink;
}

void RequestLoading::show() {
    if (g_loading) g_loading->show();
}
void RequestLoading::showLoading(bool barrierDismissible) {
    if (g_loading) g_loading->showLoading(barrierDismissible);
}
void RequestLoading::dismiss() {
    if (g_loading) g_loading->dismiss();
}
void RequestLoading::setSink(LoadingSink *sink) {
    g_loading = sink;
}

int DialogUtils::showAlertDialog(const AlertDialogRequest &request) {
    if (g_dialog) return g_dialog->showAlertDialog(request);
    // Without a screen neither callback runs, so a caller waiting for an answer gets none and can
    // tell by the id 0.
    traceUnhandled("dialog", request.content);
    return 0;
}
void DialogUtils::closeDialog(int id) {
    // Skips the 0 that showAlertDialog gives when nothing was shown, so callers may pass their id
    // on unchecked.
    if (g_dialog && id != 0) g_dialog->closeDialog(id);
}
void DialogUtils::setSink(DialogSink *sink) {
    g_dialog = sink;
}

void RouterHelper::pushReplacementWithoutContext(const QString &location, const QVariant &extra) {
    if (g_navigation)
        g_navigation->pushReplacement(location, extra);
    else
        traceUnhandled("route", location);
}
void RouterHelper::pushNamed(const QString &name, const QVariant &extra) {
    if (g_navigation)
        g_navigation->pushNamed(name, extra);
    else
        traceUnhandled("route", name);
}
void RouterHelper::pop(const QVariant &result) {
    if (g_navigation)
        g_navigation->pop(result);
    else
        traceUnhandled("route", QStringLiteral("pop"));
}
void RouterHelper::setSink(NavigationSink *sink) {
    g_navigation = sink;
}
