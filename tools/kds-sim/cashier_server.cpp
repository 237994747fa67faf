/*
 * Plays the cashier's side of the KDS protocol over an unencrypted WebSocket, with the order lines
 * held in memory. A text frame is parsed, its envelope is checked, and it is then answered as a
 * ping, an auth or a request; a request pulls the lines or moves units between their stages.
 * Timers set up by start() add orders, finishes, refunds, edits and malformed frames without being
 * asked. Both paths change the shared m_lines, raise the version of a line they alter and send the
 * new state through pushToAll() to the authenticated links. start() must run before url(), and a
 * link must pass auth before its requests are answered or pushes reach it.
 */
#include "cashier_server.h"

#include <QDateTime>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

namespace bj = boost::json;

namespace {
const char *kPullApi = "shop/busiConfig/v1/pullKDSItemList";
const char *kOptApi = "shop/busiConfig/v1/optKdsItem";

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// A missing member and one that is not text both read as an empty string, so callers treat the two
// alike.
QString textOf(const bj::object &o, std::string_view key) {
    const bj::value *v = o.if_contains(key);
    return v && v->is_string() ? QString::fromUtf8(v->as_string().data(), qsizetype(v->as_string().size()))
                               : QString();
}

// The parser stores 2 as an integer and 2.0 as a double, and the counts changed here are written
// back as doubles, so numbers are compared through this function. Anything missing or not a number
// counts as 0.
double numberOf(const bj::value *v) {
    if (!v) return 0;
    if (v->is_double()) return v->as_double();
    if (v->is_int64()) return double(v->as_int64());
    if (v->is_uint64()) return double(v->as_uint64());
    return 0;
}

// lifeCycle is text with quoted stage digits in it, not a JSON array, so the digit is searched for
// together with its quotes. That way "12" would not pass for stage 1.
bool hasStage(const bj::object &line, char stage) {
    const bj::value *v = line.if_contains("lifeCycle");
    if (!v || !v->is_string()) return false;
    const std::string needle = std::string("\"") + stage + "\"";
    return std::string_view(v->as_string()).find(needle) != std::string_view::npos;
}

// Where the units of an operation come from and go to, along the line's stages.
struct Move {
    const char *source = nullptr;
    const char *target = nullptr;
    // Null for the operations that take units back (4, 5 and 6); those leave the recorded times as
    // they are.
    const char *timeField = nullptr;
};

// Operations 1 to 3 move units forward and 4 to 6 move them back; a stage the line lacks is
// skipped when leaving preparation or cooking. For a line with stages 1 and 3, operation 1 goes
// from preparingNum to deliveringNum, and 4 goes from deliveringNum back to preparingNum. An
// unknown optType gives three null pointers, which must be ruled out before the names are used as
// keys.
Move moveFor(const bj::object &line, const QString &optType) {
    const bool prep = hasStage(line, '1'), cook = hasStage(line, '2'), serve = hasStage(line, '3');
    Q_UNUSED(prep)
    const char *afterPrep = cook ? "cookingNum" : serve ? "deliveringNum" : "completedNum";
    const char *afterCook = serve ? "deliveringNum" : "completedNum";
    if (optType == QLatin1String("1")) return {"preparingNum", afterPrep, "preparedTime"};
    if (optType == QLatin1String("2")) return {"cookingNum", afterCook, "cookedTime"};
    if (optType == QLatin1String("3")) return {"deliveringNum", "completedNum", "deliveredTime"};
    if (optType == QLatin1String("4")) return {afterPrep, "preparingNum", nullptr};
    if (optType == QLatin1String("5")) return {afterCook, "cookingNum", nullptr};
    if (optType == QLatin1String("6")) return {"completedNum", "deliveringNum", nullptr};
    return {};
}

// Works on a copy, so the stored line keeps the three members left out here and a later pull still
// delivers them. Call it after the line has been changed, or the push carries old counts and an
// old version.
bj::object pushLine(const bj::object &line, double optNum) {
    bj::object push;
    for (const auto &member : line) {
        const std::string_view key = member.key();
        if (key == "timeoutLevel" || key == "timeDistance" || key == "isRefund") continue;
        push[key] = member.value();
    }
    // The number of units the event is about, not a count of the line: 0 for a hurried or called
    // dish, the whole goodsNum for a new order.
    push["optNum"] = optNum;
    return push;
}
} // namespace

// The seed is read from m_options because the parameter has already been moved from; this needs
// m_options to be declared before m_generator in the class.
CashierServer::CashierServer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_generator(m_options.seed) {
    // The open orders at start were placed over the last three hours, or all at one time when asked.
    const bool aged = m_options.ordersAgeMinutes >= 0;
    // A negative age means that none was asked for, while 0 is a real request for orders placed
    // right now. An age of 90 gives 90 * 60000 = 5,400,000 ms before now, and the spread passed
    // below is then 0 instead of three hours.
    const qint64 placed = nowMs() - (aged ? m_options.ordersAgeMinutes * 60000LL : 0);
    m_lines = m_generator.initialLines(m_options.initialLines, placed, aged ? 0 : 3 * 3600 * 1000LL);
    for (const QString &dish : m_options.plainOrders)
        for (bj::object &line : m_generator.plainOrder(dish, placed))
            m_lines.push_back(std::move(line));
}

