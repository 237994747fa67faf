/*
 * Turns escaped exceptions and terminations into text and sorts them into reported and merely
 * logged ones. runMonitorZone installs the terminate handler and runs the program body; what
 * escapes goes through describe and currentStackTrace to handleError, which asks reportException
 * where it belongs. onTerminate takes the same path but first sets a flag that makes handleError
 * report at once. initialize passes on the version PackageInfoUtil holds at that moment, so
 * PackageInfoUtil must be filled before it.
 */
#include "device/mobile_monitor.h"

#include "device/aegis_manager.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/logger_utils.h"
#include "device/package_info_util.h"
#include "device/route_names.h"

#include <QStringList>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

namespace {

// Matched as case-sensitive substrings of the whole error text, so an entry may be a type name or
// a piece of a message.
const QStringList kExpected{
    QStringLiteral("HttpException"),
    QStringLiteral("SocketException"),
    QStringLiteral("PathAccessException"),
    QStringLiteral("DioException"),
    QStringLiteral("信号灯超时时间已到"),
    QStringLiteral("HandshakeException"),
    QStringLiteral("Failed host lookup"),
    QStringLiteral("DatabaseException"),
    QStringLiteral("MissingPluginException"),
    QStringLiteral("SerialPortError"),
    QStringLiteral("PlatformAssetBundle"),
    QStringLiteral("Unable to load asset"),
    QStringLiteral("The semaphore timeout period "),
    QStringLiteral("Invalid image data"),
    QStringLiteral("FormatException"),
};

// Set by onTerminate and not cleared again, since the process ends there.
bool g_fatal = false;

QString orNull(const QString &name) {
    return name.isNull() ? QStringLiteral("null") : name;
}

QString typeName(const std::type_info &type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer that the caller must free, or null on failure; then
    // the mangled name is used as it is, and free accepts the null.
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

[[noreturn]] void onTerminate() {
    // An error raised while reporting can lead back here; the second entry skips the report and
    // goes straight to abort.
    static bool inside = false;
    if (!inside) {
        inside = true;
        g_fatal = true; // report now: the event loop will not run again
        // Null when terminate was called with no exception in flight, for example by destroying a
        // joinable std::thread.
        const std::exception_ptr error = std::current_exception();
        MobileMonitor::handleError(error ? MobileMonitor::describe(error) : QStringLiteral("std::terminate"),
                                   MobileMonitor::currentStackTrace());
        LogWork::instance().flush();
    }
    // A terminate handler must not return.
    std::abort();
}

} // namespace

void MobileMonitor::initialize() {
    AegisManager::instance().init(QStringLiteral(KDS_MONITOR_APP_ID), PackageInfoUtil::instance().version(),
                                  QStringLiteral(KDS_MONITOR_URL));
}

int MobileMonitor::runMonitorZone(const std::function<int()> &body) {
    // The catch below sees only what unwinds through body(). The handler covers the rest, such as
    // an exception that escapes another thread or a noexcept function.
    std::set_terminate(&onTerminate);
    try {
        return body();
    } catch (...) {
        handleError(describe(std::current_exception()), currentStackTrace());
        return 1;
    }
}

bool MobileMonitor::reportException(const QString &text) {
    // One match is enough: "SocketException: refused" gives false, while "std::logic_error: bad
    // state" matches no entry and gives true.
    for (const QString &expected : kExpected) {
        if (text.contains(expected)) return false;
    }
    return true;
}

void MobileMonitor::handleError(const QString &error, const QString &stackTrace) {
    // Checked before the sorting, because HandshakeException is on the expected list and the
    // branch below would only log it.
    if (error.contains(QStringLiteral("HandshakeException")))
        LocalRepository::instance().writeBadCertification();
    if (reportException(error)) {
        const QString text = QStringLiteral("error:") + error + QStringLiteral(", currentRoute:") +
                             orNull(RouteNames::current()) + QStringLiteral(", previousRoute:") +
                             orNull(RouteNames::previous()) + QStringLiteral(", stackTrace:") + stackTrace;
        if (g_fatal)
            AegisManager::instance().reportErrorNow(text);
        else
            AegisManager::instance().reportError(text);
    } else {
        LoggerUtils::d(QStringLiteral("HttpException error:") + error +
                       QStringLiteral(", SocketException stackTrace:") + stackTrace);
    }
    LoggerUtils::d(QStringLiteral("error:") + error + QStringLiteral(", stackTrace:") + stackTrace);
}

QString MobileMonitor::describe(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it is answered first.
    if (!error) return QStringLiteral("unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // typeid on a reference to a polymorphic class gives the thrown type, so a
        // std::runtime_error is named as such and not as std::exception.
        return typeName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        // Reached by values not derived from std::exception; a thrown int gives just "int", since
        // there is no message to read.
        const std::type_info *type = abi::__cxa_current_exception_type();
        return type ? typeName(*type) : QStringLiteral("unknown error");
    }
}

QString MobileMonitor::currentStackTrace() {
#if defined(__GLIBC__)
    void *frames[64];
    const int count = backtrace(frames, 64);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols) return {};
    QStringList lines;
    // Frame 0 is this function and is left out; its caller becomes #0. With at most 64 frames
    // taken, the text has up to 63 lines.
    for (int i = 1; i < count; ++i)
        lines << QStringLiteral("#%1 ").arg(i - 1) + QString::fromLocal8Bit(symbols[i]);
    // backtrace_symbols returns one malloc'ed block that holds the strings too, so only the array
    // is freed.
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
#else
    return QStringLiteral("(no stack trace on this platform)");
#endif
}
