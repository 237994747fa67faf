/*
 * Checks the settings tabs of three work modes, the batch check-off dialog and the goods chooser
 * against a simulated cloud service. One sign-in, device binding and configuration serve the whole
 * run, while each test function and data row gets fresh configuration cells, toasts and navigation
 * records. A test sets a starting state through a sync object or an adapter, acts on the adapter
 * as a tap would, and then reads the adapter, the cells, the toasts and the recorded page pushes.
 * Whatever comes from the service arrives later through the event loop, so those checks wait with
 * a timeout.
 */
#include "cloud/cloud_test_support.h"
#include "cloud/config_test_support.h"

#include "cloud/goods_browser.h"
#include "cloud/login_request_provider.h"
#include "cloud/network_repository.h"
#include "cloud/takeout_managers.h"
#include "device/local_repository.h"
#include "ui/adapters/batch_check_off_choice.h"
#include "ui/adapters/goods_chooser.h"
#include "ui/adapters/work_mode_settings.h"
#include "ui/adapters/work_mode_texts.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// Stands in for the router. Each pushNamed adds one entry to both lists, so the same index in
// `pushed` and `extras` belongs to the same push. Replacements and pops are accepted and leave no
// trace.
struct RecordingNavigation : NavigationSink {
    QStringList pushed;
    QVariantList extras;
    void pushReplacement(const QString &, const QVariant &) override {}
    void pushNamed(const QString &name, const QVariant &extra) override {
        pushed << name;
        extras << extra;
    }
    void pop(const QVariant &) override {}
};

// The codes of the merge switches and batch check-off, in that order.
QStringList codes(const WorkModeSettings &s) {
    // The switches are bools on the tab but "0" or "1" in the sync objects, so they are turned
    // back into codes to compare with the rows. {"1", "0", "0", "2"} means merging within an order
    // is on, the other two are off and the batch code is "2".
    auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {bit(s.mergeSameInOrder()), bit(s.mergeSameAcrossOrders()), bit(s.mergeComboItems()),
            s.batchCheckOff()};
}

// `source` is the code of the sales channel. As the summary rows below show, "1" is the store, "3"
// Meituan, "2" Ele.me and "4" JD.
NonMergeSpuList record(const char *source, QStringList ids) {
    return NonMergeSpuList(QString::fromLatin1(source), ids);
}

} // namespace

// Lets the list type be a column of a data table, for addColumn and QFETCH. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(NonMergeSpuLists)

// A work mode's settings tab, its batch check-off choice and the goods chooser, over the configuration
// cells of a test and the simulated cloud service.
class TestWorkModeSettings : public QObject {
    Q_OBJECT

    SimCloud m_sim;
    TempPreferences m_prefs;
    // This object and m_navigation are registered by address in initTestCase. They must stay in
    // place for the whole run, which is why init() assigns fresh values to them instead of making
    // new objects.
    FakeToasts m_toasts;
    RecordingNavigation m_navigation;
    // Holds the cells and sync objects of the current test. Tabs keep pointers into it, so a tab
    // must be gone or no longer used when init() replaces the rig.
    std::unique_ptr<SetUpRig> m_rig;

    // A mode other than the first two falls through to the food delivery sync.
    SpecialSetUpSync &sync(KdsWorkModeType mode) {
        return mode == KdsWorkModeType::sideIngredients ? m_rig->sideSync
               : mode == KdsWorkModeType::cooking       ? m_rig->makeSync
                                                        : m_rig->passSync;
    }

