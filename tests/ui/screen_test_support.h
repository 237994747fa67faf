#pragma once

// What the offscreen screen tests share: their storage, the QML warnings they fail on, the link that
// records the operations, opening the program's main window, finding items in it, tapping them, and saving
// pictures of it next to the test executable.

#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/localization_service.h"
#include "device/file_utils.h"
#include "kitchen/dish_status_trans_link.h"
#include "link/cashier_messages.h"
#include "ui/adapters/card_gestures.h"
#include "ui/models/home_card_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <boost/json/serialize.hpp>
#include <functional>
#include <memory>

namespace ScreenTest {

// The language store in `dir`, read, with a screen to show the languages on.
inline void useLanguageStore(const QString &dir) {
    LocalizationService::instance().setStorePathOverride(dir + QStringLiteral("/localization.ini"));
    LocalizationService::instance().init();
    LocalizationService::instance().setScreenAvailable(true);
}

// Standard paths in test mode, and the support folder and the language store in `dir` (a temporary
// folder of the test), so that no test reads or writes the user's files.
inline void useTemporaryStorage(const QString &dir) {
    QStandardPaths::setTestModeEnabled(true);
    FileUtils::instance().setSupportDirOverride(dir);
    useLanguageStore(dir);
}

// Taps that are a cook's deliberate presses: a clock a second further on at every read keeps the cards'
// double-tap guard out of the way (its rule has its own tests), and no request is ever in flight.
inline void useDeliberateTaps() {
    HomeCardModel::setTapClock([now = qint64(0)]() mutable { return now += 1000; });
    CardGestures::setRequestInFlightSource([] { return false; });
}

// QML warnings while a screen runs are faults: collected from startCollectingQmlWarnings on, given back
// (and no longer collected) by stopCollectingQmlWarnings.
struct QmlWarnings {
    static inline QStringList collected;
    static inline QtMessageHandler previous = nullptr;
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg &&
            (message.contains(QLatin1String(".qml")) || message.contains(QLatin1String("qrc:"))))
            collected << message;
        if (previous) previous(type, context, message);
    }
};

inline void startCollectingQmlWarnings() {
    QmlWarnings::previous = qInstallMessageHandler(QmlWarnings::collect);
}

inline QStringList stopCollectingQmlWarnings() {
    qInstallMessageHandler(QmlWarnings::previous);
    return std::exchange(QmlWarnings::collected, {});
}

// The operations the gestures send, recorded instead of going to the cashier session.
struct RecordingLink : DishStatusTransLink {
    struct Sent {
        std::string items;
        KdsDishStatusTransType operation;
    };
    QList<Sent> sent;
    void dishStatusTrans(const DishStatusTrans &operation) override {
        sent.append({boost::json::serialize(CashierMessages::itemsToJson(operation.items)), operation.type});
    }
};

// The first visible item under `root` (depth first) that matches; hidden subtrees are skipped. The popups'
// layer is a child of the window's content item, so dialogs are found too.
inline QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
    if (!root || !root->isVisible()) return nullptr;
    if (match(root)) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *hit = find(child, match)) return hit;
    return nullptr;
}

// The visible item under `root` of that object name.
inline QQuickItem *part(QQuickItem *root, const QString &name) {
    return find(root, [&](QQuickItem *i) { return i->objectName() == name; });
}

inline QQuickItem *named(QQuickWindow *window, const QString &name) {
    return part(window->contentItem(), name);
}

// The visible card whose dish name is given (a card view is the item with a card opacity).
inline QQuickItem *card(QQuickWindow *window, const QString &dishName) {
    return find(window->contentItem(), [&](QQuickItem *i) {
        return i->property("cardOpacity").isValid() && i->property("dishName").toString() == dishName;
    });
}

// The texts of the visible text items under `root` (placeholders included), popups too.
inline QStringList visibleTexts(QQuickItem *root) {
    QStringList texts;
    find(root, [&](QQuickItem *i) {
        if (i->inherits("QQuickText") && i->opacity() > 0) texts << i->property("text").toString();
        return false;
    });
    return texts;
}

// Whether a text holds Chinese characters or full-width punctuation: in English, a text the lookup missed.
inline bool looksChinese(const QString &text) {
    static const QRegularExpression han(QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return han.match(text).hasMatch();
}

// The texts under `root` that look Chinese once the kitchen's own data (dish names, units, remarks) is
// taken out of them.
inline QStringList untranslatedTexts(QQuickItem *root, const QStringList &data) {
    QStringList found;
    for (QString text : visibleTexts(root)) {
        const QString shown = text;
        for (const QString &d : data)
            if (!d.isEmpty()) text.remove(d);
        if (looksChinese(text)) found << shown;
    }
    found.removeDuplicates();
    return found;
}

// A left click in the middle of the item, as a finger taps it.
inline void click(QQuickWindow *window, QQuickItem *item) {
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Saves the window as screenshots/<name> once `settleMs` have let the frame render.
inline void screenshot(QQuickWindow *window, const QString &name, int settleMs = 50) {
    QTest::qWait(settleMs);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    QVERIFY(window->grabWindow().save(dir + QLatin1Char('/') + name));
}

// Opens the program's main window as it starts (screen sinks, QML types, Main.qml) and shows it at `size`;
// `beforeShow` may set the window up first. The reason it failed, or empty.
inline QString openMainWindow(std::unique_ptr<QQmlApplicationEngine> &engine, QQuickWindow *&window,
                              QSize size, const std::function<void(QQuickWindow &)> &beforeShow = {}) {
    AppShell::installScreenSinks();
    engine = std::make_unique<QQmlApplicationEngine>();
    AppShell::registerQmlTypes(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/Kds/qml/Main.qml")));
    if (engine->rootObjects().isEmpty()) return QStringLiteral("Main.qml did not load");
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    if (!window) return QStringLiteral("Main.qml is not a window");
    if (beforeShow) beforeShow(*window);
    window->resize(size);
    window->show();
    return QTest::qWaitForWindowExposed(window) ? QString() : QStringLiteral("the window was not exposed");
}

// The main window, opened as above, on the home screen.
inline QString openHome(std::unique_ptr<QQmlApplicationEngine> &engine, QQuickWindow *&window, QSize size,
                        const std::function<void(QQuickWindow &)> &beforeShow = {}) {
    if (QString failed = openMainWindow(engine, window, size, beforeShow); !failed.isEmpty()) return failed;
    AppNavigator::instance().replaceRoute(QStringLiteral("/home"));
    return QTest::qWaitFor([&] { return named(window, QStringLiteral("HomeScreen")) != nullptr; })
               ? QString()
               : QStringLiteral("no home screen");
}

} // namespace ScreenTest
