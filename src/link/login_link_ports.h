#pragma once

#include "kitchen/kds_enums.h"
#include "kitchen/login_view_show_type.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

// What linking to the main cashier asks of the sign-in screens and of the configuration layer: the
// connecting dialog (which loads the whole configuration), the link's dialogs, toasts and spinner, the next
// route, the loaded configuration's facts, the work-style choice and the first configuration of a new
// device. The application implements it.
class LoginLinkPorts {
public:
    virtual ~LoginLinkPorts() = default;

    // Shows the connecting dialog; it loads the whole configuration and closes with true, or with false
    // when the user cancels.
    virtual void showConnectMianCashierDialog(std::function<void(bool loaded)> closed) = 0;
    // The link's one-button dialog; gives its id, and `closed` runs when the user has acknowledged it.
    virtual int showLinkFailureDialog(const QString &message, std::function<void()> closed = {}) = 0;
    // Closes the link-failure dialog that the link opened (dialogId as showLinkFailureDialog gave it).
    virtual void closeLinkFailureDialog(int dialogId) = 0;
    // The main cashier refused this KDS: its reason.
    virtual void showAuthRefusal(const QString &reason) = 0;
    // The spinner while a typed address opens; no tap may hide it.
    virtual void showConnecting(bool shown) = 0;
    // Replaces the sign-in screens by the next route.
    virtual void openRoute(const QString &route, const QVariantMap &extra = {}) = 0;
    virtual void setLoginViewIndex(LoginViewShowType index) = 0;

    // The loaded configuration: the device name and the chosen stalls (none when absent).
    virtual std::optional<QString> loadedKdsName() const = 0;
    virtual std::optional<QStringList> loadedStallIdList() const = 0;

    // The work-style dialog: the chosen work modes, or none when it was closed without a choice.
    virtual void showWorkStyleDialog(std::function<void(std::optional<QList<KdsWorkModeType>>)> chosen) = 0;
    virtual void initKdsAllConfig(const QStringList &workModeCodes, std::function<void(bool)> done) = 0;
    virtual void changeWorkMode(const QList<KdsWorkModeType> &modes) = 0;
};
