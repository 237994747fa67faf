#pragma once

#include "app/connect_mian_cashier_dialog.h"
#include "app/login_view_controller.h"
#include "app/select_work_style_dialog.h"
#include "link/input_ip_model.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class LoginIpLinkController;
class ProviderContainer;
class QQmlEngine;
class QJSEngine;

// The sign-in screens' state under Qt-style names: the sub-view cell, the account form, the link with its
// manual entry and dialogs, and the texts the frame formats (language names, the version line).
class LoginState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // True while the link view is shown (loginIpView); every other value shows the account view.
    Q_PROPERTY(bool linkViewShown READ linkViewShown NOTIFY viewChanged)
    Q_PROPERTY(LoginViewController *form READ form CONSTANT)
    Q_PROPERTY(InputIpModel *inputIp READ inputIp CONSTANT)
    Q_PROPERTY(ConnectMianCashierDialog *connectDialog READ connectDialog CONSTANT)
    Q_PROPERTY(SelectWorkStyleDialog *workStyleDialog READ workStyleDialog CONSTANT)
    Q_PROPERTY(bool manualMode READ manualMode NOTIFY manualModeChanged)
    Q_PROPERTY(QString ownIp READ ownIp NOTIFY ownIpChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QStringList languageCodes READ languageCodes CONSTANT)
    // The country drop-down's rows: the names, and beside them their "+" dial codes.
    Q_PROPERTY(QStringList countryLabels READ countryLabels NOTIFY countriesChanged)
    Q_PROPERTY(QStringList countryDialCodes READ countryDialCodes NOTIFY countriesChanged)

public:
    LoginState(ProviderContainer *providers, LoginViewController *form, LoginIpLinkController *link,
               InputIpModel *inputIp, ConnectMianCashierDialog *connectDialog,
               SelectWorkStyleDialog *workStyleDialog, QObject *parent = nullptr);
    static LoginState *create(QQmlEngine *, QJSEngine *);

    bool linkViewShown() const;
    LoginViewController *form() const { return m_form; }
    InputIpModel *inputIp() const { return m_inputIp; }
    ConnectMianCashierDialog *connectDialog() const { return m_connectDialog; }
    SelectWorkStyleDialog *workStyleDialog() const { return m_workStyleDialog; }
    bool manualMode() const;
    QString ownIp() const;
    static QString versionText();
    static QStringList languageNames();
    static QStringList languageCodes();
    // "繁體中文" for zh with HK, "简体中文" for other zh, "English" for en, else the language code.
    Q_INVOKABLE static QString localeName(const QString &locale);
    Q_INVOKABLE static int languageIndex(const QString &locale) {
        return int(languageCodes().indexOf(locale));
    }
    QStringList countryLabels() const;
    QStringList countryDialCodes() const;
    // Fetches the country list again each time the drop-down opens (an empty list when it fails).
    Q_INVOKABLE void loadCountries();
    // A row's dial code ("" when absent).
    Q_INVOKABLE QString countryCode(int row) const;

    // The back link of the link view.
    Q_INVOKABLE void showAccountView();
    // The link view after its first frame, and when it goes away.
    Q_INVOKABLE void startLink();
    Q_INVOKABLE void leaveLink();
    // The manual-entry button: the automatic search stops, the own address is asked for.
    Q_INVOKABLE void switchToManual();
    Q_INVOKABLE void connectTyped();

signals:
    void viewChanged();
    void manualModeChanged();
    void ownIpChanged();
    void countriesChanged();

private:
    ProviderContainer *m_providers;
    LoginViewController *m_form;
    LoginIpLinkController *m_link;
    InputIpModel *m_inputIp;
    ConnectMianCashierDialog *m_connectDialog;
    SelectWorkStyleDialog *m_workStyleDialog;
};

// The sign-in objects that QML reaches through LoginState's properties.
struct LoginViewControllerForeign {
    Q_GADGET
    QML_FOREIGN(LoginViewController)
    QML_ANONYMOUS
};
struct VerifyCodeButtonForeign {
    Q_GADGET
    QML_FOREIGN(VerifyCodeButton)
    QML_ANONYMOUS
};
struct InputIpModelForeign {
    Q_GADGET
    QML_FOREIGN(InputIpModel)
    QML_ANONYMOUS
};
struct ConnectMianCashierDialogForeign {
    Q_GADGET
    QML_FOREIGN(ConnectMianCashierDialog)
    QML_ANONYMOUS
};
struct SelectWorkStyleDialogForeign {
    Q_GADGET
    QML_FOREIGN(SelectWorkStyleDialog)
    QML_ANONYMOUS
};