CashierServer::~CashierServer() = default;

void CashierServer::log(const QString &text) {
    // One stream serves every call, and Qt::endl flushes after each line, so a program reading the
    // output through a pipe sees it at once.
    static QTextStream out(stdout);
    out << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz ")) << text << Qt::endl;
}

bool CashierServer::start(QString *error) {
    m_server = new QWebSocketServer(QStringLiteral("kds-sim cashier"), QWebSocketServer::NonSecureMode, this);
    // Port 0 lets the system choose a free port. On failure no timer has been started yet, and the
    // reason is handed out only if the caller gave a place for it.
    if (!m_server->listen(m_options.host, m_options.port)) {
        if (error) *error = m_server->errorString();
        return false;
    }
    m_options.port = m_server->serverPort(); // a restart comes back on the same port
    connect(m_server, &QWebSocketServer::newConnection, this, &CashierServer::onNewConnection);
    if (m_options.ordersPerMinute > 0) {
        auto *orders = new QTimer(this);
        connect(orders, &QTimer::timeout, this, &CashierServer::pushNewOrder);
        // The rate becomes an interval: 4 orders a minute give one every 15000 ms. The first one
        // comes after a full interval, not at start. A rate of 0 never gets here, which also keeps
        // the division valid.
        orders->start(60000 / m_options.ordersPerMinute);
    }
    if (m_options.refundsPerMinute > 0) {
        auto *refunds = new QTimer(this);
        connect(refunds, &QTimer::timeout, this, &CashierServer::pushRefund);
        refunds->start(60000 / m_options.refundsPerMinute);
    }
    if (m_options.finishesPerMinute > 0) {
        auto *finishes = new QTimer(this);
        connect(finishes, &QTimer::timeout, this, &CashierServer::pushOtherStationFinish);
        finishes->start(60000 / m_options.finishesPerMinute);
    }
    if (m_options.editEverySeconds > 0) {
        auto *edits = new QTimer(this);
        connect(edits, &QTimer::timeout, this, &CashierServer::pushLineEdit);
        edits->start(m_options.editEverySeconds * 1000);
    }
    scheduleRestart();
    if (m_options.malformedEverySeconds > 0) {
        auto *broken = new QTimer(this);
        connect(broken, &QTimer::timeout, this, &CashierServer::sendMalformed);
        broken->start(m_options.malformedEverySeconds * 1000);
    }
    return true;
}

// Reads the address and port the server really listens on, so m_server must already exist.
QString CashierServer::url() const {
    return QStringLiteral("ws://%1:%2").arg(m_server->serverAddress().toString()).arg(m_server->serverPort());
}

// Gives null once the link has been removed. The pointer leads into m_links and must not be kept
// across a connection being added or dropped.
CashierServer::Link *CashierServer::findLink(QWebSocket *socket) {
    for (Link &link : m_links)
        if (link.socket == socket) return &link;
    return nullptr;
}

// The pointer leads into the m_lines vector, and appending a line may move them all, so use it
// before anything is added. An unknown id gives null.
bj::object *CashierServer::findLine(std::string_view itemId) {
    for (bj::object &line : m_lines) {
        const bj::value *id = line.if_contains("itemId");
        if (id && id->is_string() && std::string_view(id->as_string()) == itemId) return &line;
    }
    return nullptr;
}

void CashierServer::onNewConnection() {
    // Several connections may be waiting by the time the signal is handled, so the loop takes them
    // until none is left.
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        // The server does not keep ownership of a socket it hands out; without a parent, one still
        // open at the end would never be deleted.
        socket->setParent(this);
        // The ids start empty. An empty clientId is what marks a link as not authenticated in the
        // envelope check, the requests and the pushes.
        m_links.push_back({socket, {}, {}});
        log(QStringLiteral("KDS connected from %1:%2")
                .arg(socket->peerAddress().toString())
                .arg(socket->peerPort()));
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &text) { onFrame(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            log(QStringLiteral("KDS link closed"));
            std::erase_if(m_links, [socket](const Link &l) { return l.socket == socket; });
            // The signal comes from this very socket, so deleting it directly would destroy it in
            // the middle of its own call.
            socket->deleteLater();
        });
        if (m_options.dropAfterSeconds > 0) {
            // The KDS may leave before the time is up and its socket be deleted; the guarded
            // pointer is then null and the timer does nothing.
            QPointer<QWebSocket> guard(socket);
            QTimer::singleShot(m_options.dropAfterSeconds * 1000, this, [guard] {
                if (!guard) return;
                log(QStringLiteral("dropping the link as asked"));
                // Ends the connection at once without the WebSocket closing handshake, so the KDS
                // meets a broken link rather than an orderly goodbye.
                guard->abort();
            });
        }
    }
}

