/*
 * Checks the rules behind the settings screen: which tabs the work modes produce, when a tab tap
 * or the back control is refused, prompted or let through, what counts as an unsaved change, what
 * the rows show and which timeouts are accepted. Tests that need a configuration put one into a
 * SetUpRig with loadInto, edit it through the rig's sync objects and then compare the result with
 * the model. Where toasts, dialogs or routes can arise, a Screen takes the place of the real ones
 * and records them. It has to exist before the action under test, because the sinks it fills are
 * process-wide.
 */
#include "cloud/config_test_support.h"

#include "app/set_up_main_controller.h"
#include "app/settings_row_texts.h"
#include "cloud/dio_manager.h"
#include "cloud/set_up_edit_rules.h"
#include "config/order_source_choice.h"
#include "device/ui_seams.h"

#include <QtTest>

namespace {

// Registers itself with the three process-wide sinks and clears them on destruction, so it must
// outlive the calls under test. Keep one at a time: the first of two to be destroyed would
// disconnect the other as well.
struct Screen : ToastSink, DialogSink, NavigationSink {
    QStringList toasts;
    QList<AlertDialogRequest> dialogs;
    QStringList routes;
    Screen() {
        ToastUtils::setSink(this);
        DialogUtils::setSink(this);
        RouterHelper::setSink(this);
    }
    ~Screen() override {
        ToastUtils::setSink(nullptr);
        DialogUtils::setSink(nullptr);
        RouterHelper::setSink(nullptr);
    }
    void toast(const QString &text) override { toasts << text; }
    // Both kinds of toast land in one list, so the tests check the text and not where it was
    // shown.
    void showToastCenter(const QString &text) override { toasts << text; }
    int showAlertDialog(const AlertDialogRequest &request) override {
        dialogs << request;
        // The id is the count after adding, so the first dialog gets 1 and ids do not repeat
        // within one Screen.
        return int(dialogs.size());
    }
    void closeDialog(int) override {}
    void pushReplacement(const QString &location, const QVariant &) override {
        // The prefix keeps the kind of navigation in the text, so "replace /home" cannot be
        // mistaken for a push of the same target.
        routes << "replace " + location;
    }
    void pushNamed(const QString &name, const QVariant &) override { routes << "push " + name; }
    void pop(const QVariant &) override { routes << QStringLiteral("pop"); }
};

StallInfo stall(const QString &id, const QString &name) {
    StallInfo s;
    s.stallId = id;
    s.stallName = name;
    return s;
}

// A loaded configuration: the edited model and oldSetting share their lists, as after a load.
void loadInto(SetUpRig &rig, const QList<KdsWorkModeType> &modes, bool withStall,
              const QStringList &sources = {QStringLiteral("1")}) {
    BaseSetUpModel m = BaseSetUpModel::initial();
    m.workStyleList = modes;
    // Without a stall the list is empty, which the controller treats as no kitchen chosen: this is
    // what the refusing rows of tapsAndBack start from.
    m.selectStallInfoList = withStall ? StallInfoList{stall("S1", "热菜档")} : StallInfoList{};
    m.selectSourceItemList = OrderSourceConfig::getSourceItemListByValues(sources);
    // Both calls get the same object. Building the second one anew would give equal but separate
    // lists, and replaced lists count as changes, so the rig would look edited from the start.
    rig.base.setState(m);
    rig.base.setOldSetting(m);
}

// Gives the rig's own sync object for a mode, valid only as long as the rig. Modes other than side
// ingredients and cooking end up at passSync, so a new mode with its own sync object needs its own
// case here.
SpecialSetUpSync &editorFor(SetUpRig &rig, KdsWorkModeType mode) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return rig.sideSync;
    case KdsWorkModeType::cooking:
        return rig.makeSync;
    default:
        return rig.passSync;
    }
}

