#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The batch check-off dialog's single choice while it is open: its title and picture follow the work
// mode and the choice; "2" and "3" need merging within an order.
class BatchCheckOffChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int workMode READ workMode WRITE setWorkMode NOTIFY changed)
    Q_PROPERTY(QString choice READ choice NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    // Each option: code, title and description keys.
    Q_PROPERTY(QVariantList options READ options CONSTANT)

public:
    using QObject::QObject;

    int workMode() const { return m_workMode; }
    void setWorkMode(int mode);
    QString choice() const { return m_choice; }
    QString title() const;
    QString picture() const;
    static QVariantList options();

    // Opening: the mode's current code ("1" when empty) and whether it merges within an order.
    Q_INVOKABLE void start(const QString &code, bool mergeSameInOrder);
    // A tap on an option; gives the refusal's toast text or "" (the choice then changes).
    Q_INVOKABLE QString choose(const QString &code);

signals:
    void changed();

private:
    int m_workMode = 0;
    QString m_choice = QStringLiteral("1");
    bool m_mergeSameInOrder = false;
};