void CashierServer::onFrame(QWebSocket *socket, const QString &text) {
    // A frame ends in a line feed, which is trimmed so that the log has no blank lines; a text
    // over 400 characters is cut instead.
    log(QStringLiteral("<- ") + (text.size() > 400 ? text.left(400) + QStringLiteral("…") : text.trimmed()));
    Link *link = findLink(socket);
    // In silent mode the frame is still logged and the connection stays open, but nothing is
    // answered, not even a ping.
    if (!link || m_options.silent) return;
    boost::system::error_code ec;
    const QByteArray utf8 = text.toUtf8();
    // With an error code given, unreadable text is reported through it instead of being thrown as
    // an exception.
    bj::value frame = bj::parse(std::string_view(utf8.constData(), size_t(utf8.size())), ec);
    if (ec || !frame.is_object()) {
        log(QStringLiteral("   unreadable frame ignored"));
        return;
    }
    const bj::object &envelope = frame.as_object();
    if (const QString problem = envelopeProblem(text, *link, envelope); !problem.isEmpty()) {
        log(QStringLiteral("   envelope refused: ") + problem);
        return;
    }
    const QString type = textOf(envelope, "type");
    // Stands in for a message that is missing or not an object, so the handlers simply find no
    // members: an auth is then refused for its empty cashierId, and a request is answered as an
    // unknown interface.
    const bj::object empty;
    // at() and as_object() would throw on a wrong shape; they can be used here because
    // envelopeProblem() has already required "data" to be an object.
    const bj::object &dataObject = envelope.at("data").as_object();
    if (type == QLatin1String("ping")) {
        send(socket, QStringLiteral("pong"), {}, link->clientId);
    } else if (type == QLatin1String("auth")) {
        const bj::value *message = dataObject.if_contains("message");
        handleAuth(*link, message && message->is_object() ? message->as_object() : empty);
    } else if (type == QLatin1String("request")) {
        // The envelope check accepts a null clientId on a link that has not authenticated yet, so
        // a request that comes too early has to be stopped here.
        if (link->clientId.isEmpty()) {
            log(QStringLiteral("   request before auth ignored"));
            return;
        }
        const bj::value *message = dataObject.if_contains("message");
        handleRequest(*link, message && message->is_object() ? message->as_object() : empty);
    } else {
        log(QStringLiteral("   unknown type ignored"));
    }
}

// What a KDS frame must look like: one JSON object text ending in a line feed, "type" (text) then "data"
// (an object with "message" then "clientId"); the client id is null until the link is authenticated and
// the link's own id after that (an "auth" may come again with either). Empty when the envelope is right.
QString CashierServer::envelopeProblem(const QString &text, const Link &link, const bj::object &envelope) {
    // Tested on the raw text, since the parser accepts white space after the object and the parsed
    // value no longer shows it.
    if (!text.endsWith(QLatin1Char('\n'))) return QStringLiteral("no line feed at the end");
    QStringList keys;
    for (const auto &member : envelope)
        keys << QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
    // Boost.JSON goes through members in the order they were read, so comparing the lists checks
    // names, count and order together. "data" before "type" is refused, and so is any third
    // member.
    if (keys != QStringList{QStringLiteral("type"), QStringLiteral("data")})
        return QStringLiteral("members are not \"type\", \"data\": ") + keys.join(QLatin1Char(','));
    if (!envelope.at("type").is_string()) return QStringLiteral("\"type\" is not text");
    const bj::object *data = envelope.at("data").if_object();
    if (!data) return QStringLiteral("\"data\" is not an object");
    keys.clear();
    for (const auto &member : *data)
        keys << QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
    if (keys != QStringList{QStringLiteral("message"), QStringLiteral("clientId")})
        return QStringLiteral("data members are not \"message\", \"clientId\": ") +
               keys.join(QLatin1Char(','));
    const bj::value &clientId = data->at("clientId");
    const bool isAuth = textOf(envelope, "type") == QLatin1String("auth");
    if (clientId.is_null()) {
        if (link.clientId.isEmpty() || isAuth) return {};
        return QStringLiteral("no clientId on an authenticated link");
    }
    if (!clientId.is_string()) return QStringLiteral("\"clientId\" is neither text nor null");
    const QString id = textOf(*data, "clientId");
    // This applies to an auth as well: a KDS that reconnects and still sends sim-client-1 is
    // refused, because its new link has no id yet. It has to start again with null.
    if (link.clientId.isEmpty()) return QStringLiteral("clientId \"%1\" before authentication").arg(id);
    if (id != link.clientId)
        return QStringLiteral("clientId \"%1\" is not this link's \"%2\"").arg(id, link.clientId);
    return {};
}

