#pragma once

// What the offscreen screen tests share: opening the program's main window, finding items in it,
// tapping them, and saving pictures of it next to the test executable.

#include "app/app_navigator.h"
#include "app/app_shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

namespace ScreenTest {

// The first visible item under `root` (depth first) that matches; hidden subtrees are skipped. The popups'
// layer is a child of the window's content item, so dialogs are found too.
inline QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
    if (!root || !root->isVisible()) return nullptr;
    if (match(root)) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *hit = find(child, match)) return hit;
    return nullptr;
}

inline QQuickItem *named(QQuickWindow *window, const QString &name) {
    return find(window->contentItem(), [&](QQuickItem *i) { return i->objectName() == name; });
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
