/*
 * Takes the program from a running event loop to a visible window. start() collects the
 * initialisation steps and callbacks into Seams, and StartUp::run() carries out the steps, then
 * either exits or calls showFrame(). showFrame() prepares what the QML needs, loads it, attaches
 * the window's helpers and finally starts the navigator. The guard made in start() is used by the
 * copy check and again once the window exists.
 */
#include "app_shell.h"

#include "app/app_navigator.h"
#include "app/app_wiring.h"
#include "app/dialog_key_gate.h"
#include "app/localization_service.h"
#include "app/screen_bridge.h"
#include "app/single_instance_guard.h"
#include "app/window_control.h"
#include "device/global_scan_manager.h"
#include "device/log_work.h"

#include <QCoreApplication>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

void StartUp::run(Seams seams) {
    // The seams move to shared ownership because the steps may finish after this function has
    // returned; the closing callback keeps them alive until then. An unset check counts as no
    // other copy running.
    auto shared = std::make_shared<Seams>(std::move(seams));
    Global::runSteps(shared->steps, [shared] {
        if (shared->anotherCopyRuns && shared->anotherCopyRuns()) {
            if (shared->exit) shared->exit();
            return;
        }
        if (shared->showFrame) shared->showFrame();
    });
}

AppShell::AppShell(QObject *parent) : QObject(parent) {}

AppShell::~AppShell() = default;

QList<InitStep> AppShell::startUpSteps() {
    QList<InitStep> steps = Global::initSteps();
    steps << InitStep::sync(QStringLiteral("scanner"), true,
                            [] { GlobalScanManager::instance().initialize(); });
    // Wiring goes last, since it reads settings and the base URL that the earlier steps prepare.
    steps << InitStep::sync(QStringLiteral("wiring"), true, [] { AppWiring::instance().wire(); });
    return steps;
}

void AppShell::registerQmlTypes(QQmlEngine &engine) {
    // The module "Kds" registers its own types (singletons included) when a file imports it; its files
    // live under qrc:/Kds, which Qt 6.4 does not search by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

void AppShell::installScreenSinks() {
    ScreenBridge::instance().install();
    RouterHelper::setSink(&AppNavigator::instance());
}

void AppShell::gateDialogKeys(QQuickWindow &window, QrScannerListener *listener) {
    auto *gate = new DialogKeyGate(window, &window);
    gate->setListener(listener);
}

void AppShell::start(const QUrl &mainQml) {
    QTimer::singleShot(0, this, [this, mainQml] {
        m_guard = std::make_unique<SingleInstanceGuard>();
        StartUp::Seams seams;
        seams.steps = startUpSteps();
        seams.anotherCopyRuns = [this] { return m_guard->runCheckAndLog(); };
        seams.showFrame = [this, mainQml] { showFrame(mainQml); };
        seams.exit = [] { Global::exitApp(); };
        StartUp::run(std::move(seams));
    });
}

void AppShell::showFrame(const QUrl &mainQml) {
    // The design font is not shipped; Noto Sans CJK draws the same texts.
    QFont::insertSubstitutions(QStringLiteral("AlibabaPuHuiTiRegular"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC")});
    installScreenSinks();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*m_engine);
    QQmlApplicationEngine *engine = m_engine.get();
    // Set before the load, so the engine is known to the language service by the time the first
    // texts appear.
    LocalizationService::instance().setRetranslate([engine] { engine->retranslate(); });
    LocalizationService::instance().setScreenAvailable(true);
    m_engine->load(mainQml);
    QQuickWindow *win = window();
    if (!win) {
        LogWork::instance().writeLog(QStringLiteral("main window failed to load: ") + mainQml.toString(),
                                     LogErrorType::err);
        // Flushed before the exit is requested, so that the reason for ending reaches the log.
        LogWork::instance().flush();
        QCoreApplication::exit(1);
        return;
    }
    WindowControl::instance().setUp(win);
    gateDialogKeys(*win, GlobalScanManager::instance().listener());
    connect(m_guard.get(), &SingleInstanceGuard::activationRequested, &WindowControl::instance(),
            &WindowControl::bringToFront);
    // Must follow the load: the push of "/" is announced by a signal, and pages that are not yet
    // connected would miss it.
    AppNavigator::instance().start();
}

QQuickWindow *AppShell::window() const {
    // Only the first root object counts; if it is not a window the cast gives null, which
    // showFrame() treats as a failed load.
    if (!m_engine || m_engine->rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
}