void CashierServer::handleAuth(Link &link, const bj::object &message) {
    const QString cashierId = textOf(message, "cashierId");
    // An empty list of accepted cashiers lets in any cashierId that is not empty.
    const bool accepted = !cashierId.isEmpty() && (m_options.acceptedCashiers.isEmpty() ||
                                                   m_options.acceptedCashiers.contains(cashierId));
    // The number is used up by a refused attempt too: if the first auth is refused as
    // sim-client-1, the next one gets sim-client-2. Expect gaps in the ids.
    const QString clientId = QStringLiteral("sim-client-%1").arg(m_nextClient++);
    bj::object answer;
    answer["status"] = accepted ? "00" : "01";
    answer["message"] = accepted ? "认证成功" : "该KDS未在主收银绑定，认证失败";
    bj::object data;
    data["message"] = std::move(answer);
    // A refusal leaves the link as it was, so one that had authenticated earlier keeps its old id.
    // A further accepted auth replaces the id, and later frames must then carry the new one.
    if (accepted) {
        link.clientId = clientId;
        link.cashierId = cashierId;
    }
    log(QStringLiteral("   auth of cashierId \"%1\" %2").arg(cashierId, accepted ? "accepted" : "refused"));
    send(link.socket, QStringLiteral("auth"), std::move(data), clientId);
}

// Changes to the lines are made at once, while the answer and the push are prepared here and sent
// together, possibly later. An unknown api still gets an answer, with retCode 99.
void CashierServer::handleRequest(Link &link, const bj::object &message) {
    const QString api = textOf(message, "api");
    bj::object data;
    data["api"] = api.toStdString();
    bj::object push;
    if (api == QLatin1String(kPullApi)) {
        data["retCode"] = "00";
        data["retMsg"] = "成功";
        data["message"] = pullAnswer();
        logWaitingUnits();
    } else if (api == QLatin1String(kOptApi)) {
        const bj::value *inner = message.if_contains("message");
        const bj::object empty;
        bj::object result = operate(link, inner && inner->is_object() ? inner->as_object() : empty);
        // "push" is how operate() hands over the message meant for all links. It is taken out
        // before the remaining members are copied into the answer to the KDS that asked.
        if (const bj::value *content = result.if_contains("push")) push = content->as_object();
        result.erase("push");
        for (auto &member : result)
            data[member.key()] = member.value();
    } else {
        data["retCode"] = "99";
        data["retMsg"] = "未知接口";
    }
    // The answer may be sent after a delay, when the link is gone or m_links has changed, so the
    // socket is guarded and the id copied instead of keeping the Link reference.
    QPointer<QWebSocket> socket(link.socket);
    const QString clientId = link.clientId;
    auto answer = [this, socket, clientId, data = std::move(data), push = std::move(push)]() mutable {
        // With pushFirst the asking KDS sees the new version before its answer, as a busy cashier may send
        // it.
        if (m_options.pushFirst && !push.empty()) pushToAll(push);
        // If the asking KDS has left in the meantime, only its answer is dropped; the push still
        // goes to the others, because the operation has already been applied.
        if (socket) send(socket, QStringLiteral("response"), std::move(data), clientId);
        if (!m_options.pushFirst && !push.empty()) pushToAll(std::move(push));
    };
    if (m_options.delayAnswersSeconds > 0)
        QTimer::singleShot(m_options.delayAnswersSeconds * 1000, this, answer);
    else
        answer();
}

// What a KDS shows waiting at each stage for these lines: a single-piece line is one unit, any other line
// its whole count (the e2e tests compare the tab badges with it).
QString CashierServer::waitingUnits(const std::vector<bj::object> &lines) {
    qint64 waiting[3] = {0, 0, 0};
    const char *stages[3] = {"preparingNum", "cookingNum", "deliveringNum"};
    for (const bj::object &line : lines) {
        // at() and as_string() throw when the member is missing or not text, so every line must
        // carry a textual itemGoodsType.
        const bool singlePiece = line.at("itemGoodsType").as_string() == "2";
        for (int i = 0; i < 3; ++i) {
            const double n = numberOf(line.if_contains(stages[i]));
            // A single-piece line with 3 in preparingNum adds 1 and an ordinary line with 3 adds
            // 3, together 4. Fractions are cut off for each line, so 1.5 adds 1.
            if (n > 0) waiting[i] += singlePiece ? 1 : qint64(n);
        }
    }
    return QStringLiteral("waiting units: preparing %1, cooking %2, delivering %3")
        .arg(waiting[0])
        .arg(waiting[1])
        .arg(waiting[2]);
}

void CashierServer::logWaitingUnits() const {
    log(QStringLiteral("   pull answered: %1 line(s); %2").arg(m_lines.size()).arg(waitingUnits(m_lines)));
}

