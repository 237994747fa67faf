#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class LinkStatus;

// The cashier link's status for the home screen's top bar: linked (quiet), reconnecting with the
// attempt, offline since a time, or the cashier's data unreadable. The text is a key with its arguments,
// translated where it is shown.
class LinkState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    Q_PROPERTY(bool offline READ offline NOTIFY changed)
    Q_PROPERTY(QString textKey READ textKey NOTIFY changed)
    Q_PROPERTY(QStringList textArgs READ textArgs NOTIFY changed)

public:
    explicit LinkState(LinkStatus *status, QObject *parent = nullptr);
    static LinkState *create(QQmlEngine *, QJSEngine *);

    bool linked() const;
    bool offline() const;
    QString textKey() const;
    QStringList textArgs() const;

signals:
    void changed();

private:
    LinkStatus *m_status;
};
