#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class GuestBoardFeed;

// The guests' board as its window reads it: the two columns' numbers, whether it shows, the key that
// shows and hides it, and the monitor it fills.
class GuestBoardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QStringList making READ making NOTIFY changed)
    Q_PROPERTY(QStringList ready READ ready NOTIFY changed)
    Q_PROPERTY(QString toggleKey READ toggleKey CONSTANT)
    // Index into the application's screens of the monitor to fill, -1 for a window on the main one.
    Q_PROPERTY(int screenIndex READ screenIndex NOTIFY shownChanged)

public:
    explicit GuestBoardState(GuestBoardFeed *feed, QObject *parent = nullptr);
    static GuestBoardState *create(QQmlEngine *, QJSEngine *);

    bool enabled() const;
    bool shown() const;
    void setShown(bool shown);
    QStringList making() const;
    QStringList ready() const;
    QString toggleKey() const;
    int screenIndex() const;
    Q_INVOKABLE void toggle();

    // The monitor for the board among `names` (the main one first): the one named `wanted`, else the
    // first other than the main one; -1 when there is only the main one (or `wanted` names it).
    static int chooseScreen(const QStringList &names, const QString &wanted);

signals:
    void changed();
    void shownChanged();

private:
    GuestBoardFeed *m_feed;
};
