#pragma once

#include "app/my_router_observer.h"
#include "device/ui_seams.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The named-route navigator: owns the route stack, tells the route observer, and asks the screen
// layer (signals) to show the matching pages. The one navigation sink of the program.
class AppNavigator : public QObject, public NavigationSink {
    Q_OBJECT
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY routesChanged)
    Q_PROPERTY(int depth READ depth NOTIFY routesChanged)
public:
    explicit AppNavigator(QObject *parent = nullptr);
    ~AppNavigator() override;
    static AppNavigator &instance();

    static QStringList routeNames();
    // Pages that slide in; the others use the default transition.
    static bool slides(const QString &name);

    // NavigationSink
    void pushReplacement(const QString &location, const QVariant &extra) override;
    void pushNamed(const QString &name, const QVariant &extra) override;
    void pop(const QVariant &result) override;

    Q_INVOKABLE void replaceRoute(const QString &location, const QVariant &extra = {}) {
        pushReplacement(location, extra);
    }
    Q_INVOKABLE void pushRoute(const QString &name, const QVariant &extra = {}) { pushNamed(name, extra); }
    Q_INVOKABLE void popRoute(const QVariant &result = {}) { pop(result); }

    // The navigator starts at "/".
    Q_INVOKABLE void start();
    // The splash screen appeared: three seconds later it is replaced by "/login" if still shown.
    Q_INVOKABLE void splashShown();
    void setSplashDelay(int ms) { m_splashDelayMs = ms; }

    QString currentRoute() const { return m_stack.isEmpty() ? QString() : m_stack.last().name; }
    int depth() const { return int(m_stack.size()); }
    QStringList stackNames() const;
    // Whether a screen is up to host dialogs and the spinner.
    bool hasScreen() const { return !m_stack.isEmpty(); }

signals:
    void routesChanged();
    // The screen layer shows these; `slide` picks the page transition.
    void pushed(const QString &name, const QVariant &extra, bool slide);
    void replaced(const QString &name, const QVariant &extra, bool slide);
    // `name` is the closed route, `result` what it was closed with.
    void popped(const QString &name, const QVariant &result);

private:
    struct Entry {
        int id;
        QString name;
        QVariant extra;
    };
    bool known(const QString &name) const;
    static RouteInfo info(const Entry &entry);

    QList<Entry> m_stack;
    int m_nextId = 1;
    int m_splashDelayMs = 3000;
};