    std::unique_ptr<WorkModeSettings> tab(KdsWorkModeType mode) {
        // The tab works on the same cells and sync objects that sync() returns, so a test can
        // prepare a state through one and read it through the other.
        auto s = std::make_unique<WorkModeSettings>(
            m_rig->targets(),
            std::array<SpecialSetUpSync *, 3>{&m_rig->sideSync, &m_rig->makeSync, &m_rig->passSync});
        s->setWorkMode(int(mode));
        return s;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_sim.ready());
        // The sinks are set once for the whole run; toasts and page pushes from the adapters then
        // land in the two recorders.
        ToastUtils::setSink(&m_toasts);
        RouterHelper::setSink(&m_navigation);
        m_sim.useForClient();
        // A signed-in user with a bound device whose configuration exists, so that a save is accepted.
        Awaited<std::optional<LoginResponseEntity>> user;
        NetworkRepository::instance().login(false, QString::fromLatin1(CloudService::kPhone),
                                            QStringLiteral("1"), QString::fromLatin1(CloudService::kPassword),
                                            QString::fromLatin1(CloudService::kShopId),
                                            QString::fromLatin1(CloudService::kPassword), user.sink());
        // The calls answer through a sink, and the answer may be read only after this wait. The
        // three steps run one after another because each builds on the one before: sign in, bind
        // the device, create its configuration.
        KDS_AWAIT(user);
        // There are two layers here: the awaited value holds the answer, and the answer is itself
        // optional and empty when the login gave no user.
        QVERIFY(user.value->has_value());
        Awaited<bool> bound;
        LoginRequestProvider::instance().addDevice(bound.sink());
        KDS_AWAIT(bound);
        QVERIFY(*bound.value);
        Awaited<bool> created;
        NetworkRepository::instance().initKdsAllConfig({"1", "2", "3"}, created.sink());
        KDS_AWAIT(created);
        QVERIFY(*created.value);
    }

    // Qt runs this before each test function and each data row, so no edit, toast or page push
    // carries over. The simulated service is not reset and keeps what earlier tests did to it.
    void init() {
        m_rig = std::make_unique<SetUpRig>();
        m_toasts = FakeToasts();
        m_navigation = RecordingNavigation();
    }

    void rowTexts_data() {
        // The mode travels as an int, a type the data table knows without a declaration, and is
        // cast back in the test.
        QTest::addColumn<int>("modeCode");
        QTest::addColumn<QString>("tabTitle");
        QTest::addColumn<QString>("batchTitle");
        QTest::addColumn<QString>("printTitle");
        QTest::addColumn<QString>("printLink");
        QTest::addColumn<QString>("batchDialogTitle");
        // Side ingredients have no print row, which the two empty texts stand for. The "kds_"
        // texts are message ids: qtTrId gives back the id itself when no translation is loaded.
        // The dialog titles are compared as literal Chinese text.
        QTest::newRow("side ingredients") << int(KdsWorkModeType::sideIngredients) << "kds_set_goods_title"
                                          << "kds_batch_sideIngredients_title"
                                          << ""
                                          << ""
                                          << "分批配菜设置";
        QTest::newRow("cooking") << int(KdsWorkModeType::cooking) << "kds_set_make_setting_title"
                                 << "kds_set_split_make_title"
                                 << "kds_set_print_menu_title"
                                 << "kds_set_print_menu_desc_title"
                                 << "分批制作设置";
        QTest::newRow("food delivery") << int(KdsWorkModeType::foodDelivery) << "kds_set_delivery_title"
                                       << "kds_batch_dish_title"
                                       << "kds_set_print_menu_title"
                                       << "kds_set_passing_tips_title"
                                       << "分批传菜设置";
    }

    void rowTexts() {
        QFETCH(int, modeCode);
        const auto mode = KdsWorkModeType(modeCode);
        QFETCH(QString, tabTitle);
        QFETCH(QString, batchTitle);
        QFETCH(QString, printTitle);
        QFETCH(QString, printLink);
        QFETCH(QString, batchDialogTitle);
        const auto s = tab(mode);
        const QVariantMap t = s->texts();
        QCOMPARE(t.value("tabTitle").toString(), tabTitle);
        QCOMPARE(t.value("batchTitle").toString(), batchTitle);
        // This description and the merge and template titles below are the same in all modes, so
        // they are compared with constants instead of columns.
        QCOMPARE(t.value("batchDescription").toString(), QStringLiteral("kds_set_split_make_title_desc"));
        QCOMPARE(t.value("printTitle").toString(), printTitle);
        QCOMPARE(t.value("printLink").toString(), printLink);
        // The expected flag is derived from the title column: an empty print title means the mode
        // must report that it has no slip.
        QCOMPARE(s->hasPrintSlip(), !printTitle.isEmpty());
        QCOMPARE(t.value("batchDialogTitle").toString(), batchDialogTitle);
        QCOMPARE(t.value("mergeTitle").toString(), QStringLiteral("kds_set_merge_same_dish"));
        QCOMPARE(t.value("templateTitle").toString(), QStringLiteral("kds_set_goods_show_template_title"));
    }

    // The file name is built from mode and code: side ingredients have no infix, cooking has
    // "_make" and food delivery "_pass". Code "2" in cooking gives batchCheckOff_make02_icon.png.
    void batchPicture_data() {
        QTest::addColumn<int>("modeCode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picture");
        QTest::newRow("side 1") << int(KdsWorkModeType::sideIngredients) << "1"
                                << "batchCheckOff01_icon.png";
        QTest::newRow("side 3") << int(KdsWorkModeType::sideIngredients) << "3"
                                << "batchCheckOff03_icon.png";
        QTest::newRow("cooking 2") << int(KdsWorkModeType::cooking) << "2"
                                   << "batchCheckOff_make02_icon.png";
        QTest::newRow("delivery 3") << int(KdsWorkModeType::foodDelivery) << "3"
                                    << "batchCheckOff_pass03_icon.png";
        // A code outside the known ones falls back to picture 01 of the same mode, so the dialog
        // still has something to show.
        QTest::newRow("unknown code") << int(KdsWorkModeType::foodDelivery) << "9"
                                      << "batchCheckOff_pass01_icon.png";
    }

    void batchPicture() {
        QFETCH(int, modeCode);
        const auto mode = KdsWorkModeType(modeCode);
        QFETCH(QString, code);
        QFETCH(QString, picture);
        QCOMPARE(WorkModeTexts::batchCheckOffPicture(mode, code), picture);
        // Each picture is there to be shown.
        QVERIFY(QFile::exists(QStringLiteral(KDS_SOURCE_DIR "/assets/images/") + picture));
    }

    // The merge switches: what each tap leaves in the edited model, and the refusal's toast.
    void mergeSwitches_data() {
        QTest::addColumn<QStringList>("start"); // in order, across orders, combo, batch
        QTest::addColumn<QString>("tap");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("toast");
        const QString refused = QStringLiteral("kds_merge_same_dish_tips");
        // Turning on merging within an order also moves the batch code from "1" to "2".
        QTest::newRow("in order on: batch 2")
            << QStringList{"0", "0", "0", "1"} << "inOrder" << true << QStringList{"1", "0", "0", "2"} << "";
        // The other two merges and batch codes "2" and "3" depend on merging within an order.
        // Turning it off therefore clears both switches and puts the batch code back to "1";
        // otherwise the model would hold a combination the dialog refuses.
        QTest::newRow("in order off: all off, batch 1")
            << QStringList{"1", "1", "1", "3"} << "inOrder" << false << QStringList{"0", "0", "0", "1"} << "";
        QTest::newRow("across with in order")
            << QStringList{"1", "0", "0", "2"} << "across" << true << QStringList{"1", "1", "0", "2"} << "";
        // A refused tap leaves all four codes as they were and reports the reason.
        QTest::newRow("across without in order") << QStringList{"0", "0", "0", "1"} << "across" << true
                                                 << QStringList{"0", "0", "0", "1"} << refused;
        QTest::newRow("combo without in order") << QStringList{"0", "0", "0", "1"} << "combo" << true
                                                << QStringList{"0", "0", "0", "1"} << refused;
        // Turning off a dependent switch touches nothing else: merging within an order and batch
        // code "2" both stay.
        QTest::newRow("combo off") << QStringList{"1", "0", "1", "2"} << "combo" << false
                                   << QStringList{"1", "0", "0", "2"} << "";
    }

    void mergeSwitches() {
        QFETCH(QStringList, start);
        QFETCH(QString, tap);
        QFETCH(bool, on);
        QFETCH(QStringList, after);
        QFETCH(QString, toast);
        for (KdsWorkModeType mode : {KdsWorkModeType::sideIngredients, KdsWorkModeType::foodDelivery}) {
            // Qt calls init() once per row, but the row runs for two modes. Without this call the
            // second mode would still see the first one's toast, and a refused row would count two
            // toasts instead of one.
            init();
            const auto s = tab(mode);
            // The start state is written straight to the sync object, past the tab's rules.
            // Through the tab, one switch could change the others, and the row would not start
            // from the codes it lists.
            sync(mode).changMergeSameInOrder(start[0]);
            sync(mode).changMergeSameAcrossOrders(start[1]);
            sync(mode).changMergeComboItems(start[2]);
            sync(mode).changBatchCheckOff(start[3]);
            // The setter returns the refusal's text, or an empty string when the tap is accepted.
            const QString answer = tap == "inOrder"  ? s->setMergeSameInOrder(on)
                                   : tap == "across" ? s->setMergeSameAcrossOrders(on)
                                                     : s->setMergeComboItems(on);
            QCOMPARE(answer, toast);
            QCOMPARE(codes(*s), after);
            // The toast itself is checked too: exactly one on a refusal and none otherwise, so
            // returning the text without showing it would fail.
            QCOMPARE(m_toasts.toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
        }
    }

    // The batch check-off dialog: "2" and "3" need merging within an order; a refused tap keeps the choice.
    void batchCheckOffChoice_data() {
        // `choice` is the code expected after the tap. In refused rows it stays "1", the code the
        // dialog starts with.
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("refused");
        QTest::newRow("1 without merging") << false << "1"
                                           << "1" << false;
        QTest::newRow("2 without merging") << false << "2"
                                           << "1" << true;
        QTest::newRow("3 without merging") << false << "3"
                                           << "1" << true;
        QTest::newRow("2 with merging") << true << "2"
                                        << "2" << false;
        QTest::newRow("3 with merging") << true << "3"
                                        << "3" << false;
        // The dialog starts at "1" here as well, so this row taps the code that is already chosen
        // and expects no toast.
        QTest::newRow("back to 1 with merging") << true << "1"
                                                << "1" << false;
    }

    void batchCheckOffChoice() {
        QFETCH(bool, merge);
        QFETCH(QString, tap);
        QFETCH(QString, choice);
        QFETCH(bool, refused);
        BatchCheckOffChoice dialog;
        dialog.setWorkMode(int(KdsWorkModeType::cooking));
        dialog.start(QString(), merge); // an absent code starts at "1"
        // Pins the starting choice, so that a refused row really shows a kept choice.
        QCOMPARE(dialog.choice(), QStringLiteral("1"));
        const QString answer = dialog.choose(tap);
        QCOMPARE(dialog.choice(), choice);
        // The picture follows the choice and not the tap: a refused "3" still shows
        // batchCheckOff_make01_icon.png, an accepted one batchCheckOff_make03_icon.png.
        QCOMPARE(dialog.picture(), QStringLiteral("batchCheckOff_make0%1_icon.png").arg(choice));
        QCOMPARE(answer.isEmpty(), !refused);
        QCOMPARE(m_toasts.toasts,
                 refused ? QStringList{QStringLiteral("请先开启[同一订单，合并相同菜]")} : QStringList());
    }

    void printSlipAndTemplateRow() {
        const auto cooking = tab(KdsWorkModeType::cooking);
        QVERIFY(!cooking->printOrderSlip());
        cooking->togglePrintOrderSlip();
        QVERIFY(cooking->printOrderSlip());
        // The toggle reaches the mode's cell at once, as the text "1" or "0", without a save.
        QCOMPARE(m_rig->make.state().printOrderSlip, QStringLiteral("1"));
        cooking->togglePrintOrderSlip();
        QCOMPARE(m_rig->make.state().printOrderSlip, QStringLiteral("0"));

        // The side-ingredients model has no slip: the toggle changes nothing.
        const auto side = tab(KdsWorkModeType::sideIngredients);
        // A copy of the whole model is compared afterwards, so a change to any field that takes
        // part in its comparison is noticed, not just one to a slip field.
        const SideGoogsModel before = m_rig->side.state();
        side->togglePrintOrderSlip();
        QVERIFY(m_rig->side.state() == before);

        // Template: "1" middle, anything else large; the row pushes the page with the mode and its value.
        QCOMPARE(side->dishDisplayTemplate(), QStringLiteral("1"));
        QCOMPARE(side->templateValue(), QStringLiteral("kds_set_goods_show_template_middle_title"));
        side->setDishDisplayTemplate(QStringLiteral("2"));
        QCOMPARE(side->templateValue(), QStringLiteral("kds_set_goods_show_template_big_title"));
        // The template was changed to "2" just before and not saved; the page must receive that
        // edited value.
        side->openTemplatePage();
        QCOMPARE(m_navigation.pushed, QStringList{"/goodsShowTemplate"});
        // first() needs an entry in the list. The comparison above ends the test when no page was
        // pushed, so this line is not reached with an empty list.
        const QVariantMap extra = m_navigation.extras.first().toMap();
        QCOMPARE(extra.value("type").toString(), QStringLiteral("sideGoods"));
        QCOMPARE(extra.value("dishDisplayTemplate").toString(), QStringLiteral("2"));

        // The template page names its mode by that type and edits only that mode.
        WorkModeSettings page(m_rig->targets(), {&m_rig->sideSync, &m_rig->makeSync, &m_rig->passSync});
        // The page picks its mode by a type name instead of a number: "make" is cooking, as
        // "sideGoods" above is side ingredients.
        page.setTemplateType(QStringLiteral("make"));
        QCOMPARE(page.mode(), KdsWorkModeType::cooking);
        page.setDishDisplayTemplate(QStringLiteral("2"));
        QCOMPARE(m_rig->make.state().dishDisplayTemplate, QStringLiteral("2"));
        // The food delivery cell must stay unset. An empty optional differs from a stored "1", so
        // even writing a default there would fail.
        QCOMPARE(m_rig->pass.state().dishDisplayTemplate, std::nullopt);
        QCOMPARE(WorkModeTexts::templatePage("1").value("previewPicture").toString(),
                 QStringLiteral("setup_goods_show_middle_icon.png"));
        QCOMPARE(WorkModeTexts::templatePage("2").value("cardSize").toString(),
                 QStringLiteral("kds_set_big_card_title"));
    }

    void saveSendsTheModeOnce() {
        const auto s = tab(KdsWorkModeType::foodDelivery);
        s->setMergeSameInOrder(true);
        // Confirms there is an unsaved change first; otherwise the same check after the save would
        // prove nothing.
        QVERIFY(m_rig->passSync.isCurrentPageChange());
        QSignalSpy saved(s.get(), &WorkModeSettings::saved);
        // The service already holds the requests of initTestCase and earlier tests, so the save is
        // counted from here.
        const qsizetype before = m_sim.service().received().size();
        s->save();
        s->save(); // a second tap while the first is out sends nothing
        // The answer can only arrive once the event loop runs, so the tab must still be busy at
        // this point.
        QVERIFY(s->saving());
        // Runs the event loop until the signal comes, for 15 seconds at most.
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 15000);
        QCOMPARE(saved.first().first().toBool(), true);
        QVERIFY(!s->saving());
        QCOMPARE(m_sim.service().received().size(), before + 1);
        // An accepted save makes the edited state the saved one, so the page no longer counts as
        // changed.
        QVERIFY(!m_rig->passSync.isCurrentPageChange());
    }

    // The summary and the confirm order follow the sources, whatever order the choice was made in.
    void goodsSummaryAndConfirmOrder_data() {
        QTest::addColumn<NonMergeSpuLists>("current");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("none") << NonMergeSpuLists{} << "" << QStringList{};
        QTest::newRow("in store") << NonMergeSpuLists{record("1", {"G101", "G102"})} << "已选: 店内(2)"
                                  << QStringList{"1"};
        // The fixed order is store, Meituan, Ele.me, JD, which is "1", "3", "2", "4" and not the
        // numeric order. The record of source "2" holds two goods, so Ele.me shows (2) although it
        // came second in the list.
        QTest::newRow("all four, reversed")
            << NonMergeSpuLists{record("4", {"a"}), record("2", {"b", "c"}), record("3", {"d"}),
                                record("1", {"e"})}
            << "已选: 店内(1) 美团外卖(1) 饿了么外卖(2) 京东外卖(1)" << QStringList{"1", "3", "2", "4"};
        // A source without goods appears neither in the summary nor in what is confirmed.
        QTest::newRow("empty record dropped") << NonMergeSpuLists{record("2", {}), record("3", {"x"})}
                                              << "已选: 美团外卖(1)" << QStringList{"3"};
    }

    void goodsSummaryAndConfirmOrder() {
        QFETCH(NonMergeSpuLists, current);
        QFETCH(QString, summary);
        QFETCH(QStringList, sources);
        GoodsBrowser browser(nullptr, nullptr, nullptr);
        GoodsChooser chooser(&browser);
        const auto s = tab(KdsWorkModeType::cooking);
        // The choice has to be in the cell before open(), which takes its starting marks from the
        // tab.
        m_rig->makeSync.changNonMergeSpuList(current);
        chooser.open(s.get());
        QCOMPARE(chooser.summary(), summary);
        // Confirming writes the choice back to the tab, and the loop below reads it from there.
        chooser.confirm(s.get());
        QStringList confirmed;
        for (const NonMergeSpuList &r : s->nonMergeSpuList())
            confirmed << r.source().value_or(QString());
        QCOMPARE(confirmed, sources);
    }

    void goodsSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Each Chinese dish can be found by the first letters of its pinyin: gong bao ji ding
        // gives GBJD. Part of the initials is enough, and letter case does not matter, either for
        // initials or for Latin names.
        QTest::newRow("initials") << "GBJD" << QStringList{"宫保鸡丁"};
        QTest::newRow("initials lower case") << "gbjd" << QStringList{"宫保鸡丁"};
        QTest::newRow("part of the initials") << "MP" << QStringList{"麻婆豆腐"};
        QTest::newRow("name part") << "鸡" << QStringList{"宫保鸡丁"};
        QTest::newRow("latin name, case ignored") << "COCA" << QStringList{"Coca-Cola 可乐"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void goodsSearch() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        GoodsBrowser browser(nullptr, nullptr, nullptr);
        GoodsChooser chooser(&browser);
        // Watches the model during the test and reports a failure when its signals and row counts
        // contradict each other. It is declared after the chooser and so is destroyed before it.
        QAbstractItemModelTester dishTester(chooser.dishes());
        const auto s = tab(KdsWorkModeType::sideIngredients);
        chooser.open(s.get());
        // The goods come from the service. A search before they arrive would find nothing, and the
        // "zzz" row would pass for the wrong reason.
        QTRY_VERIFY_WITH_TIMEOUT(chooser.hasGoods(), 15000);
        chooser.setSearchText(text);
        QVERIFY(chooser.searching());
        QStringList shown;
        for (const auto &row : chooser.dishes()->rows())
            shown << row.name;
        QCOMPARE(shown, names);
        // hasGoods() speaks of the rows on show and not of the goods loaded: with "zzz" it turns
        // false although the dishes are still there.
        QCOMPARE(chooser.hasGoods(), !names.isEmpty());
        chooser.setSearchText(QString());
        QVERIFY(!chooser.searching());
        // Clearing the text brings back the full list of eight dishes without another wait.
        QCOMPARE(chooser.dishes()->count(), 8);
    }

    // Categories start with "全部"; a category shows its dishes; marks, select all and the tabs by binding.
    void goodsChooserLists() {
        // Binds Meituan before the managers ask the service about it. The setting stays in the
        // shared service after this test.
        m_sim.service().setTakeoutBinding(QStringLiteral("shop/shopManage/v1/queryMeituanTakeOut"), true);
        // The browser receives the addresses of the three managers, so they are declared before it
        // and outlive it.
        MeituanManagerProvider meituan;
        ElenManagerProvider eleme;
        JdManagerProvider jd;
        GoodsBrowser browser(&meituan, &eleme, &jd);
        GoodsChooser chooser(&browser);
        QAbstractItemModelTester categoryTester(chooser.categories());
        QAbstractItemModelTester dishTester(chooser.dishes());
        const auto s = tab(KdsWorkModeType::cooking);
        chooser.open(s.get());
        QTRY_COMPARE_WITH_TIMEOUT(chooser.categories()->count(), 4, 15000);
        QStringList categories;
        for (const auto &row : chooser.categories()->rows())
            categories << row.name;
        QCOMPARE(categories, (QStringList{"全部", "热菜", "凉菜", "主食"}));
        QCOMPARE(chooser.categoryIndex(), 0);
        // The tab labels depend on the binding's answer, which may come later than the store's
        // categories and needs its own wait. The store's tab is first.
        QTRY_VERIFY_WITH_TIMEOUT(chooser.tabLabels().contains(QStringLiteral("美团外卖")), 15000);
        QCOMPARE(chooser.tabLabels().first(), QStringLiteral("店内"));

        // Index 0 is "全部", so 2 is "凉菜", which has two dishes.
        chooser.chooseCategory(2);
        QCOMPARE(chooser.categoryIndex(), 2);
        QCOMPARE(chooser.dishes()->count(), 2);
        // The spies start after the category change, so that the new list's own signals are not
        // counted as the tap's.
        QSignalSpy rowChanged(chooser.dishes(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(chooser.dishes(), &QAbstractItemModel::modelReset);
        chooser.tapDish(1);
        // A mark changes one row; the list is not rebuilt.
        QCOMPARE(rowChanged.size(), 1);
        QCOMPARE(reset.size(), 0);
        QVERIFY(chooser.dishes()->rows().at(1).chosen);
        // One of two dishes is marked, which is not yet all.
        QVERIFY(!chooser.allSelected());
        // With one dish marked, this adds the other one instead of clearing the mark, and the
        // summary then counts two.
        chooser.tapSelectAll();
        QVERIFY(chooser.allSelected());
        QCOMPARE(chooser.summary(), QStringLiteral("已选: 店内(2)"));

        // The position is looked up by label, because which tabs exist depends on the bindings.
        chooser.switchTab(int(chooser.tabLabels().indexOf(QStringLiteral("美团外卖"))));
        // The store has four categories and Meituan three, so this wait cannot be met by the old
        // list.
        QTRY_COMPARE_WITH_TIMEOUT(chooser.categories()->count(), 3, 15000);
        chooser.tapDish(0);
        // The store's two marks survive the change of tab; the summary covers all sources, not
        // just the tab on show.
        QCOMPARE(chooser.summary(), QStringLiteral("已选: 店内(2) 美团外卖(1)"));
        chooser.confirm(s.get());
        // The tab's own text lists the confirmed choice with commas and without the summary's
        // opening word.
        QCOMPARE(s->nonMergeText(),
                 QStringLiteral("%1(2),%2(1)")
                     .arg(qtTrId("kds_set_instore_title"), qtTrId("kds_set_meituan_title")));
    }
};

// Runs with a core application only: the adapters and models need an event loop for the service's
// answers but no window or screen.
QTEST_GUILESS_MAIN(TestWorkModeSettings)
#include "test_work_mode_settings.moc"
