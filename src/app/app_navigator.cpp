/*
 * Keeps a stack of named routes and turns requests to push, replace or pop into changes of it. An
 * accepted change runs in a fixed order: the stack first, then MyRouterObserver, then the page
 * signal and routesChanged, so whoever is told already reads the new stack. Names outside
 * routeNames() are logged and dropped. The first route "/" gives way to "/login" by a timer that
 * recognises its stack entry by id.
 */
#include "app_navigator.h"

#include "device/log_work.h"

#include <QPointer>
#include <QTimer>

AppNavigator::AppNavigator(QObject *parent) : QObject(parent) {}

AppNavigator::~AppNavigator() = default;

AppNavigator &AppNavigator::instance() {
    static AppNavigator navigator;
    return navigator;
}

QStringList AppNavigator::routeNames() {
    return {QStringLiteral("/"), QStringLiteral("/login"), QStringLiteral("/home"),
            QStringLiteral("/setUpMainView"), QStringLiteral("/goodsShowTemplate")};
}

bool AppNavigator::slides(const QString &name) {
    return name == QLatin1String("/home") || name == QLatin1String("/setUpMainView") ||
           name == QLatin1String("/goodsShowTemplate");
}

bool AppNavigator::known(const QString &name) const {
    if (routeNames().contains(name)) return true;
    LogWork::instance().writeLog(QStringLiteral("unknown route: ") + name);
    return false;
}

RouteInfo AppNavigator::info(const Entry &entry) {
    return RouteInfo{entry.name, entry.extra, entry.name};
}

QStringList AppNavigator::stackNames() const {
    QStringList names;
    for (const Entry &e : m_stack)
        names << e.name;
    return names;
}

void AppNavigator::start() {
    if (!m_stack.isEmpty()) return;
    pushNamed(QStringLiteral("/"), {});
}

void AppNavigator::pushNamed(const QString &name, const QVariant &extra) {
    if (!known(name)) return;
    // A second tap while the first page slides in would stack the same screen twice.
    if (!m_stack.isEmpty() && m_stack.last().name == name) return;
    // The id tells this visit to a route from a later one with the same name; splashShown() relies
    // on that.
    const Entry entry{m_nextId++, name, extra};
    const bool hasBelow = !m_stack.isEmpty();
    // A copy, because the append may move the list's storage and leave a reference dangling. With
    // nothing below, the observer gets null instead of this blank entry.
    const Entry below = hasBelow ? m_stack.last() : Entry{};
    m_stack.append(entry);
    const RouteInfo belowInfo = info(below);
    MyRouterObserver::didPush(info(entry), hasBelow ? &belowInfo : nullptr);
    emit pushed(name, extra, slides(name));
    emit routesChanged();
}

void AppNavigator::pushReplacement(const QString &location, const QVariant &extra) {
    if (!known(location)) return;
    // With nothing to replace this becomes a push, so listeners get pushed rather than replaced.
    if (m_stack.isEmpty()) {
        pushNamed(location, extra);
        return;
    }
    const Entry old = m_stack.last();
    const Entry entry{m_nextId++, location, extra};
    m_stack.last() = entry;
    const RouteInfo oldInfo = info(old);
    const RouteInfo newInfo = info(entry);
    MyRouterObserver::didReplace(&newInfo, &oldInfo);
    emit replaced(location, extra, slides(location));
    emit routesChanged();
}

void AppNavigator::pop(const QVariant &result) {
    // The first route stays: closing it would leave the window empty.
    if (m_stack.size() < 2) return;
    const Entry closed = m_stack.takeLast();
    const RouteInfo top = info(m_stack.last());
    MyRouterObserver::didPop(info(closed), &top);
    emit popped(closed.name, result);
    emit routesChanged();
}

void AppNavigator::splashShown() {
    if (m_stack.isEmpty() || m_stack.last().name != QLatin1String("/")) return;
    const int splashId = m_stack.last().id;
    // The entry is compared by id when the time is up. If "/" had id 1 and a sign-in page already
    // replaced it as id 2, the timer finds 2 and does nothing; a second timer for the same entry
    // ends the same way.
    QTimer::singleShot(m_splashDelayMs, this, [this, splashId] {
        if (!m_stack.isEmpty() && m_stack.last().id == splashId)
            pushReplacement(QStringLiteral("/login"), {});
    });
}
