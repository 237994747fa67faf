/*
 * Drives the settings page in a real window and checks each click twice over: in the items on
 * screen and in the provider state behind them. The set-up case opens the window, fills that state
 * with known values and navigates to the page. The later cases share both the window and the
 * state, and Qt Test runs them in the order they are declared. An edit left pending by one case is
 * therefore input for a later one, and a popup or tab has to be put back before the next case
 * clicks. The keypad and choice-list cases work on bare models and leave the page alone.
 */
#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/settings_row_texts.h"
#include "cloud/dio_manager.h"
#include "device/ui_seams.h"
#include "screen_test_support.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"
#include "ui/adapters/settings_state.h"
#include "ui/models/set_timeout_keypad_model.h"
#include "ui/models/settings_choice_models.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Kds is linked in as a static QML module. Without this reference the linker may drop the plugin,
// and importing the module would fail at run time.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// The shown text of a key in the language the test runs in.
QString shown(const char *key) {
    // qtTrId returns the key itself when no installed translator knows it.
    return qtTrId(key);
}

// Only the id and the name are set; the other fields keep their defaults.
StallInfo stall(const QString &id, const QString &name) {
    StallInfo s;
    s.stallId = id;
    s.stallName = name;
    return s;
}

} // namespace

// The settings screen's basic tab and its dialogs, loaded for real (offscreen) over the program's own
// wiring; the cloud calls of its opening go to a closed loopback port and fail.
// Takes the toasts while it lives; then the screen shows them again.
struct RecordedToasts : ToastSink {
    // Bottom and centre toasts land in the same list, in order of arrival.
    QStringList texts;
    // The sink is this object itself, so the destructor has to put the screen's sinks back;
    // otherwise ToastUtils would go on calling a local that is gone.
    RecordedToasts() { ToastUtils::setSink(this); }
    ~RecordedToasts() override { AppShell::installScreenSinks(); }
    void toast(const QString &text) override { texts << text; }
    void showToastCenter(const QString &text) override { texts << text; }
};

class TestSettingsScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    // Declared after the temporary directory and so destroyed before it: the QML objects go while
    // their storage still exists.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Set by openMainWindow together with the engine. It is null until then, so the helpers below
    // need initTestCase to have succeeded.
    QQuickWindow *m_window = nullptr;

    static QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
        return ScreenTest::find(root, match);
    }
    // A null result means that nothing on screen has this name; the cases test for it to see that
    // a dialog or view has closed.
    QQuickItem *named(const QString &name) const { return ScreenTest::named(m_window, name); }
    // The visible item that screen readers know by this name.
    QQuickItem *accessible(const QString &name) const {
        return find(m_window->contentItem(), [&](QQuickItem *i) {
            for (QObject *child : i->children()) {
                // The Accessible attached object is among the item's QObject children. Its class
                // is private to Qt Quick, hence the comparison by class name instead of a cast.
                if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") != 0) continue;
                // A plain text can carry the same name as the control around it. Leaving out
                // StaticText makes a click land on the control, and ignored entries are hidden
                // from screen readers anyway.
                return child->property("name").toString() == name &&
                       child->property("role").toInt() != QAccessible::StaticText &&
                       !child->property("ignored").toBool();
            }
            return false;
        });
    }
    void click(QQuickItem *item) { ScreenTest::click(m_window, item); }
    void screenshot(const QString &name) { ScreenTest::screenshot(m_window, name); }
    // The basic tab scrolled to its end (the timeout levels) or back to its start.
    void scroll(bool toEnd) {
        // Clicks go to an item's place in the window, so a row beyond the visible part has to be
        // scrolled in before it can be hit.
        QQuickItem *flick = named(QStringLiteral("baseSetUpFlick"));
        // A failure here returns from this helper only; the calling case carries on with the
        // failure recorded.
        QVERIFY(flick);
        // Content 900 high in a view of 500 ends at contentY 400. Content shorter than the view
        // gives a negative number, which the next line lifts to 0.
        const qreal end = flick->property("contentHeight").toReal() - flick->height();
        flick->setProperty("contentY", toEnd ? qMax<qreal>(0, end) : 0);
        QTest::qWait(20);
    }
    // Sends one Escape and gives the event loop a moment to act on it. It does not check that
    // anything closed, so callers that depend on that must wait for it themselves.
    void closePopups() {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::qWait(20);
    }
    static ProviderContainer &providers() { return ProviderContainer::instance(); }
    // Reads the provider again at each call, so a check made after a click sees that click's edit.
    static BaseSetUpModel edited() { return providers().baseSetup()->state(); }

