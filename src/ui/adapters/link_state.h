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
    // Linked, and a board check has just corrected lines: the text is shown for a few seconds.
    Q_PROPERTY(bool notice READ notice NOTIFY changed)
    // When the board was last checked against the cashier, "HH:mm" ("" before the first check).
    Q_PROPERTY(QString verifiedAt READ verifiedAt NOTIFY changed)

public:
    explicit LinkState(LinkStatus *status, QObject *parent = nullptr);
    static LinkState *create(QQmlEngine *, QJSEngine *);

    bool linked() const;
    bool offline() const;
    QString textKey() const;
    QStringList textArgs() const;
    bool notice() const;
    QString verifiedAt() const;

signals:
    void changed();

private:
    LinkStatus *m_status;
};
