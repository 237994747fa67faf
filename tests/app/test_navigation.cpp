/*
 * Drives AppNavigator directly and through RouterHelper, and checks the resulting stack together
 * with the names that MyRouterObserver derives from each change. The observer's names are static
 * and shared, so init() resets them before each test, while each navigator is a local that begins
 * with start(). Most checks follow a call at once because navigation is synchronous; the splash
 * test alone has to wait for a timer.
 */
#include "app/app_navigator.h"
#include "app/my_router_observer.h"
#include "device/route_names.h"

#include <QSignalSpy>
#include <QtTest>

// The navigator's stack, the route observer's current/previous names and the splash rule.
class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void init() { MyRouterObserver::reset(); }

    void routeName_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("expected");
        // The rows give the order of preference: a settings name wins over arguments, text
        // arguments win over the route's own text, and that text is the last resort.
        QTest::newRow("settings name") << "/home" << QVariant(QStringLiteral("x")) << "/home";
        QTest::newRow("arguments text") << QString() << QVariant(QStringLiteral("args")) << "args";
        QTest::newRow("route text") << QString() << QVariant() << "route-text";
    }
    void routeName() {
        QFETCH(QString, settings);
        QFETCH(QVariant, arguments);
        QFETCH(QString, expected);
        QCOMPARE(MyRouterObserver::routeName(RouteInfo{settings, arguments, QStringLiteral("route-text")}),
                 expected);
    }

    void pushPopReplaceTrackCurrentAndPrevious() {
        AppNavigator nav;
        QVERIFY(MyRouterObserver::currentRouteName().isNull());
        nav.start();
        QCOMPARE(MyRouterObserver::currentRouteName(), QStringLiteral("/"));
        // A null name, not just an empty one, means that there has been no earlier route.
        QVERIFY(MyRouterObserver::previousRouteName().isNull());

        nav.pushReplacement(QStringLiteral("/home"), {});
        QCOMPARE(MyRouterObserver::currentRouteName(), QStringLiteral("/home"));
        QVERIFY(MyRouterObserver::previousRouteName().isNull()); // a replacement keeps the previous name

        QSignalSpy popped(&nav, &AppNavigator::popped);
        nav.pushNamed(QStringLiteral("/setUpMainView"), QStringLiteral("extra"));
        QCOMPARE(MyRouterObserver::currentRouteName(), QStringLiteral("/setUpMainView"));
        QCOMPARE(MyRouterObserver::previousRouteName(), QStringLiteral("/home"));

        // After a pop the previous name is the route just closed, not the one below it on the
        // stack. The value 42 travels with the popped signal as its second argument.
        nav.pop(42);
        QCOMPARE(MyRouterObserver::currentRouteName(), QStringLiteral("/home"));
        QCOMPARE(MyRouterObserver::previousRouteName(), QStringLiteral("/setUpMainView"));
        // The error reports see the same names.
        QCOMPARE(RouteNames::current(), QStringLiteral("/home"));
        QCOMPARE(RouteNames::previous(), QStringLiteral("/setUpMainView"));
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.at(0).at(0).toString(), QStringLiteral("/setUpMainView"));
        QCOMPARE(popped.at(0).at(1).toInt(), 42);
        QCOMPARE(nav.stackNames(), QStringList{QStringLiteral("/home")});
    }

    void replacingARouteThatIsNotCurrentKeepsTheNames() {
        RouteInfo a{QStringLiteral("/a"), {}, {}};
        RouteInfo b{QStringLiteral("/b"), {}, {}};
        RouteInfo c{QStringLiteral("/c"), {}, {}};
        MyRouterObserver::didPush(a, nullptr);
        // /b is replaced by /c while /a is current, so the current name must not move to /c.
        MyRouterObserver::didReplace(&c, &b);
        QCOMPARE(MyRouterObserver::currentRouteName(), QStringLiteral("/a"));
    }

    void theLastRouteAndUnknownRoutesStay() {
        AppNavigator nav;
        nav.start();
        // Popping the only route is ignored, so the stack is never emptied; unknown names likewise
        // leave it at "/".
        nav.pop({});
        nav.pushNamed(QStringLiteral("/nowhere"), {});
        nav.pushReplacement(QStringLiteral("/nowhere"), {});
        QCOMPARE(nav.stackNames(), QStringList{QStringLiteral("/")});
    }

    // A double tap on a button that opens a page opens it once.
    void theCurrentRouteIsNotPushedAgain() {
        AppNavigator nav;
        nav.start();
        nav.pushReplacement(QStringLiteral("/home"), {});
        // Attached after the move to /home, so the count covers only the two identical pushes.
        QSignalSpy pushed(&nav, &AppNavigator::pushed);
        nav.pushNamed(QStringLiteral("/setUpMainView"), {});
        nav.pushNamed(QStringLiteral("/setUpMainView"), {});
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(nav.stackNames(), (QStringList{QStringLiteral("/home"), QStringLiteral("/setUpMainView")}));
    }

    void routerHelperReachesTheNavigator() {
        AppNavigator nav;
        RouterHelper::setSink(&nav);
        nav.start();
        // Called without a name, this replaces the start route with /login, which is why "/" is
        // missing from the stack below.
        RouterHelper::replaceNamedWithoutContext();
        RouterHelper::pushNamed(QStringLiteral("/home"), 7);
        QCOMPARE(nav.stackNames(), (QStringList{QStringLiteral("/login"), QStringLiteral("/home")}));
        RouterHelper::pop();
        QCOMPARE(nav.currentRoute(), QStringLiteral("/login"));
        // The navigator is a local, so the helper must let go of it before it is destroyed.
        RouterHelper::setSink(nullptr);
    }

    void splashGoesToLoginOnlyIfStillShown_data() {
        QTest::addColumn<QString>("leaveTo");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("still shown") << QString() << QStringList{QStringLiteral("/login")};
        QTest::newRow("replaced before") << "/home" << QStringList{QStringLiteral("/home")};
        // The prefix selects a push instead of a replacement; mid(5) strips "push:" and leaves
        // /setUpMainView. The splash route is then still on the stack but covered, and must not be
        // replaced.
        QTest::newRow("covered by a push")
            << "push:/setUpMainView" << QStringList{QStringLiteral("/"), QStringLiteral("/setUpMainView")};
    }
    void splashGoesToLoginOnlyIfStillShown() {
        QFETCH(QString, leaveTo);
        QFETCH(QStringList, expected);
        AppNavigator nav;
        nav.setSplashDelay(30);
        nav.start();
        nav.splashShown();
        if (leaveTo.startsWith(QStringLiteral("push:")))
            nav.pushNamed(leaveTo.mid(5), {});
        else if (!leaveTo.isEmpty())
            nav.pushReplacement(leaveTo, {});
        // Waits well past the splash delay of 30, so a late jump to /login would show up in the
        // stack.
        QTest::qWait(80);
        QCOMPARE(nav.stackNames(), expected);
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
