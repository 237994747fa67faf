#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "device/file_utils.h"
#include "device/voice_play_handle.h"
#include "kitchen/service_speed_figures.h"
#include "screen_test_support.h"
#include "state/provider_container.h"
#include "ui/adapters/guest_board_state.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Needed because the QML module is linked statically; without the import the engine would not find
// it.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// The fixed present in milliseconds since the epoch; every time in the test lines is counted from
// it.
constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

// Taking Changes as the parameter type lets callers write a braced list of named fields; fields
// left out keep the defaults of an empty ItemList.
ItemList line(const ItemList::Changes &c) {
    return ItemList().copyWith(c);
}

// Two hours of a lunch service: every five minutes an order of one dish, each dish with its own pace;
// the last orders are still on their way.
QList<ItemList> finishedDishes() {
    const QStringList dishes{"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "回锅肉", "酸辣汤", "扬州炒饭", "水煮牛肉"};
    QList<ItemList> lines;
    // Orders run from 125 minutes before kNow (i = 0) up to kNow itself (i = 25).
    for (int i = 0; i < 26; ++i) {
        const qint64 ordered = kNow - (125 - 5 * i) * kMin;
        // The index of the dish also sets its pace: each dish further down the list takes two
        // minutes longer to cook, so the dishes get clearly different figures.
        const int pace = i % int(dishes.size());
        const qint64 prepared = ordered + (2 + pace % 3) * kMin;
        // For i = 8 the pace is 1: ordered 85 minutes before kNow, prepared 3 later, cooked 6 + 2
        // + 0 = 8 after that and delivered another 4 later, 70 minutes before kNow.
        const qint64 cooked = prepared + (6 + 2 * pace + i % 4) * kMin;
        const qint64 delivered = cooked + (2 + i % 3) * kMin;
        // Orders 0 to 21 are finished, so each of the seven dishes has at least three finished
        // lines; the last four are still cooking and have no cooked or delivered time.
        const bool done = i < 22;
        lines << line({.itemId = QString::number(700 + i),
                       .busiOrderId = QStringLiteral("SO-%1").arg(i),
                       .goodsNum = 1.0,
                       .spuName = dishes.at(pace),
                       .preparingNum = 0.0,
                       .cookingNum = done ? 0.0 : 1.0,
                       .deliveringNum = 0.0,
                       .completedNum = done ? 1.0 : 0.0,
                       .tableDesc = QStringLiteral("A%1").arg(i),
                       .orderSource = "1",
                       .createTime = ordered,
                       .version = 2,
                       .lifeCycle = "[\"1\",\"2\",\"3\"]",
                       .preparedTime = prepared,
                       .cookedTime = done ? std::optional<qint64>(cooked) : std::nullopt,
                       .deliveredTime = done ? std::optional<qint64>(delivered) : std::nullopt});
    }
    return lines;
}

// An order of a single dish, so finishing that line finishes the whole order. The item id follows
// from the order, so feeding the order again updates the same line.
ItemList orderLine(const QString &order, const QString &pickup, bool done) {
    return line({.itemId = order + "-1",
                 .busiOrderId = order,
                 .goodsNum = 1.0,
                 .spuName = QStringLiteral("宫保鸡丁"),
                 .preparingNum = 0.0,
                 .cookingNum = done ? 0.0 : 1.0,
                 .deliveringNum = 0.0,
                 .completedNum = done ? 1.0 : 0.0,
                 .pickupNum = pickup,
                 .orderSource = "6",
                 .createTime = kNow - 10 * kMin,
                 .version = 1,
                 .lifeCycle = "[\"2\"]"});
}

} // namespace

// The guests' board and the service-speed page, opened from the real home screen (offscreen) over the
// process-wide card store.
class TestGuestBoardAndSpeedScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Destroyed before m_home, as members go in reverse order, so the QML objects are gone while
    // their folder still exists.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    // The chimes asked for since the last clear(), in order; filled by the player set in
    // initTestCase.
    QList<VoicePlayOrderType> m_played;

    QQuickItem *named(const QString &name) const { return ScreenTest::named(m_window, name); }
    static ProviderContainer &providers() { return ProviderContainer::instance(); }
    // Replaces the complete list, so every call has to name the unchanged orders too.
    void feed(const QList<ItemList> &lines) {
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", lines));
    }
    // The board is a top-level window of its own, not part of the home window. Returns null as
    // long as it has not been created.
    static QQuickWindow *boardWindow() {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("guestBoardWindow")) return qobject_cast<QQuickWindow *>(w);
        return nullptr;
    }
    // Walks the item tree depth first, each item before its children, so the numbers come out in
    // the order of the column's child items.
    static QStringList numbersIn(QQuickItem *column) {
        QStringList out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("guestBoardNumber"))
                out << item->property("text").toString();
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(column);
        return out;
    }
    void openFromDrawer(const QString &row) {
        ScreenTest::click(m_window, named(QStringLiteral("personalCentreButton")));
        QTRY_VERIFY(named(row));
        QTest::qWait(400); // the drawer slides in
        // The rows stand below the account's: scrolled to the end on a window this short.
        QQuickItem *scroll = named(QStringLiteral("drawerScroll"));
        // The largest scroll position is the content height less the visible height: content of
        // 900 in a view of 600 scrolls to 300.
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        QTest::qWait(50);
        ScreenTest::click(m_window, named(row));
    }

