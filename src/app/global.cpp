/*
 * Runs start-up as a list of steps, one after another, and ends the process on request. The list
 * is walked by index; a step that waits gets a callback that resumes the walk behind it, so the
 * sequence can pause without blocking the event loop. The order of the list is part of its
 * contract, since some steps read what earlier ones loaded. The exit path writes the log first,
 * then uses a replaceable handler if one is set.
 */
#include "global.h"

#include "app/app_channel_manager.h"
#include "app/localization_service.h"
#include "device/base_url_manager.h"
#include "device/device_info_util.h"
#include "device/log_work.h"
#include "device/mail_address.h"
#include "device/mobile_monitor.h"
#include "device/package_info_util.h"
#include "device/sp_util.h"
#include "device/sqlite_util.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace {
std::function<void(int)> g_exitHandler;

// The list is shared so that it outlives the caller while a step is pending. With steps that wait
// no, yes, no: the loop runs 0, starts 1 and returns; the callback of 1 enters here again with
// index 2, runs 2 and then calls `finished`.
void runFrom(std::shared_ptr<QList<InitStep>> steps, qsizetype index, std::function<void()> finished) {
    for (; index < steps->size(); ++index) {
        const InitStep &step = steps->at(index);
        if (!step.waits) {
            step.run([] {});
            continue;
        }
        // A waited step may finish synchronously or later on the event loop; either way the sequence
        // continues exactly once, from the step after it.
        auto called = std::make_shared<bool>(false);
        // Without the flag, a step calling `done` twice would run all later steps and `finished` a
        // second time.
        step.run([steps, index, finished, called] {
            if (*called) return;
            *called = true;
            runFrom(steps, index + 1, finished);
        });
        // Leaves even when the step has already called back: the nested call has then run the
        // rest, and going on with the loop would repeat it.
        return;
    }
    if (finished) finished();
}
} // namespace

// The body runs inside the call, so the next step starts after it whether or not `waits` is set.
InitStep InitStep::sync(const QString &name, bool waits, std::function<void()> body) {
    return InitStep{name, waits, [body = std::move(body)](std::function<void()> done) {
                        body();
                        done();
                    }};
}

void Global::runSteps(QList<InitStep> steps, std::function<void()> finished) {
    runFrom(std::make_shared<QList<InitStep>>(std::move(steps)), 0, std::move(finished));
}

// Each step here is built with `sync`, so init calls `finished` before it returns; a step that
// answers later would change that for the callers.
QList<InitStep> Global::initSteps() {
    QList<InitStep> steps;
    steps << InitStep::sync(QStringLiteral("monitoring"), false, [] { MobileMonitor::initialize(); });
    steps << InitStep::sync(QStringLiteral("translations"), true,
                            [] { LocalizationService::instance().init(); });
    steps << InitStep::sync(QStringLiteral("preferences"), true, [] { SpUtil::instance().init(); });
    // The deployment file may be named by a preference; its clear mail password is sealed at once.
    steps << InitStep::sync(QStringLiteral("mail account"), false, [] { MailAddress::loadAtStart(); });
    steps << InitStep::sync(QStringLiteral("package info"), true, [] { PackageInfoUtil::instance().init(); });
    // Needs the build number read just before.
    steps << InitStep::sync(QStringLiteral("base url"), false,
                            [] { BaseUrlManager::instance().initBuild(); });
    steps << InitStep::sync(QStringLiteral("device info"), true, [] { DeviceInfoUtil::instance().init(); });
    steps << InitStep::sync(QStringLiteral("language"), false,
                            [] { AppChannelManager::setDefaultChannelLanguage(); });
    steps << InitStep::sync(QStringLiteral("database"), true, [] { SqliteUtil::instance().initDatabase(); });
    return steps;
}

void Global::init(std::function<void()> finished) {
    runSteps(initSteps(), std::move(finished));
}

void Global::exitApp() {
    LogWork::instance().flush();
    if (g_exitHandler) {
        g_exitHandler(0);
        return;
    }
    // With an application object this only asks the event loop to leave, so control returns to the
    // caller; std::exit does not return.
    if (QCoreApplication::instance())
        QCoreApplication::exit(0);
    else
        std::exit(0);
}

// An empty handler brings the normal exit back.
void Global::setExitHandler(std::function<void(int)> handler) {
    g_exitHandler = std::move(handler);
}
