#pragma once

#include "app/global.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;
class QrScannerListener;
class SingleInstanceGuard;

// The start-up sequence after the toolkit exists: the initialisation steps (Global.init and the
// scanner), the single-instance check, then the window and the application frame.
class StartUp {
public:
    struct Seams {
        QList<InitStep> steps;
        // True when another copy runs and this one must end.
        std::function<bool()> anotherCopyRuns;
        std::function<void()> showFrame;
        std::function<void()> exit;
    };
    static void run(Seams seams);
};

// The program as `main` starts it.
class AppShell : public QObject {
    Q_OBJECT
public:
    explicit AppShell(QObject *parent = nullptr);
    ~AppShell() override;

    // Every step of start-up before the window, in its order.
    static QList<InitStep> startUpSteps();
    // Lets the engine find the QML module "Kds", whose C++ types register themselves.
    static void registerQmlTypes(QQmlEngine &engine);
    // Installs the one screen implementation of the toast, spinner, dialog and navigation seams.
    static void installScreenSinks();
    // Puts the window's dialogs behind the scanner's gap rule, so that a scan presses nothing there.
    static void gateDialogKeys(QQuickWindow &window, QrScannerListener *listener);

    // Schedules start-up on the event loop (so exiting works before the first frame).
    void start(const QUrl &mainQml = QUrl(QStringLiteral("qrc:/Kds/qml/Main.qml")));
    QQuickWindow *window() const;

private:
    void showFrame(const QUrl &mainQml);

    std::unique_ptr<SingleInstanceGuard> m_guard;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