// Sends every line whole, finished ones included, with the members that pushLine() leaves out.
bj::object CashierServer::pullAnswer() const {
    bj::array items;
    items.reserve(m_lines.size());
    for (const bj::object &line : m_lines)
        items.push_back(line);
    bj::object list;
    list["deviceId"] = "sim-cashier-01";
    list["itemList"] = std::move(items);
    return list;
}

// Returns either a refusal with retCode 01 and nothing changed, or a success whose extra "push"
// member holds the message for all links.
bj::object CashierServer::operate(const Link &link, const bj::object &message) {
    const QString optType = textOf(message, "optType");
    const bj::value *itemsValue = message.if_contains("optKdsItemDTOList");
    bj::object refusal;
    refusal["retCode"] = "01";
    // The move for an empty line serves only to test optType: 1 to 6 give a target, anything else
    // gives null and is refused before any line is looked at.
    if (!itemsValue || !itemsValue->is_array() || itemsValue->as_array().empty() ||
        !moveFor({}, optType).target) {
        refusal["retMsg"] = "请求参数错误";
        return refusal;
    }
    const QString user = textOf(message, "optKdsUser");
    if (user.isEmpty()) {
        log(QStringLiteral("   optKdsItem refused: no optKdsUser"));
        refusal["retMsg"] = "操作人不能为空";
        return refusal;
    }
    const bj::array &items = itemsValue->as_array();
    // Check everything first: an operation is applied whole or not at all.
    for (const bj::value &item : items) {
        const bj::object *o = item.if_object();
        // An item that is not an object ends up with no line, just like an unknown itemId, and
        // both get the same refusal.
        bj::object *line = o ? findLine(textOf(*o, "itemId").toStdString()) : nullptr;
        if (!line) {
            refusal["retMsg"] = "菜品不存在";
            return refusal;
        }
        // The KDS must name the version it last saw. If another operation has raised the line from
        // 4 to 5 meanwhile, a request with 4 is refused and cannot act on outdated counts.
        if (numberOf(o->if_contains("version")) != numberOf(line->if_contains("version"))) {
            refusal["retMsg"] = "菜品状态已变更，请刷新后重试";
            return refusal;
        }
        const Move move = moveFor(*line, optType);
        if (numberOf(o->if_contains("optNum")) > numberOf(line->if_contains(move.source))) {
            refusal["retMsg"] = "操作数量超过可操作数量";
            return refusal;
        }
    }
    bj::array pushLines;
    double total = 0;
    const bj::object *first = nullptr;
    for (const bj::value &item : items) {
        const bj::object &o = item.as_object();
        // Needs no null test: the first loop found every one of these lines, and nothing has been
        // added or removed since.
        bj::object &line = *findLine(textOf(o, "itemId").toStdString());
        const Move move = moveFor(line, optType);
        const double n = numberOf(o.if_contains("optNum"));
        // With 5 preparing and 0 cooking, operation 1 for 2 units leaves 3 and 2, provided the
        // line has a cooking stage. The line's sum stays the same.
        line[move.source] = numberOf(line.if_contains(move.source)) - n;
        line[move.target] = numberOf(line.if_contains(move.target)) + n;
        if (move.timeField) line[move.timeField] = nowMs();
        // Must come before pushLine(), as receivers need the new version for their next operation
        // on this line.
        line["version"] = std::int64_t(numberOf(line.if_contains("version"))) + 1;
        total += n;
        pushLines.push_back(pushLine(line, n));
        if (!first) first = &line;
    }
    bj::object content;
    content["msgType"] = "kdsOperate";
    content["msgId"] = QString::number(m_nextMsg++).toStdString();
    content["kdsDeviceId"] = link.cashierId.toStdString();
    content["optType"] = optType.toStdString();
    // The dish and table shown come from the first line alone, while totalNum covers all items of
    // the operation.
    content["spuId"] = first->at("spuId");
    content["spuName"] = first->at("spuName");
    content["totalNum"] = total;
    content["tableDesc"] = first->at("tableDesc");
    content["pushDTOList"] = std::move(pushLines);
    content["optKdsDeviceId"] = link.cashierId.toStdString();
    log(QStringLiteral("   optKdsItem %1 by %2 (%3) on %4 line(s), %5 unit(s)")
            .arg(optType, link.cashierId, textOf(message, "optKdsUser"))
            .arg(items.size())
            .arg(total));

    bj::object result;
    result["retCode"] = "00";
    result["retMsg"] = "成功";
    result["optType"] = optType.toStdString();
    result["optKdsItemDTOList"] = items;
    result["push"] = std::move(content);
    return result;
}

// Call it after m_lines has been updated, since the count logged here is taken from there. The KDS
// that caused the change gets the push as well, not just the others.
void CashierServer::pushToAll(bj::object content) {
    // The cashier's own count after every change, so that a long run can compare the KDS's badges with it.
    log(QStringLiteral("   cashier now: %1").arg(waitingUnits(m_lines).section(QStringLiteral(": "), 1)));
    // A dropped push reaches no link, yet the change stays in m_lines, so a later pull shows it.
    if (dropsThisPush(content)) return;
    for (const Link &link : m_links) {
        if (link.clientId.isEmpty()) continue;
        bj::object data;
        data["retCode"] = "00";
        data["message"] = content;
        send(link.socket, QStringLiteral("mqttResponse"), std::move(data), link.clientId);
    }
}

