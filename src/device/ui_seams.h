#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// What the core asks of the screens: toasts, the loading spinner, the shared confirmation dialog and
// navigation. The QML shell installs one implementation of each; tests install fakes. Until one is
// installed the calls are traced and otherwise ignored, so the core never depends on a screen.

// A toast text is either a translation key ("kds_…", "net_error", …) or a message of a server;
// the screen translates keys and shows other texts as they are.
class ToastSink {
public:
    virtual ~ToastSink() = default;
    virtual void toast(const QString &text) = 0;
    virtual void showToastCenter(const QString &text) = 0;
};

class ToastUtils {
public:
    static void toast(const QString &text);
    static void showToastCenter(const QString &text);
    static void setSink(ToastSink *sink);
};

class LoadingSink {
public:
    virtual ~LoadingSink() = default;
    virtual void show() = 0;
    virtual void dismiss() = 0;
    // A spinner whose barrier a tap may close (true) or not; sinks that make no difference show it as show().
    virtual void showLoading(bool barrierDismissible) {
        (void)barrierDismissible;
        show();
    }
};

// The one global spinner: show/dismiss are counted by the sink, never stacked.
class RequestLoading {
public:
    static void show();
    static void dismiss();
    static void showLoading(bool barrierDismissible = true);
    static void hideLoading() { dismiss(); }
    static void setSink(LoadingSink *sink);
};

struct AlertDialogRequest {
    QString title;   // translation key or text
    QString content; // translation key or text
    QString confirmText;
    QString cancelText; // empty: no cancel button
    bool dismissible = false;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

class DialogSink {
public:
    virtual ~DialogSink() = default;
    // Gives an id by which the caller can close the dialog again.
    virtual int showAlertDialog(const AlertDialogRequest &request) = 0;
    // Closes a dialog that is still open without running its callbacks; an unknown id does nothing.
    virtual void closeDialog(int id) = 0;
};

class DialogUtils {
public:
    // The dialog's id, 0 when no screen shows dialogs.
    static int showAlertDialog(const AlertDialogRequest &request);
    static void closeDialog(int id);
    static void setSink(DialogSink *sink);
};

class NavigationSink {
public:
    virtual ~NavigationSink() = default;
    virtual void pushReplacement(const QString &location, const QVariant &extra) = 0;
    virtual void pushNamed(const QString &name, const QVariant &extra) = 0;
    virtual void pop(const QVariant &result) = 0;
};

// Route names: "/", "/login", "/home", "/setUpMainView", "/goodsShowTemplate".
class RouterHelper {
public:
    static void replaceNamedWithoutContext() { pushReplacementWithoutContext(QStringLiteral("/login")); }
    static void pushReplacementWithoutContext(const QString &location, const QVariant &extra = {});
    static void pushNamed(const QString &name, const QVariant &extra = {});
    static void pop(const QVariant &result = {});
    static void setSink(NavigationSink *sink);
};
