#pragma once

#include "order_generator.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <boost/json.hpp>
#include <vector>

class QTimer;
class QWebSocket;
class QWebSocketServer;

// The simulated main cashier: a WebSocket server speaking the KDS envelope (auth, pull, optKdsItem,
// pushes, pong) over a generated list of open dish lines.
class CashierServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        QHostAddress host = QHostAddress::LocalHost;
        quint16 port = 9999;
        QStringList acceptedCashiers; // empty: every non-empty cashierId is accepted
        int ordersPerMinute = 2;      // 0: no new orders
        int refundsPerMinute = 0;     // 0: no returned dishes
        int initialLines = 40;
        int ordersAgeMinutes = -1;     // >= 0: every open order at start was placed this long ago
        QStringList plainOrders;       // one more open order of one plain unit of each of these dishes
        bool silent = false;           // answers nothing, not even pongs
        int dropAfterSeconds = 0;      // > 0: every link is cut this long after it opened
        int delayAnswersSeconds = 0;   // > 0: answers to requests wait this long
        int malformedEverySeconds = 0; // > 0: a broken frame goes to every link this often
        bool pushFirst = false;        // the push of an operation goes out before its answer
        int dropPushEvery = 0;         // > 0: every N-th push is never sent (to any link)
        int restartAfterSeconds = 0;   // > 0: the server goes away this long after it came up ...
        int downForSeconds = 0;        // ... and listens again this long after; the cycle repeats
        int finishesPerMinute = 0;     // other stations move a unit of some line to its next stage
        int editEverySeconds = 0;      // > 0: the cashier edits an open line this often
        quint32 seed = 20261215;
    };

    explicit CashierServer(Options options, QObject *parent = nullptr);
    ~CashierServer() override;

    // Starts listening; false (with the reason in *error) when the address cannot be bound.
    bool start(QString *error);
    QString url() const;

public slots:
    void pushNewOrder();
    void pushRefund();
    void pushHurryOrCall();
    // Another station finishes one waiting unit of some line (the next stage of its life cycle).
    void pushOtherStationFinish();
    // The cashier edits an open line, in turn: a remark, an add-on, a dish added to the order, one unit
    // returned.
    void pushLineEdit();

private:
    struct Link {
        QWebSocket *socket = nullptr;
        QString clientId; // empty until authenticated
        QString cashierId;
    };

    void onNewConnection();
    void onFrame(QWebSocket *socket, const QString &text);
    void handleAuth(Link &link, const boost::json::object &message);
    void handleRequest(Link &link, const boost::json::object &message);
    boost::json::object pullAnswer() const;
    void logWaitingUnits() const;
    static QString waitingUnits(const std::vector<boost::json::object> &lines);
    boost::json::object operate(const Link &link, const boost::json::object &message);
    void pushToAll(boost::json::object content);
    static QString envelopeProblem(const QString &text, const Link &link,
                                   const boost::json::object &envelope);
    void send(QWebSocket *socket, const QString &type, boost::json::object data, const QString &clientId);
    void sendMalformed();
    // The restart fault: the listening socket and every link go away, and come back later.
    void scheduleRestart();
    void goDown();
    void comeBack();
    // The push fault: true when this push is the one to swallow.
    bool dropsThisPush(const boost::json::object &content);
    Link *findLink(QWebSocket *socket);
    boost::json::object *findLine(std::string_view itemId);
    static void log(const QString &text);

    Options m_options;
    QWebSocketServer *m_server = nullptr;
    std::vector<Link> m_links;
    std::vector<boost::json::object> m_lines;
    OrderGenerator m_generator;
    int m_nextClient = 1;
    int m_nextMsg = 1;
    int m_pushes = 0;
    std::size_t m_finishTurn = 0;
    int m_editTurn = 0;
    std::size_t m_editLine = 0;
    // The next open line, after the last one edited, that has a waiting unit (and, for a refund, two).
    boost::json::object *nextEditableLine(double minWaiting);
    // Pushes an edited line; `units` is the quantity the push moves (the units added or returned, 0 for an
    // edit).
    void pushEdited(boost::json::object &line, const char *msgType, const char *optType, const QString &what,
                    double units = 0);
};