void CashierServer::pushNewOrder() {
    std::vector<bj::object> lines = m_generator.newOrder(nowMs());
    bj::array pushLines;
    double total = 0;
    for (const bj::object &line : lines) {
        const double n = numberOf(line.if_contains("goodsNum"));
        pushLines.push_back(pushLine(line, n));
        total += n;
    }
    bj::object content;
    content["msgType"] = "newOrder";
    content["msgId"] = QString::number(m_nextMsg++).toStdString();
    content["kdsDeviceId"] = "";
    content["optType"] = "0";
    // front() needs at least one line, so the generator must not return an empty order.
    content["spuId"] = lines.front().at("spuId");
    content["spuName"] = lines.front().at("spuName");
    content["totalNum"] = total;
    content["tableDesc"] = lines.front().at("tableDesc");
    content["pushDTOList"] = std::move(pushLines);
    content["optKdsDeviceId"] = "";
    log(QStringLiteral("-> new order pushed (table \"%1\", pickup \"%2\", %3 line(s); %4)")
            .arg(QString::fromStdString(std::string(lines.front().at("tableDesc").as_string())),
                 QString::fromStdString(std::string(lines.front().at("pickupNum").as_string())))
            .arg(lines.size())
            .arg(waitingUnits(lines)));
    // The lines can be moved away only now, after the message and the log have read them, and they
    // must be stored before the push so that its logged count includes them.
    for (bj::object &line : lines)
        m_lines.push_back(std::move(line));
    pushToAll(std::move(content));
    // The counter has already been raised for this order, and a hurry or call takes a number too.
    // From 3 it goes to 4, and the next two orders make it 5 and 6, so without other pushes every
    // second order brings one.
    if (m_nextMsg % 3 == 0) pushHurryOrCall();
}

void CashierServer::pushHurryOrCall() {
    // A held line is called, or else a guest hurries a line still in the kitchen.
    bj::object *chosen = nullptr;
    // The loop does not stop at a match, so the line added last wins, here and in the search
    // below.
    for (bj::object &line : m_lines)
        if (line.at("waitFlag").as_string() == "1") chosen = &line;
    const bool call = chosen != nullptr;
    // A line qualifies if it is not yet urgent and has fewer completed units than ordered; when
    // none does, nothing is sent.
    if (!chosen) {
        for (bj::object &line : m_lines)
            if (line.at("urgentFlag").as_string() != "1" &&
                numberOf(line.if_contains("completedNum")) < numberOf(line.if_contains("goodsNum")))
                chosen = &line;
    }
    if (!chosen) return;
    bj::object &line = *chosen;
    if (call) {
        line["waitFlag"] = "2";
        line["openTime"] = nowMs();
    } else {
        line["urgentFlag"] = "1";
    }
    line["version"] = std::int64_t(numberOf(line.if_contains("version"))) + 1;
    bj::object content;
    content["msgType"] = call ? "callDish" : "hurryDish";
    content["msgId"] = QString::number(m_nextMsg++).toStdString();
    content["kdsDeviceId"] = "";
    content["optType"] = "";
    content["spuId"] = line.at("spuId");
    content["spuName"] = line.at("spuName");
    content["totalNum"] = 0.0;
    content["tableDesc"] = line.at("tableDesc");
    content["pushDTOList"] = bj::array{pushLine(line, 0.0)};
    content["optKdsDeviceId"] = "";
    log(call ? QStringLiteral("-> called dish pushed") : QStringLiteral("-> hurried dish pushed"));
    pushToAll(std::move(content));
}

void CashierServer::pushOtherStationFinish() {
    // Walks the lines from where the last finish stopped, so that the finishes spread over the board.
    static const std::pair<const char *, const char *> stages[] = {
        {"preparingNum", "1"}, {"cookingNum", "2"}, {"deliveringNum", "3"}};
    // At most one round over the board. With no lines the loop body never runs, so the remainder
    // by m_lines.size() is never taken by zero.
    for (std::size_t step = 0; step < m_lines.size(); ++step) {
        bj::object &line = m_lines[(m_finishTurn + step) % m_lines.size()];
        if (line.at("itemGoodsType").as_string() == "2") continue;
        for (const auto &[stage, optType] : stages) {
            if (numberOf(line.if_contains(stage)) < 1) continue;
            const Move move = moveFor(line, QLatin1String(optType));
            line[move.source] = numberOf(line.if_contains(move.source)) - 1;
            line[move.target] = numberOf(line.if_contains(move.target)) + 1;
            // timeField is set here because only the forward operations 1 to 3 appear in the table
            // above.
            line[move.timeField] = nowMs();
            line["version"] = std::int64_t(numberOf(line.if_contains("version"))) + 1;
            bj::object content;
            content["msgType"] = "kdsOperate";
            content["msgId"] = QString::number(m_nextMsg++).toStdString();
            content["kdsDeviceId"] = "sim-other-station";
            content["optType"] = optType;
            content["spuId"] = line.at("spuId");
            content["spuName"] = line.at("spuName");
            content["totalNum"] = 1.0;
            content["tableDesc"] = line.at("tableDesc");
            content["pushDTOList"] = bj::array{pushLine(line, 1.0)};
            content["optKdsDeviceId"] = "sim-other-station";
            log(QStringLiteral("-> another station finished a unit of line %1 (optType %2)")
                    .arg(textOf(line, "itemId"), QLatin1String(optType)));
            m_finishTurn = (m_finishTurn + step + 1) % m_lines.size();
            pushToAll(std::move(content));
            return;
        }
    }
}

