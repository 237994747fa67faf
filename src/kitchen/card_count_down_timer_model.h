#pragma once

#include "kitchen/cashier_push.h"
#include "kitchen/dish_status_trans_link.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

// The five-second undo notice after this KDS's own finish: a counter from 5 that a one-second timer lowers
// while it is above 1; the tick that finds 1 closes the notice. Undo sends the reverse operation for the
// pushed lines, then closes.
class CardCountDownTimerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int counter READ counter NOTIFY counterChanged)
    Q_PROPERTY(QString tableText READ tableText CONSTANT)
    Q_PROPERTY(QString dishText READ dishText CONSTANT)
    // The two parts of dishText, so that a narrow panel can cut the name and keep the count.
    Q_PROPERTY(QString dishName READ dishName CONSTANT)
    Q_PROPERTY(QString countText READ countText CONSTANT)
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
public:
    CardCountDownTimerModel(MqttKdsContent content, KdsDishStatusTransType finish, DishStatusTransLink *link,
                            int tickMs = 1000, QObject *parent = nullptr);

    int counter() const { return m_counter; }
    bool isClosed() const { return m_closed; }
    const MqttKdsContent &content() const { return m_content; }
    KdsDishStatusTransType finish() const { return m_finish; }

    // The pushed lines' distinct table texts (by order source) joined with "+"; "" leaves the cell out.
    QString tableText() const;
    // spuName + " x" + totalNum: a decimal for single-piece lines, else the whole part; 1 when absent.
    QString dishText() const;
    QString dishName() const;
    QString countText() const;
    QString titleKey() const;

    // One request item per line (the first pushed line of each itemId): itemId, optNum, lifeCycle, version.
    static QList<DishStatusTransItem> undoItems(const MqttKdsContent &content);

    Q_INVOKABLE void undo();
    Q_INVOKABLE void close();

signals:
    void counterChanged();
    void closed();

private:
    void tick();

    MqttKdsContent m_content;
    KdsDishStatusTransType m_finish;
    DishStatusTransLink *m_link;
    QTimer m_timer;
    int m_counter = 5;
    bool m_closed = false;
};

// Shows one undo notice at a time: a new one replaces (and stops) the one still shown.
class CardCountDownNotices : public QObject {
    Q_OBJECT
public:
    explicit CardCountDownNotices(DishStatusTransLink *link, QObject *parent = nullptr)
        : QObject(parent), m_link(link) {}
    void setTickInterval(int ms) { m_tickMs = ms; }

    // For the card event of a finish; other operations and pushes show nothing.
    CardCountDownTimerModel *show(const CashierPush &push);
    CardCountDownTimerModel *current() const { return m_current; }

signals:
    void currentChanged();

private:
    DishStatusTransLink *m_link;
    int m_tickMs = 1000;
    QPointer<CardCountDownTimerModel> m_current;
};
