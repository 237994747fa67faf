#pragma once

// What the offscreen screen tests share: finding items in the real window, tapping them, and saving
// pictures of it next to the test executable.

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>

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

} // namespace ScreenTest