// Starts from the first line every time, unlike the finishes, so the oldest lines give up their
// units first. The unit leaves its stage and is added to refundNum; goodsNum stays as ordered.
void CashierServer::pushRefund() {
    // A guest returns one waiting unit of some line that still has one.
    for (bj::object &line : m_lines) {
        if (line.at("itemGoodsType").as_string() == "2") continue;
        for (const char *stage : {"preparingNum", "cookingNum", "deliveringNum"}) {
            if (numberOf(line.if_contains(stage)) < 1) continue;
            line[stage] = numberOf(line.if_contains(stage)) - 1;
            line["refundNum"] = numberOf(line.if_contains("refundNum")) + 1;
            line["refundedTime"] = nowMs();
            line["version"] = std::int64_t(numberOf(line.if_contains("version"))) + 1;
            bj::object content;
            content["msgType"] = "refund";
            content["msgId"] = QString::number(m_nextMsg++).toStdString();
            content["kdsDeviceId"] = "";
            content["optType"] = "7";
            content["spuId"] = line.at("spuId");
            content["spuName"] = line.at("spuName");
            content["totalNum"] = 1.0;
            content["tableDesc"] = line.at("tableDesc");
            content["pushDTOList"] = bj::array{pushLine(line, 1.0)};
            content["optKdsDeviceId"] = "";
            log(QStringLiteral("-> refund pushed"));
            pushToAll(std::move(content));
            return;
        }
    }
}

static double waitingOf(const bj::object &line) {
    return numberOf(line.if_contains("preparingNum")) + numberOf(line.if_contains("cookingNum")) +
           numberOf(line.if_contains("deliveringNum"));
}

// Begins after the line edited last and tries that one again only at the end: with 5 lines and
// m_editLine at 3 the order is 4, 0, 1, 2, 3. Held and single-piece lines are passed over, and the
// position moves only when a line is found.
bj::object *CashierServer::nextEditableLine(double minWaiting) {
    for (std::size_t step = 1; step <= m_lines.size(); ++step) {
        const std::size_t at = (m_editLine + step) % m_lines.size();
        bj::object &line = m_lines[at];
        if (line.at("waitFlag").as_string() == "1" || line.at("itemGoodsType").as_string() == "2") continue;
        if (waitingOf(line) < minWaiting) continue;
        m_editLine = at;
        return &line;
    }
    return nullptr;
}

// The caller changes the line first and leaves its version alone, because it is raised here. The
// line must already be in m_lines, or the logged count and a later pull would miss it.
void CashierServer::pushEdited(bj::object &line, const char *msgType, const char *optType,
                               const QString &what, double units) {
    line["version"] = std::int64_t(numberOf(line.if_contains("version"))) + 1;
    bj::object content;
    content["msgType"] = msgType;
    content["msgId"] = QString::number(m_nextMsg++).toStdString();
    content["kdsDeviceId"] = "";
    content["optType"] = optType;
    content["spuId"] = line.at("spuId");
    content["spuName"] = line.at("spuName");
    content["totalNum"] = units;
    content["tableDesc"] = line.at("tableDesc");
    content["pushDTOList"] = bj::array{pushLine(line, units)};
    content["optKdsDeviceId"] = "";
    log(QStringLiteral("-> line %1 edited: %2").arg(textOf(line, "itemId"), what));
    pushToAll(std::move(content));
}

