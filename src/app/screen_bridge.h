#pragma once

#include "device/ui_seams.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <functional>

// The screen layer's side of the toast, spinner and dialog seams: C++ callers and QML screens both
// come through here, and the QML frame shows what it is told.
class ScreenBridge : public QObject, public ToastSink, public LoadingSink, public DialogSink {
    Q_OBJECT
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingDismissible READ loadingDismissible NOTIFY loadingChanged)
public:
    explicit ScreenBridge(QObject *parent = nullptr);
    static ScreenBridge &instance();
    // Installs this object behind ToastUtils, RequestLoading and DialogUtils.
    void install();

    // Whether a screen is up (the spinner and dialogs need one); defaults to the navigator's stack.
    void setScreenCheck(std::function<bool()> check) { m_hasScreen = std::move(check); }

    // ToastSink: keys are translated, other texts are shown as they are.
    void toast(const QString &text) override;
    void showToastCenter(const QString &text) override;
    Q_INVOKABLE void showToast(const QString &text) { toast(text); }
    Q_INVOKABLE void showToastAtCenter(const QString &text) { showToastCenter(text); }

    // LoadingSink: one spinner at a time.
    void show() override { showLoading(true); }
    void dismiss() override { hideLoading(); }
    void showLoading(bool barrierDismissible) override;
    Q_INVOKABLE void hideLoading();
    // The spinner's overlay closed by itself (a tap on a dismissible barrier).
    Q_INVOKABLE void loadingClosed();
    bool loadingShown() const { return m_loadingShown; }
    bool loadingDismissible() const { return m_loadingDismissible; }

    // DialogSink
    int showAlertDialog(const AlertDialogRequest &request) override;
    void closeDialog(int id) override;
    // From QML: options title, content, confirmText, cancelText (keys or texts), dismissible.
    Q_INVOKABLE void showAlert(const QVariantMap &options, const QJSValue &onConfirm = {},
                               const QJSValue &onCancel = {});
    // The frame reports how a dialog ended: 1 confirm, 0 cancel, -1 closed by a tap outside.
    Q_INVOKABLE void answerDialog(int id, int answer);
    int openDialogs() const { return int(m_dialogs.size()); }

    // A picture that could not be loaded: logged once per name.
    Q_INVOKABLE void pictureMissing(const QString &name);

signals:
    void toastRequested(const QString &text, bool center);
    void loadingChanged();
    void dialogClosed(int id);
    void dialogRequested(int id, const QString &title, const QString &content, const QString &confirmText,
                         const QString &cancelText, bool dismissible);

private:
    bool hasScreen() const;

    bool m_loadingShown = false;
    bool m_loadingDismissible = true;
    int m_nextDialog = 1;
    QHash<int, AlertDialogRequest> m_dialogs;
    std::function<bool()> m_hasScreen;
    QSet<QString> m_missingPictures;
};