private slots:
    void initTestCase() {
        // The export writes into the user's Documents folder: a private home for this run.
        qputenv("HOME", m_home.path().toUtf8());
        // Without this, a user-dirs setting in the caller's own configuration folder could send
        // Documents somewhere other than the private home.
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        FileUtils::instance().setSupportDirOverride(m_home.path() + QStringLiteral("/support"));
        ScreenTest::useLanguageStore(m_home.path());
        // Starts before the home screen is loaded, so warnings raised while loading count as well.
        ScreenTest::startCollectingQmlWarnings();
        VoicePlayHandle::setPlayerForTest([this](VoicePlayOrderType type) { m_played << type; });
        // Set before the home screen opens, so that its cards are never timed against the real
        // clock.
        providers().homeCardData()->setClock([] { return kNow; });

        const QString opened = ScreenTest::openHome(m_engine, m_window, {1080, 608});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
    }

    void cleanupTestCase() {
        // The player set in initTestCase captures this object, so it is removed before the object
        // goes away.
        VoicePlayHandle::setPlayerForTest({});
        const QStringList qmlWarnings = ScreenTest::stopCollectingQmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
    }

    // Which monitor the board fills: the named one, else any but the main one (listed first); a window
    // on the main one when it is alone or named.
    void boardScreen_data() {
        // The result is an index into the list of screens; -1 means a window on the main screen,
        // not a filled monitor.
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("expected");
        QTest::newRow("one monitor") << QStringList{"HDMI-1"} << "" << -1;
        QTest::newRow("two: the other one") << QStringList{"HDMI-1", "DP-1"} << "" << 1;
        QTest::newRow("three, one named") << QStringList{"HDMI-1", "DP-1", "DP-2"} << "DP-2" << 2;
        // A name that matches no connected monitor is treated as if none had been given.
        QTest::newRow("named one missing: the other one") << QStringList{"HDMI-1", "DP-1"} << "VGA-1" << 1;
        QTest::newRow("the main one named") << QStringList{"HDMI-1", "DP-1"} << "HDMI-1" << -1;
    }
    void boardScreen() {
        QFETCH(QStringList, screens);
        QFETCH(QString, wanted);
        QFETCH(int, expected);
        QCOMPARE(GuestBoardState::chooseScreen(screens, wanted), expected);
    }

    // The key shows the board beside the kitchen's window (one monitor here); an order whose last dish is
    // finished moves to the ready column with one chime; the key hides the board again.
    void theBoardFollowsTheKitchen() {
        // Starts with two orders cooking and one finished, so both columns have content when the
        // board opens.
        feed({orderLine("SO-1", "12", false), orderLine("SO-2", "15", false), orderLine("SO-3", "9", true)});
        // The board may not exist yet or may exist hidden; both count as not shown.
        QVERIFY(!boardWindow() || !boardWindow()->isVisible());
        QTest::keyClick(m_window, Qt::Key_F9);
        QTRY_VERIFY(boardWindow() && boardWindow()->isVisible());
        QQuickWindow *board = boardWindow();
        QCOMPARE(board->visibility(), QWindow::Windowed);
        // Gives the board a known height for the size check below: 720 / 12 = 60 pixels.
        board->resize(1280, 720);
        QQuickItem *making = ScreenTest::named(board, QStringLiteral("guestBoardMaking"));
        QQuickItem *ready = ScreenTest::named(board, QStringLiteral("guestBoardReady"));
        QTRY_COMPARE(numbersIn(making), (QStringList{"12", "15"}));
        QCOMPARE(numbersIn(ready), QStringList{"9"});
        // Forgets whatever was played while the board opened, so that only the coming change is
        // counted.
        m_played.clear();

        // Only SO-1 changes. SO-3 was ready before and must not chime again, hence exactly one
        // entry in m_played.
        feed({orderLine("SO-1", "12", true), orderLine("SO-2", "15", false), orderLine("SO-3", "9", true)});
        QTRY_COMPARE(numbersIn(ready), (QStringList{"12", "9"}));
        QCOMPARE(numbersIn(making), QStringList{"15"});
        QCOMPARE(m_played, QList<VoicePlayOrderType>{VoicePlayOrderType::orderReady});

        // Readable across the room: every number's glyphs at least a twelfth of the board's height.
        QTest::qWait(50);
        const QQuickItem *number = ScreenTest::find(
            ready, [](QQuickItem *i) { return i->objectName() == QLatin1String("guestBoardNumber"); });
        QVERIFY(number);
        // Cap height is the height of the capital letters in the font actually used, which is
        // closer to what a guest sees than the nominal font size.
        const QFontMetricsF metrics(number->property("font").value<QFont>());
        QVERIFY2(metrics.capHeight() >= board->height() / 12.0,
                 qPrintable(QStringLiteral("%1 < %2").arg(metrics.capHeight()).arg(board->height() / 12.0)));
        ScreenTest::screenshot(board, QStringLiteral("guest_board.png"));

        QTest::keyClick(m_window, Qt::Key_F9);
        QTRY_VERIFY(!board->isVisible());
        // Hidden, it stays silent.
        m_played.clear();
        // SO-2 becomes ready now, which would chime on a visible board. The fixed wait gives a
        // wrong chime time to arrive, since there is no event to wait for.
        feed({orderLine("SO-1", "12", true), orderLine("SO-2", "15", true), orderLine("SO-3", "9", true)});
        QTest::qWait(400);
        QCOMPARE(m_played, QList<VoicePlayOrderType>{});
    }

    // The page over two hours of finished dishes: the chart's lines, the five slowest dishes, and the
    // export into the Documents folder of this run's home, whose path the page then shows.
    void theSpeedPageShowsAndExportsTheFigures() {
        const QList<ItemList> lines = finishedDishes();
        feed(lines);
        openFromDrawer(QStringLiteral("serviceSpeedRow"));
        QTRY_VERIFY(named(QStringLiteral("serviceSpeedPage")));
        QTest::qWait(300);

        // The same lines go straight through the calculation, so the page and the exported file
        // are compared with computed figures and not with numbers written down here.
        const ServiceSpeed speed = ServiceSpeedFigures::compute(lines, kNow, 2, 0);
        QQuickItem *slowest = named(QStringLiteral("slowestDishes"));
        QVERIFY(slowest);
        QStringList rows;
        // Exactly one entry may carry rank 1, and it has to name the first dish of the computed
        // list.
        for (QQuickItem *child : slowest->childItems())
            if (child->property("text").toString().startsWith(QStringLiteral("1. ")))
                rows << child->property("text").toString();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().contains(speed.dishes.first().dish), qPrintable(rows.first()));
        int shapes = 0;
        // The match function counts and returns false, so the search does not stop at the first
        // shape but goes on through the window. The class name is compared in part because QML can
        // add a suffix to it.
        ScreenTest::find(m_window->contentItem(), [&](QQuickItem *i) {
            shapes += QByteArray(i->metaObject()->className()).contains("QQuickShape");
            return false;
        });
        QCOMPARE(shapes, 3);
        ScreenTest::screenshot(m_window, QStringLiteral("service_speed.png"));

        ScreenTest::click(m_window, named(QStringLiteral("speedExport")));
        // Read right after the click without waiting, so the export has to be finished by the time
        // the click handler returns.
        const QString note = named(QStringLiteral("speedExportNote"))->property("text").toString();
        const QDir documents(m_home.path() + QStringLiteral("/Documents"));
        const QStringList files = documents.entryList({QStringLiteral("kds-speed-*.csv")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString path = documents.filePath(files.first());
        QVERIFY2(note.contains(path), qPrintable(note));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file opens with the three-byte UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding of the Chinese dish names; mid(3) below drops it before the text
        // is split.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList csvLines =
            QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One line for each dish plus the header. The empty part after the closing line break was
        // skipped by the split and does not count.
        QCOMPARE(csvLines.size(), speed.dishes.size() + 1);
        QCOMPARE(csvLines.first(), qtTrId("kds_speed_csv_dish") + ',' + qtTrId("kds_speed_csv_count") + ',' +
                                       qtTrId("kds_speed_csv_median") + ',' + qtTrId("kds_speed_csv_p90"));
        // The rows keep the order of the computed dishes, so the first one after the header is
        // also the one ranked first on the page.
        QVERIFY(csvLines.at(1).startsWith(speed.dishes.first().dish + ','));
        ScreenTest::screenshot(m_window, QStringLiteral("service_speed_exported.png"));
        ScreenTest::click(m_window, named(QStringLiteral("speedClose")));
        QTRY_VERIFY(!named(QStringLiteral("serviceSpeedPage")));
    }
};

QTEST_MAIN(TestGuestBoardAndSpeedScreens)
#include "test_guest_board_and_speed_screens.moc"
