#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class BoardSnapshotKeeper;

// Whether the cards shown are the stored board of an earlier run, not yet confirmed by the main cashier,
// and the time ("HH:mm") they were current.
class BoardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool stale READ stale NOTIFY changed)
    Q_PROPERTY(QString staleSince READ staleSince NOTIFY changed)

public:
    explicit BoardState(BoardSnapshotKeeper *keeper, QObject *parent = nullptr);
    static BoardState *create(QQmlEngine *, QJSEngine *);

    bool stale() const;
    QString staleSince() const;

signals:
    void changed();

private:
    BoardSnapshotKeeper *m_keeper;
};
