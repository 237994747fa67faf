#pragma once

#include "ui/models/guest_board_number_model.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QWindow>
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
    Q_PROPERTY(GuestBoardNumberModel *makingModel READ makingModel CONSTANT)
    Q_PROPERTY(GuestBoardNumberModel *readyModel READ readyModel CONSTANT)
    Q_PROPERTY(QString toggleKey READ toggleKey CONSTANT)

public:
    explicit GuestBoardState(GuestBoardFeed *feed, QObject *parent = nullptr);
    static GuestBoardState *create(QQmlEngine *, QJSEngine *);

    bool enabled() const;
    bool shown() const;
    void setShown(bool shown);
    GuestBoardNumberModel *makingModel() { return &m_making; }
    GuestBoardNumberModel *readyModel() { return &m_ready; }
    QString toggleKey() const;
    Q_INVOKABLE void toggle();
    // Shows the board's window full screen on its monitor, or as a window when there is only the main one.
    Q_INVOKABLE void showOn(QWindow *window) const;

    // The monitor for the board among `names` (the main one first): the one named `wanted`, else the
    // first other than the main one; -1 when there is only the main one (or `wanted` names it).
    static int chooseScreen(const QStringList &names, const QString &wanted);

signals:
    void shownChanged();

private:
    void follow();

    GuestBoardFeed *m_feed;
    GuestBoardNumberModel m_making;
    GuestBoardNumberModel m_ready;
};