using Modes = QList<KdsWorkModeType>;
constexpr auto kCook = KdsWorkModeType::cooking;
constexpr auto kPass = KdsWorkModeType::foodDelivery;
constexpr auto kSide = KdsWorkModeType::sideIngredients;

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// "_data", so rename such a pair together.
class TestSettingsRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A save answered from the prompt goes out: to a closed loopback port, never elsewhere.
        DioManager::instance().setBaseUrl(QStringLiteral("https://127.0.0.1:1/"));
    }

    void tabsFollowTheWorkModes() {
        SetUpRig rig;
        // Built once and asked again after each edit, so the titles must come from the current
        // model and not from a copy taken here.
        SetUpMainController tabs(rig.targets(), &rig.main, {});
        QCOMPARE(tabs.tabTitles(), QStringList{"kds_set_basic_title"});
        loadInto(rig, {kCook, kPass}, true);
        QCOMPARE(tabs.tabTitles(),
                 (QStringList{"kds_set_basic_title", "kds_set_cooking_title", "kds_set_delivery_title"}));
        // The values a work-mode tab's view takes (its KdsWorkModeType), not the modes' codes.
        QCOMPARE(tabs.tabWorkModes(), (QList<int>{-1, int(kCook), int(kPass)}));
        // Adding side ingredients in front moves cooking from tab 1 to tab 2, so a tab index does
        // not identify a mode for good. Index 0 stays the basic tab, with -1 as its work mode.
        rig.baseSync.changeworkStyleList({kSide, kCook, kPass});
        QCOMPARE(tabs.tabTitles().at(1), QStringLiteral("kds_set_goods_title"));
        QCOMPARE(tabs.tabWorkModes(), (QList<int>{-1, int(kSide), int(kCook), int(kPass)}));
    }

    void openingFetchesStallsThenLoads() {
        SetUpRig rig;
        QStringList calls;
        // Keeps the fetch's completion callback, so the test decides when the stalls arrive and
        // can look at the state before that.
        std::function<void()> pendingFetch;
        SetUpMainController tabs(rig.targets(), &rig.main,
                                 {.fetchStalls =
                                      [&](std::function<void()> done) {
                                          calls << "stalls";
                                          pendingFetch = done;
                                      },
                                  .loadConfig = [&] { calls << "config"; }});
        // Acts as a tab left open earlier; open() must go back to tab 0.
        rig.setUpMain.setState(2);
        tabs.open(false);
        QCOMPARE(tabs.currentTab(), 0);
        QCOMPARE(calls, QStringList{"stalls"}); // the load waits for the stalls
        pendingFetch();
        QCOMPARE(calls, (QStringList{"stalls", "config"}));
    }

    // A tab tap or the back control on a loaded screen: the kitchen guard, the prompt and where it leads.
    void tapsAndBack_data() {
        // The two stall flags work together. With savedStall the stall is in both the model and
        // oldSetting; editedStall alone adds it only to the edited model, which makes it an
        // unsaved kitchen. When both are true, no stall edit is made.
        QTest::addColumn<bool>("savedStall");
        QTest::addColumn<bool>("editedStall");
        QTest::addColumn<int>("openTab");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("fromLogin");
        QTest::addColumn<int>("target"); // -1: the back control
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("finalTab");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("stillUnsaved");
        using O = SetUpMainController::Outcome;
        const QString none;
        QTest::newRow("back from home closes the route") << true << true << 0 << false << false << -1 << none
                                                         << int(O::left) << none << 0 << "pop" << false;
        // The flag given to open() chooses the way out: true replaces the route by /home, false
        // pops it.
        QTest::newRow("back from sign-in replaces by home")
            << true << true << 0 << false << true << -1 << none << int(O::left) << none << 0
            << "replace /home" << false;
        // Leaving from tab 2 also sets the current tab to 0.
        QTest::newRow("back from a work-mode tab resets the tab")
            << true << true << 2 << false << false << -1 << none << int(O::left) << none << 0 << "pop"
            << false;
        QTest::newRow("back without a kitchen stays")
            << false << false << 0 << false << true << -1 << none << int(O::refused)
            << "kds_set_select_kitchen_title" << 0 << none << false;
        // The kitchen guard comes before the prompt for unsaved changes: the page is changed here,
        // yet the outcome is refused, with a toast that differs from the one for no kitchen at
        // all.
        QTest::newRow("back with an unsaved kitchen stays")
            << false << true << 0 << true << true << -1 << none << int(O::refused)
            << "kds_select_kitchen_save_tips" << 0 << none << true;
        QTest::newRow("back guards on a work-mode tab too")
            << false << false << 1 << false << false << -1 << none << int(O::refused)
            << "kds_set_select_kitchen_title" << 1 << none << false;
        QTest::newRow("tab tap without a kitchen stays on the basic tab")
            << false << false << 0 << false << false << 1 << none << int(O::refused)
            << "kds_set_select_kitchen_title" << 0 << none << false;
        // Same missing kitchen as in the row above, but tapped from tab 1: only taps that leave
        // the basic tab are guarded, while back is guarded from a work-mode tab too.
        QTest::newRow("tab tap from a work-mode tab is not guarded")
            << false << false << 1 << false << false << 2 << none << int(O::switched) << none << 2 << none
            << false;
        QTest::newRow("tab tap without changes") << true << true << 0 << false << false << 2 << none
                                                 << int(O::switched) << none << 2 << none << false;
        // The outcome is prompted because the call returns before the answer. The tab moves from 0
        // to 1 only once the exit callback runs.
        QTest::newRow("tab tap, prompt, exit drops the change and switches")
            << true << true << 0 << true << false << 1 << "exit" << int(O::prompted) << none << 1 << none
            << false;
        // Choosing save does not switch tabs, and the change still counts as unsaved because the
        // checks follow the callback at once, without waiting for an answer to the save.
        QTest::newRow("tab tap, prompt, save stays") << true << true << 1 << true << false << 0 << "save"
                                                     << int(O::prompted) << none << 1 << none << true;
        QTest::newRow("back, prompt, exit drops the change and leaves")
            << true << true << 2 << true << true << -1 << "exit" << int(O::prompted) << none << 0
            << "replace /home" << false;
        QTest::newRow("back, prompt, save stays") << true << true << 0 << true << false << -1 << "save"
                                                  << int(O::prompted) << none << 0 << none << true;
    }

    void tapsAndBack() {
        QFETCH(bool, savedStall);
        QFETCH(bool, editedStall);
        QFETCH(int, openTab);
        QFETCH(bool, unsaved);
        QFETCH(bool, fromLogin);
        QFETCH(int, target);
        QFETCH(QString, answer);
        QFETCH(int, outcome);
        QFETCH(QString, toast);
        QFETCH(int, finalTab);
        QFETCH(QString, route);
        QFETCH(bool, stillUnsaved);

        // Declared before the rig and the controller, so it is destroyed after them and the sinks
        // stay set during their whole life.
        Screen screen;
        SetUpRig rig;
        SetUpMainController tabs(rig.targets(), &rig.main, {});
        // Has to come before the tab is set below, since open() puts it back to 0. The hooks are
        // empty, so loadInto supplies the configuration instead.
        tabs.open(fromLogin);
        loadInto(rig, {kCook, kPass}, savedStall);
        // Done after loading, so that only the edited model gets the stall and oldSetting stays
        // without one.
        if (editedStall && !savedStall) rig.baseSync.changeSelectStallInfoList({stall("S1", "热菜档")});
        rig.setUpMain.setState(openTab);
        // Changes are tracked per tab, so the edit must belong to the open one: a timeout for tab
        // 0, a batch check-off value for a work-mode tab. With openTab 2 the mode is kPass and the
        // edit goes to passSync.
        if (unsaved && openTab == 0) rig.baseSync.changeFirstLevelTimeout(20);
        if (unsaved && openTab > 0)
            editorFor(rig, *rig.main.workModeOf(openTab)).changBatchCheckOff(QStringLiteral("3"));
        // Proves the starting point before acting. A stall edit shows up on the basic tab, so a
        // row with only editedStall set needs openTab 0.
        QCOMPARE(rig.main.isCurrentPageChange(openTab), unsaved || (editedStall && !savedStall));

        const auto got = target < 0 ? tabs.back() : tabs.tapTab(target);
        QCOMPARE(int(got), outcome);
        QCOMPARE(screen.dialogs.size(), outcome == int(SetUpMainController::Outcome::prompted) ? 1 : 0);
        // Answers the prompt after the outcome was checked, so the checks below see the state
        // after the answer. Save is the confirm callback and exit is the cancel callback.
        if (!screen.dialogs.isEmpty()) {
            const AlertDialogRequest &d = screen.dialogs.constFirst();
            QCOMPARE(d.title, QStringLiteral("kds_login_tip_title"));
            QCOMPARE(d.content, QStringLiteral("kds_set_order_show_range_cancel"));
            QCOMPARE(d.cancelText, QStringLiteral("kds_set_order_show_range_exit"));
            QCOMPARE(d.confirmText, QStringLiteral("kds_set_order_show_range_save"));
            (answer == "save" ? d.onConfirm : d.onCancel)();
        }
        // value(0) gives an empty string for an empty list, so the same comparison also covers
        // rows that expect no toast.
        QCOMPARE(screen.toasts.value(0), toast);
        QCOMPARE(tabs.currentTab(), finalTab);
        QCOMPARE(screen.routes.value(0), route);
        // Asks about the tab that was open at the start, not the current one: after an exit the
        // page left behind must have lost its edit.
        QCOMPARE(rig.main.isCurrentPageChange(openTab), stillUnsaved);
    }

    // An edit that puts back the loaded content still counts: picking a source and removing it again
    // leaves an empty list in place of the loaded empty list.
    void replacedListsCountAsChanges_data() {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing tapped") << QStringList{} << QStringList{} << false;
        // The first tap picks "3" and the second removes it. The list is empty as at the start,
        // yet the page counts as changed.
        QTest::newRow("picked and removed from none") << QStringList{} << QStringList{"3", "3"} << true;
        QTest::newRow("removed and picked again") << QStringList{"3"} << QStringList{"3", "3"} << true;
        QTest::newRow("all cleared and chosen again") << QStringList{"0"} << QStringList{"0", "0"} << true;
        QTest::newRow("one picked") << QStringList{} << QStringList{"5"} << true;
    }

    void replacedListsCountAsChanges() {
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, taps);
        QFETCH(bool, changed);
        SetUpRig rig;
        loadInto(rig, {kCook}, true, loaded);
        // Starts from the loaded list, which loadInto has set, so it can be dereferenced. Each tap
        // gives the whole new list, which then replaces the one in the model.
        OrderSourceChoice choice(*rig.base.state().selectSourceItemList);
        for (const QString &tap : taps)
            rig.baseSync.changeSelectSourceItemList(choice.tap(tap));
        QCOMPARE(rig.baseSync.isCurrentPageChange(), changed);
        // Going back to oldSetting must also undo a change that differs only in the list object,
        // not in its content.
        rig.baseSync.resetOldSetting();
        QVERIFY(!rig.baseSync.isCurrentPageChange());
    }

    void emptyStallAndWorkModeListsToo() {
        SetUpRig rig;
        loadInto(rig, {}, false);
        rig.baseSync.changeSelectStallInfoList({stall("S1", "热菜档")});
        rig.baseSync.changeSelectStallInfoList({});
        QVERIFY(rig.baseSync.isCurrentPageChange());
        // Clears the stall edit first, so the next check can only be true because of the work-mode
        // list.
        rig.baseSync.resetOldSetting();
        // Empty replaces empty directly, with no other value in between, and still counts.
        rig.baseSync.changeworkStyleList({});
        QVERIFY(rig.baseSync.isCurrentPageChange());
        // What a save stores is the new baseline.
        rig.base.setOldSetting(rig.base.state());
        QVERIFY(!rig.baseSync.isCurrentPageChange());
    }

    void rowTexts_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("work modes") << "modes"
                                    << "kds_cooking_title+kds_food_delivery_title";
        QTest::newRow("name") << "name"
                              << "Kitchen1(3)";
        QTest::newRow("stalls") << "stalls"
                                << "热菜档,凉菜档";
        QTest::newRow("sources") << "sources"
                                 << "收银机点餐,美团外卖";
        // The list holds "0" and "6": "0" stands for all sources and hides the others beside it.
        QTest::newRow("all sources") << "allSources"
                                     << "kds_all";
        QTest::newRow("no stalls") << "noStalls"
                                   << "kds_select_title";
        QTest::newRow("no sources") << "noSources"
                                    << "kds_select_title";
        QTest::newRow("range 5") << "range5"
                                 << "kds_order_display_range_title";
        // 9 falls back to 2 and is not cut to the nearest bound, 8.
        QTest::newRow("range outside 2..8 shows 2") << "range9hours"
                                                    << "2";
    }

    void rowTexts() {
        QFETCH(QString, row);
        QFETCH(QString, text);
        BaseSetUpModel m{.kdsName = QStringLiteral("Kitchen1"),
                         .selectStallInfoList = StallInfoList{stall("S1", "热菜档"), stall("S2", "凉菜档")},
                         .workStyleList = Modes{kCook, kPass},
                         .selectSourceItemList = OrderSourceConfig::getSourceItemListByValues({"6", "1"}),
                         .orderDisplayRange = 5,
                         .kdsId = QStringLiteral("3")};
        // A row name that matches no branch leaves this empty, so the comparison fails instead of
        // passing unnoticed.
        QString got;
        if (row == "modes") got = SettingsRowTexts::workModes(m);
        if (row == "name") got = SettingsRowTexts::kdsName(m);
        if (row == "stalls") got = SettingsRowTexts::stalls(m);
        if (row == "sources") got = SettingsRowTexts::sources(m);
        if (row == "allSources") {
            m.selectSourceItemList = OrderSourceConfig::getSourceItemListByValues({"0", "6"});
            got = SettingsRowTexts::sources(m);
        }
        if (row == "noStalls") got = SettingsRowTexts::stalls(BaseSetUpModel{});
        if (row == "noSources") got = SettingsRowTexts::sources(BaseSetUpModel{});
        if (row == "range5") got = SettingsRowTexts::displayRange(m);
        if (row == "range9hours") got = QString::number(SettingsRowTexts::displayRangeHours(9));
        QCOMPARE(got, text);
    }

    // The timeout keys and typed values at the edges the screens meet.
    void timeoutEdges_data() {
        // The last digit of op is the level it edits. For a step, arg is the difference; for a
        // typed value it is the new value itself. An empty refusal means the value is taken.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QString>("refusal");
        // 10 + 1 = 11 would equal level 2, and level 1 must stay strictly below it.
        QTest::newRow("10/11: + on level 1") << 10 << 11 << "step1" << 1 << "kds_one_time_out_tip_title";
        QTest::newRow("10/11: - on level 2") << 10 << 11 << "step2" << -1 << "kds_two_time_out_tip_title";
        QTest::newRow("level 2 at 180: +") << 10 << 180 << "step2" << 1 << "kds_set_time_limit_title";
        // 1 - 1 = 0 is under the lower limit of 1.
        QTest::newRow("level 1 at 1: -") << 1 << 30 << "step1" << -1 << "kds_set_time_limit_title";
        // 2 - 1 = 1 is within the limits but equals level 1, so the refusal is about the order of
        // the levels and not about the limit.
        QTest::newRow("level 2 at 2 over level 1 at 1: -")
            << 1 << 2 << "step2" << -1 << "kds_two_time_out_tip_title";
        QTest::newRow("typed level 1 equal to level 2")
            << 10 << 30 << "type1" << 30 << "kds_one_time_out_tip_title";
        // 29 is the highest level 1 that still fits under a level 2 of 30.
        QTest::newRow("typed level 1 below level 2") << 10 << 30 << "type1" << 29 << "";
        QTest::newRow("typed level 2 equal to level 1")
            << 10 << 30 << "type2" << 10 << "kds_two_time_out_tip_title";
        // The upper limit is inclusive: 180 is taken, while 181 is refused in the step row above.
        QTest::newRow("typed level 2 at 180") << 10 << 30 << "type2" << 180 << "";
    }

    void timeoutEdges() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, op);
        QFETCH(int, arg);
        QFETCH(QString, refusal);
        Screen screen;
        SetUpRig rig;
        rig.baseSync.changeFirstLevelTimeout(first);
        rig.baseSync.changeSecondLevelTimeout(second);
        QString got;
        if (op == "step1") got = SetUpEditRules::stepFirstLevelTimeout(rig.baseSync, arg);
        if (op == "step2") got = SetUpEditRules::stepSecondLevelTimeout(rig.baseSync, arg);
        if (op == "type1") got = SetUpEditRules::typeFirstLevelTimeout(rig.baseSync, arg);
        if (op == "type2") got = SetUpEditRules::typeSecondLevelTimeout(rig.baseSync, arg);
        QCOMPARE(got, refusal);
        const BaseSetUpModel m = rig.base.state();
        const bool taken = refusal.isEmpty();
        // Only an accepted edit of level 1 moves this value: typing 29 over 10/30 gives 29/30, and
        // a refused step at 10/11 must leave both levels as they were.
        const int expectFirst =
            op.endsWith(QLatin1Char('1')) && taken ? (op == "type1" ? arg : first + arg) : first;
        const int expectSecond =
            op.endsWith(QLatin1Char('2')) && taken ? (op == "type2" ? arg : second + arg) : second;
        QCOMPARE(m.firstLevelTimeout, expectFirst);
        QCOMPARE(m.secondLevelTimeout, expectSecond);
    }
};

// Runs with an event loop but without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestSettingsRules)
#include "test_settings_rules.moc"