private slots:
    void initTestCase() {
        // Comes before the wiring and the window, so that what they store goes to the temporary
        // directory.
        ScreenTest::useTemporaryStorage(m_support.path());
        // Started before the QML is loaded, so that warnings from loading count as well.
        ScreenTest::startCollectingQmlWarnings();
        QmlInstances::wiring();
        // Has to be set before the route is pushed below, because opening the page is what starts
        // the cloud calls.
        DioManager::instance().setBaseUrl(QStringLiteral("https://127.0.0.1:1/"));

        // Returns an error text, empty on success. At 608 high the window has the height that
        // listsShowWholeRows divides by, so its scale factor there is 1.
        const QString opened = ScreenTest::openMainWindow(m_engine, m_window, {1080, 608});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));

        // Fields not set below keep their initial values. The timeout case relies on this: it
        // expects one press of plus to take the first level from 15 to 16.
        BaseSetUpModel m = BaseSetUpModel::initial();
        m.kdsName = QStringLiteral("后厨一号");
        m.kdsId = QStringLiteral("3");
        // These two modes give the page its work-mode tabs: cooking is tab 1 and food delivery tab
        // 2. Goods is left out on purpose, and basicTabShowsTheRows checks that its title is
        // absent.
        m.workStyleList = QList<KdsWorkModeType>{KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery};
        m.selectStallInfoList = StallInfoList{stall("S1", "热菜档")};
        m.selectSourceItemList = OrderSourceConfig::getSourceItemListByValues({"1", "6"});
        m.orderDisplayRange = 4;
        m.voiceReminders = true;
        m.newOrderReminders = true;
        m.dishReturnNotify = true;
        // The same model goes in as the current and as the old setting, so the page starts without
        // unsaved changes. It is also what the state returns to when the last case drops its
        // edits.
        providers().baseSetup()->setState(m);
        providers().baseSetup()->setOldSetting(m);
        // Makes the list non-empty, so that the wait for an empty list further down proves the
        // opening's fetch has finished and not merely that nothing was there yet.
        providers().listStall()->setStalls({stall("S0", "placeholder")});
        // Puts /home below the settings page, which is where the back key must lead in the last
        // case.
        AppNavigator::instance().replaceRoute(QStringLiteral("/home"));
        AppNavigator::instance().pushRoute(QStringLiteral("/setUpMainView"));
        QTRY_VERIFY(named(QStringLiteral("baseSetUpView")));
        // The page slides in; taps land where it ends up.
        QTRY_COMPARE(named(QStringLiteral("SetUpMainView"))->mapToScene(QPointF(0, 0)).x(), 0.0);
        // The opening fetched the stalls (and failed: an empty list), then tried the configuration.
        QTRY_VERIFY(providers().listStall()->state().isEmpty());
        // Filled only after the failed fetch has emptied the list; set any earlier, these stalls
        // would be wiped and the drop-down would have nothing to offer.
        providers().listStall()->setStalls(
            {stall("S1", "热菜档"), stall("S2", "凉菜档"), stall("S3", "面点档")});
    }

    // In the keys column "<" means backspace and "C" clear; anything else goes to press(). A
    // confirmed value of -1 means that confirm() refuses.
    void keypad_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("confirmed");
        QTest::newRow("shown until the first key") << "15" << QStringList{} << "15" << 15;
        QTest::newRow("first key replaces") << "15" << QStringList{"4", "5"} << "45" << 45;
        // The key still replaces the 15, but a leading zero is not taken, so nothing is left to
        // confirm.
        QTest::newRow("first key 0 leaves it empty") << "15" << QStringList{"0"} << "" << -1;
        QTest::newRow("00 ignored while empty") << "15" << QStringList{"00", "0", "7"} << "7" << 7;
        QTest::newRow("00 after a digit") << "15" << QStringList{"1", "00"} << "100" << 100;
        QTest::newRow("180 taken") << "15" << QStringList{"1", "8", "0"} << "180" << 180;
        // The limit of 180 applies on confirming, not while typing: 181 can be entered and stays
        // visible, and only confirm() turns it down.
        QTest::newRow("181 refused") << "15" << QStringList{"1", "8", "1"} << "181" << -1;
        QTest::newRow("backspace") << "15" << QStringList{"1", "2", "<"} << "1" << 1;
        // Unlike a digit, backspace edits the start value instead of replacing it: 30 becomes 3.
        QTest::newRow("backspace as first key") << "30" << QStringList{"<"} << "3" << 3;
        QTest::newRow("clear") << "15" << QStringList{"9", "C"} << "" << -1;
        QTest::newRow("blank key does nothing") << "15" << QStringList{"2", ""} << "2" << 2;
    }

    void keypad() {
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(int, confirmed);
        // The refusals are recorded here, not shown over the screen the later cases picture.
        RecordedToasts toasts;
        // A new model for each data row, so that the "first key replaces" state starts afresh.
        SetTimeoutKeypadModel model;
        model.start(start);
        for (const QString &key : keys) {
            if (key == "<")
                model.backspace();
            else if (key == "C")
                model.clear();
            else
                model.press(key);
        }
        QCOMPARE(model.text(), text);
        QCOMPARE(model.confirm(), confirmed);
        // The sink gets the untranslated key. A refusal must give exactly one toast and an
        // accepted value none.
        QCOMPARE(toasts.texts,
                 confirmed < 0 ? QStringList{QStringLiteral("kds_set_time_limit_title")} : QStringList());
    }

    void choiceModels() {
        StallChoiceModel stalls;
        // The tester checks the model's signals and indexes at each change and fails the running
        // case when they contradict each other.
        QAbstractItemModelTester stallTester(&stalls);
        StallInfoList reported;
        // The selected stall is passed as a separate object with the same content, so the model
        // has to match by value.
        stalls.open({stall("S1", "热菜档"), stall("S2", "凉菜档")}, {stall("S2", "凉菜档")},
                    [&](const StallInfoList &l) { reported = l; });
        QCOMPARE(stalls.rowCount(), 2);
        QCOMPARE(stalls.index(1).data(StallChoiceModel::SelectedRole).toBool(), true);
        // S2 was already chosen. Tapping S1 reports the whole new selection of two stalls, not
        // just the one that changed.
        stalls.tap(0);
        QCOMPARE(reported.size(), 2);
        QVERIFY(stalls.index(0).data(StallChoiceModel::SelectedRole).toBool());

        OrderSourceChoiceModel sources;
        QAbstractItemModelTester sourceTester(&sources);
        SourceItemList chosen;
        sources.open({}, [&](const SourceItemList &l) { chosen = l; });
        QCOMPARE(sources.index(0).data(OrderSourceChoiceModel::LabelRole).toString(), QStringLiteral("全部"));
        // Row 0 is the "all" entry, so the loop starts at 1. Ticking the last single source must
        // tick row 0 by itself, and the reported list then begins with that entry's value "0".
        for (int row = 1; row < sources.rowCount(); ++row)
            sources.tap(row);
        QVERIFY(sources.index(0).data(OrderSourceChoiceModel::SelectedRole).toBool());
        QCOMPARE(chosen.constFirst().value, QStringLiteral("0"));
        // Unticking one source also takes away the "all" entry. With 8 rows, for example, 8 - 2 =
        // 6 sources remain chosen.
        sources.tap(3);
        QVERIFY(!sources.index(0).data(OrderSourceChoiceModel::SelectedRole).toBool());
        QCOMPARE(chosen.size(), sources.rowCount() - 2);

        DisplayRangeModel ranges;
        QAbstractItemModelTester rangeTester(&ranges);
        QCOMPARE(ranges.rowCount(), 7);
        // Row 2 stands for 4 hours and row 6 for 8: in both, the hours are the row number plus 2.
        ranges.setCurrentHours(4);
        QVERIFY(ranges.index(2).data(DisplayRangeModel::SelectedRole).toBool());
        QCOMPARE(ranges.index(6).data(DisplayRangeModel::HoursRole).toInt(), 8);
    }

    // Qt Test calls this after the last case, wherever it is declared, so a QML warning from any
    // case fails the run here.
    void cleanupTestCase() {
        const QStringList qmlWarnings = ScreenTest::stopCollectingQmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
    }

    void basicTabShowsTheRows() {
        QTRY_VERIFY(accessible(shown("kds_set_basic_title")));
        QVERIFY(accessible(shown("kds_set_cooking_title")));
        QVERIFY(accessible(shown("kds_set_delivery_title")));
        QVERIFY(!accessible(shown("kds_set_goods_title")));
        QQuickItem *row = named(QStringLiteral("kdsNameRow"));
        QVERIFY(row);
        // The row joins the kitchen display's name and its id: 后厨一号 and 3 give 后厨一号(3).
        QCOMPARE(row->property("value").toString(), QStringLiteral("后厨一号(3)"));
        QCOMPARE(named(QStringLiteral("stallRow"))->property("value").toString(), QStringLiteral("热菜档"));
        QCOMPARE(named(QStringLiteral("sourceRow"))->property("value").toString(),
                 QStringLiteral("收银机点餐,美团外卖"));
        QVERIFY(named(QStringLiteral("workModeRow"))->property("mandatory").toBool());
        QVERIFY(!row->property("mandatory").toBool());
        // The opening's configuration load fails here (no cloud) and says so; the picture waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("toastBox")), 10000);
        screenshot(QStringLiteral("settings_basic_tab.png"));
    }

    void timeoutKeysAndKeypad() {
        scroll(true);
        QQuickItem *level1 = named(QStringLiteral("timeoutLevel1"));
        QVERIFY(level1);
        // Looked up below timeoutLevel1, so that the key pressed belongs to this level.
        QQuickItem *plus = level1->findChild<QQuickItem *>(QStringLiteral("plusKey"));
        QVERIFY(plus);
        click(plus);
        // An unset level counts as 0 here and fails the comparison with a readable number.
        QCOMPARE(edited().firstLevelTimeout.value_or(0), 16);
        click(level1->findChild<QQuickItem *>(QStringLiteral("timeoutValue")));
        QTRY_VERIFY(named(QStringLiteral("keypadText")));
        QCOMPARE(named(QStringLiteral("keypadText"))->property("text").toString(), QStringLiteral("16"));
        // The keypad opens on 16. The first key replaces that and the second is appended, giving
        // 25.
        click(accessible(QStringLiteral("2")));
        click(accessible(QStringLiteral("5")));
        screenshot(QStringLiteral("settings_set_timeout_dialog.png"));
        click(accessible(shown("kds_login_make_sure_title")));
        // This 25 is deliberately left unsaved; backWithChangesAsksFirst needs a pending change.
        QCOMPARE(edited().firstLevelTimeout, 25);
        QTRY_VERIFY(!named(QStringLiteral("keypadText")));
    }

    void dropDowns() {
        // The case before left the tab scrolled to its end, and these rows are at the start.
        scroll(false);
        click(named(QStringLiteral("stallRow")));
        QTRY_VERIFY(accessible(QStringLiteral("凉菜档")));
        // A tap takes effect at once, without a confirm step: the row behind shows both names
        // while the list is still open.
        click(accessible(QStringLiteral("凉菜档")));
        QCOMPARE(named(QStringLiteral("stallRow"))->property("value").toString(),
                 QStringLiteral("热菜档,凉菜档"));
        screenshot(QStringLiteral("settings_select_notch_dialog.png"));
        closePopups();

        click(named(QStringLiteral("sourceRow")));
        QTRY_VERIFY(accessible(QStringLiteral("全部")));
        click(accessible(QStringLiteral("全部")));
        // With all sources ticked the row shows the one word for "all" instead of joining the
        // names.
        QCOMPARE(named(QStringLiteral("sourceRow"))->property("value").toString(), shown("kds_all"));
        screenshot(QStringLiteral("settings_select_order_source_dialog.png"));
        closePopups();

        click(named(QStringLiteral("rangeRow")));
        QTRY_VERIFY(accessible(SettingsRowTexts::displayRange(2)));
        screenshot(QStringLiteral("settings_select_time_dialog.png"));
        closePopups();
    }

    // The settings lists show whole rows in their height (a half row reads as the list's end).
    void listsShowWholeRows() {
        scroll(false);
        for (const char *row : {"stallRow", "sourceRow", "rangeRow"}) {
            click(named(QLatin1String(row)));
            QQuickItem *rows = nullptr;
            // The assignment sits inside the macro so that each retry looks again and the item
            // found is kept.
            QTRY_VERIFY((rows = named(QStringLiteral("choiceRows"))));
            QTest::qWait(50);
            // A row is recognised by having a "selected" property at all; isValid() holds whether
            // the value is true or false.
            QQuickItem *firstRow =
                ScreenTest::find(rows, [](QQuickItem *i) { return i->property("selected").isValid(); });
            QVERIFY(firstRow);
            const qreal rowHeight = firstRow->height();
            // A row must be at least 32 high in a window of 608, growing in proportion. The 0.01
            // allows for rounding.
            QVERIFY(rowHeight >= 32 * m_window->height() / 608.0 - 0.01);
            const qreal shown = rows->height() / rowHeight;
            // A list 224 high with rows of 32 holds 7 and passes; at 208 it would hold 6.5, which
            // is 0.5 from the nearest whole number, and fail.
            QVERIFY2(qAbs(shown - qRound(shown)) < 0.02,
                     qPrintable(QStringLiteral("%1: %2 rows").arg(row).arg(shown)));
            closePopups();
        }
    }

    // The basic tab holds more than the screen: its scroll bar is in sight before anyone scrolls.
    void theBasicTabShowsItsScrollBar() {
        scroll(false);
        QQuickItem *flick = named(QStringLiteral("baseSetUpFlick"));
        QVERIFY(flick->property("contentHeight").toReal() > flick->height());
        QQuickItem *bar = nullptr;
        QTRY_VERIFY((bar = named(QStringLiteral("baseSetUpScrollBar"))));
        // The bar's contentItem is its handle. The handle can be faded out while the bar itself
        // counts as visible, so its opacity is checked as well.
        QTRY_VERIFY(bar->property("contentItem").value<QQuickItem *>()->opacity() > 0.5);
        QVERIFY(bar->width() > 0 && bar->isVisible());
        screenshot(QStringLiteral("settings_basic_scroll_bar.png"));
    }

    // Opens each dialog for a picture and leaves without confirming, so the name and the work
    // modes that other cases rely on stay as they were.
    void dialogs() {
        click(named(QStringLiteral("kdsNameRow")));
        QTRY_VERIFY(named(QStringLiteral("inputDialogField")));
        screenshot(QStringLiteral("settings_input_dialog.png"));
        closePopups();

        click(named(QStringLiteral("voiceRow")));
        QTRY_VERIFY(accessible(shown("kds_set_voice_setup_title")));
        screenshot(QStringLiteral("settings_voice_setup_dialog.png"));
        closePopups();

        scroll(true);
        click(named(QStringLiteral("timeoutTipsLink")));
        QTRY_VERIFY(accessible(shown("kds_set_time_out_tip_title")));
        screenshot(QStringLiteral("settings_timeout_tips_dialog.png"));
        closePopups();

        scroll(false);
        click(named(QStringLiteral("workModeRow")));
        QTRY_VERIFY(named(QStringLiteral("workStyleCancel")));
        screenshot(QStringLiteral("settings_select_work_style_dialog.png"));
        // Closed with its own cancel button and not with Escape, then waited for, so that no
        // dialog covers the page in the next case.
        click(named(QStringLiteral("workStyleCancel")));
        QTRY_VERIFY(!named(QStringLiteral("workStyleCancel")));
    }

    // Each work-mode tab edits its own mode's settings (cooking is tab 1 here, food delivery tab 2).
    void workModeTabsEditTheirOwnMode_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("mode");
        QTest::newRow("cooking") << 1 << int(KdsWorkModeType::cooking);
        QTest::newRow("food delivery") << 2 << int(KdsWorkModeType::foodDelivery);
    }
    void workModeTabsEditTheirOwnMode() {
        QFETCH(int, tab);
        QFETCH(int, mode);
        // The tab is switched through the provider, not by a click, so the case does not depend on
        // where the tab titles are.
        providers().setUpMain()->setState(tab);
        QTRY_VERIFY(named(QStringLiteral("WorkModeSetUpView")));
        QObject *settings =
            named(QStringLiteral("WorkModeSetUpView"))->property("settings").value<QObject *>();
        QVERIFY(settings);
        QTRY_COMPARE(settings->property("workMode").toInt(), mode);
        // Back to the basic tab, waiting until the view is gone. Otherwise the next data row could
        // find the old view, and the last case requires tab 0.
        providers().setUpMain()->setState(0);
        QTRY_VERIFY(!named(QStringLiteral("WorkModeSetUpView")));
    }

    // The delivery slip's explanation closes with Escape, as every settings dialog does.
    void escapeClosesTheDeliverySlipExplanation() {
        providers().setUpMain()->setState(2);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = named(QStringLiteral("printRow"))));
        // The link is searched for inside printRow, so that a rowLink elsewhere on the page cannot
        // be taken instead.
        click(
            ScreenTest::find(row, [](QQuickItem *i) { return i->objectName() == QLatin1String("rowLink"); }));
        QTRY_VERIFY(named(QStringLiteral("PassGoodsTipsDialog")));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("PassGoodsTipsDialog")));
        providers().setUpMain()->setState(0);
        QTRY_VERIFY(!named(QStringLiteral("WorkModeSetUpView")));
    }

    // Depends on the edits left by timeoutKeysAndKeypad and dropDowns; run on its own, it would
    // have no changes to be asked about. It must stay last, since it leaves the settings page.
    void backWithChangesAsksFirst() {
        QVERIFY(SettingsState::create(nullptr, nullptr)->tabs()->currentTab() == 0);
        click(named(QStringLiteral("settingsBack")));
        QTRY_VERIFY(accessible(shown("kds_set_order_show_range_exit")));
        screenshot(QStringLiteral("settings_unsaved_prompt.png"));
        click(accessible(shown("kds_set_order_show_range_exit")));
        QTRY_COMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/home"));
        QCOMPARE(edited().firstLevelTimeout, 15); // the edits were dropped
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"