void CashierServer::pushLineEdit() {
    static const char *const remarks[] = {"不要葱", "免辣", "多加醋"};
    static const char *const addOns[] = {"加蛋", "加面", "加青菜"};
    // An edit nobody sees would only change the next card list: wait until a KDS is linked.
    if (std::none_of(m_links.begin(), m_links.end(), [](const Link &l) { return !l.clientId.isEmpty(); }))
        return;
    // Counted only while a KDS is authenticated, so the sequence of edits begins with the first
    // linked KDS and not with the start of the server.
    const int turn = m_editTurn++;
    const auto appended = [](const bj::object &line, const char *key, const char *item) {
        const QString was = textOf(line, key);
        const QString add = QString::fromUtf8(item);
        // A text that already holds the words stays as it is, so it does not grow without end; the
        // line is still pushed with a new version.
        if (was.contains(add)) return was;
        return (was.isEmpty() ? QString() : was + QStringLiteral("，")) + add;
    };
    // The four kinds of edit take turns, and turn / 4 picks the wording: turn 0 uses the first
    // remark, turn 4 the second, and turn 12 the first again.
    switch (turn % 4) {
    case 0:
        if (bj::object *line = nextEditableLine(1)) {
            (*line)["remark"] = appended(*line, "remark", remarks[(turn / 4) % 3]).toStdString();
            pushEdited(*line, "editDish", "", QStringLiteral("remark \"%1\"").arg(textOf(*line, "remark")));
        }
        return;
    case 1:
        if (bj::object *line = nextEditableLine(1)) {
            (*line)["attach"] = appended(*line, "attach", addOns[(turn / 4) % 3]).toStdString();
            pushEdited(*line, "editDish", "", QStringLiteral("add-ons \"%1\"").arg(textOf(*line, "attach")));
        }
        return;
    case 2:
        if (bj::object *order = nextEditableLine(1)) {
            // Built before the line is appended, because push_back may move the vector and leave
            // the order pointer dangling; it is not used after that.
            bj::object line = m_generator.addedDish(*order, nowMs());
            m_lines.push_back(std::move(line));
            bj::object &added = m_lines.back();
            added["version"] = std::int64_t(0); // pushEdited raises it to 1
            pushEdited(added, "addDish", "0",
                       QStringLiteral("dish added to order %1").arg(textOf(added, "busiOrderId")),
                       numberOf(added.if_contains("goodsNum")));
        }
        return;
    default:
        // Asks for two waiting units so that the line still has something waiting after one is
        // returned.
        if (bj::object *line = nextEditableLine(2)) {
            // Takes the unit from the stage furthest along, the reverse of pushRefund(), and stops
            // after one.
            for (const char *stage : {"deliveringNum", "cookingNum", "preparingNum"}) {
                if (numberOf(line->if_contains(stage)) < 1) continue;
                (*line)[stage] = numberOf(line->if_contains(stage)) - 1;
                (*line)["refundNum"] = numberOf(line->if_contains("refundNum")) + 1;
                (*line)["refundedTime"] = nowMs();
                pushEdited(*line, "refund", "7", QStringLiteral("one unit returned"), 1.0);
                return;
            }
        }
    }
}

// Writes straight to the socket, since send() can only build complete frames. All authenticated
// links get the same kind in one call, and the next call moves on to the next of four kinds.
void CashierServer::sendMalformed() {
    static int turn = 0;
    for (const Link &link : m_links) {
        if (link.clientId.isEmpty()) continue;
        const QString id = link.clientId;
        switch (turn % 4) {
        case 0:
            // JSON that breaks off after a member name, so the text cannot be parsed at all.
            link.socket->sendTextMessage(QStringLiteral("{\"type\":\"mqttResponse\",\"data\":"));
            break;
        case 1:
            // Readable JSON whose "type" is a number instead of text.
            link.socket->sendTextMessage(
                QStringLiteral("{\"type\":5,\"data\":{\"clientId\":\"%1\"}}").arg(id));
            break;
        case 2:
            // A correct envelope around a push whose list of lines is text instead of an array, so
            // the mistake shows only deeper inside.
            link.socket->sendTextMessage(
                QStringLiteral("{\"type\":\"mqttResponse\",\"data\":{\"clientId\":\"%1\","
                               "\"retCode\":\"00\",\"message\":{\"pushDTOList\":\"x\"}}}")
                    .arg(id));
            break;
        default: // an answer to the card list with a line of the wrong kind
            link.socket->sendTextMessage(
                QStringLiteral(
                    "{\"type\":\"response\",\"data\":{\"clientId\":\"%1\",\"api\":\"%2\",\"retCode\":\"00\","
                    "\"message\":{\"deviceId\":\"sim-cashier-01\",\"itemList\":[{\"itemId\":101}]}}}")
                    .arg(id, QLatin1String(kPullApi)));
        }
    }
    ++turn;
    log(QStringLiteral("-> malformed frame sent"));
}

void CashierServer::send(QWebSocket *socket, const QString &type, bj::object data, const QString &clientId) {
    // An id already present in the data is kept. A pong sent before authentication carries an
    // empty text here, not null.
    if (!data.contains("clientId")) data["clientId"] = clientId.toStdString();
    bj::object envelope;
    envelope["type"] = type.toStdString();
    envelope["data"] = std::move(data);
    // The serializer writes compact JSON and escapes line feeds inside texts, so the one added
    // here is the only one and marks the end of the frame.
    socket->sendTextMessage(QString::fromStdString(bj::serialize(envelope)) + QLatin1Char('\n'));
}
