#pragma once

#include "link/login_link_ports.h"

class BaseSetUpSync;
class ConnectMianCashierDialog;
class ProviderContainer;
class SelectWorkStyleDialog;

// What linking from the sign-in screens shows: the link's dialogs, toasts, spinner and routes, through
// the screens' seams.
class AppLinkScreens : public LoginLinkPorts {
public:
    int showLinkFailureDialog(const QString &message, std::function<void()> closed) override;
    void closeLinkFailureDialog(int dialogId) override;
    void showAuthRefusal(const QString &reason) override;
    void showConnecting(bool shown) override;
    void openRoute(const QString &route, const QVariantMap &extra) override;
};

// The program's side of linking from the sign-in screens: the connecting dialog (which loads the whole
// configuration), the work-style choice, the first configuration of a new device and the sign-in view cell.
class AppLoginLinkPorts : public AppLinkScreens {
public:
    AppLoginLinkPorts(ProviderContainer *providers, BaseSetUpSync *baseSync,
                      ConnectMianCashierDialog *connectDialog, SelectWorkStyleDialog *workStyleDialog);

    void showConnectMianCashierDialog(std::function<void(bool loaded)> closed) override;
    void setLoginViewIndex(LoginViewShowType index) override;
    std::optional<QString> loadedKdsName() const override;
    std::optional<QStringList> loadedStallIdList() const override;
    void showWorkStyleDialog(std::function<void(std::optional<QList<KdsWorkModeType>>)> chosen) override;
    void initKdsAllConfig(const QStringList &workModeCodes, std::function<void(bool)> done) override;
    void changeWorkMode(const QList<KdsWorkModeType> &modes) override;

private:
    ProviderContainer *m_providers;
    BaseSetUpSync *m_baseSync;
    ConnectMianCashierDialog *m_connectDialog;
    SelectWorkStyleDialog *m_workStyleDialog;
};
