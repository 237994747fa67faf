#pragma once

#include <QRandomGenerator>
#include <QString>
#include <boost/json.hpp>
#include <functional>
#include <vector>

// Makes believable open orders for the simulated main cashier: dine-in tables and take-away pickup
// numbers, set menus with their sub-dishes, add-ons, hurried, held and called dishes, single-piece
// lines, and lines part-way through the kitchen stages.
class OrderGenerator {
public:
    explicit OrderGenerator(quint32 seed, QString shopId = QStringLiteral("880001"),
                            QString merchId = QStringLiteral("66001"));

    // One order of 1 to 5 dish lines (a set menu counts its sub-dishes), created at `nowMs`.
    std::vector<boost::json::object> newOrder(qint64 nowMs);
    // Open orders spread over the last `spanMs`, some lines already moved on, until `lineCount` lines exist.
    std::vector<boost::json::object> initialLines(int lineCount, qint64 nowMs, qint64 spanMs);
    // The same lines handed to `take` one at a time, so that a large board is never held as objects.
    void initialLines(int lineCount, qint64 nowMs, qint64 spanMs,
                      const std::function<void(boost::json::object &&)> &take);
    // A dine-in order of one unit of a dish of the menu, waiting to be cooked, without add-ons, remark,
    // packing or hurry (so that two such orders differ only in their order and table); none for a dish
    // the menu does not have.
    std::vector<boost::json::object> plainOrder(const QString &dishName, qint64 nowMs);
    static bool knowsDish(const QString &name);
    // A dish the guest adds to the order of `orderLine` (same order, table and pickup number), marked
    // added, created at `nowMs`.
    boost::json::object addedDish(const boost::json::object &orderLine, qint64 nowMs);

    struct Dish {
        const char *spuName;
        const char *unitName;
        const char *lifeCycle;
        const char *properties;
        const char *method;
        bool singlePiece;
    };

private:
    boost::json::object makeLine(const Dish &dish, const QString &orderId, const QString &tableDesc,
                                 const QString &pickupNum, const QString &source, bool takeAway,
                                 qint64 createMs);
    void advanceSomeUnits(boost::json::object &line, qint64 nowMs);
    QString nextItemId();
    int pick(int bound) { return int(m_random.bounded(bound)); }

    QRandomGenerator m_random;
    QString m_shopId;
    QString m_merchId;
    qint64 m_nextItem = 202612150000001;
    int m_nextOrder = 1;
    int m_nextPickup = 101;
    int m_nextPlainTable = 0;
};
