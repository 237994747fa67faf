#pragma once

#include "ui/adapters/first_card_list_wait.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The home screen's commands and the facts of its personal-centre drawer, for QML: the refresh, the
// cashier link's progress (the loading overlay), logout and the log upload.
class HomeActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The cashier session's request in flight (the loading overlay), and whether the user asked for it.
    Q_PROPERTY(bool busy READ busy NOTIFY progressChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY progressChanged)
    // No card list has come since the screen asked for the first one (a spinner instead of "no dishes").
    Q_PROPERTY(bool waitingForCards READ waitingForCards NOTIFY waitingForCardsChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY accountChanged)
    // "+" country code, a blank and the masked phone number.
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY accountChanged)
    Q_PROPERTY(QString shopId READ shopId NOTIFY accountChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY accountChanged)
    Q_PROPERTY(QString deviceIp READ deviceIp NOTIFY accountChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion CONSTANT)
public:
    explicit HomeActions(QObject *parent = nullptr);
    static HomeActions *create(QQmlEngine *, QJSEngine *);

    bool busy() const;
    bool refreshing() const;
    bool waitingForCards() const { return m_firstList.waiting(); }
    QString userName() const { return m_userName; }
    QString phoneText() const { return m_phoneText; }
    QString shopId() const { return m_shopId; }
    QString shopName() const { return m_shopName; }
    QString deviceIp() const { return m_deviceIp; }
    QString softwareVersion() const;

    // The home screen's first card list: the card source asks the main cashier for it.
    Q_INVOKABLE void loadCards();
    Q_INVOKABLE void refresh();
    // Disconnects from the main cashier and replaces the route by "/login".
    Q_INVOKABLE void logout();
    Q_INVOKABLE void uploadLog();
    // Reads the account block's facts (the drawer does it when it is first built).
    Q_INVOKABLE void loadAccount();
    // The home screen listens to the barcode scanner while it exists; a scan is only traced.
    Q_INVOKABLE void registerScan(QObject *screen);
    Q_INVOKABLE void unregisterScan(QObject *screen);

signals:
    void progressChanged();
    void waitingForCardsChanged();
    void accountChanged();

private:
    void updateFirstList(const std::function<void(FirstCardListWait &)> &event);

    FirstCardListWait m_firstList;
    QString m_userName, m_phoneText, m_shopId, m_shopName, m_deviceIp;
};
