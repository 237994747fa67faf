/*
 * Runs the device configuration code against a simulated cloud service: it loads the
 * configuration, edits it, asks which pages have unsaved changes, saves, and reads the request
 * bodies back from what the service received. Every test but specialBodies builds its own
 * SetUpRig, so provider state starts fresh, while the service, the signed-in user and the bound
 * device belong to the whole class. What one test stores is therefore there for the next:
 * firstLoadInitAndLoadAgain needs a device without a configuration and creates the one that later
 * tests load, so the order of the slots matters.
 */
#include "cloud_test_support.h"
#include "config_test_support.h"

#include "cloud/config_bodies.h"
#include "cloud/list_stall_sync.h"
#include "cloud/login_request_provider.h"
#include "cloud/network_repository.h"
#include "cloud/set_up_edit_rules.h"
#include "device/local_repository.h"

namespace bj = boost::json;

namespace {
// Walks from the newest request to the oldest, so a path called more than once gives its latest
// body. The stored target is normalised before the comparison but `path` is not, so it must be
// passed in the normalised form. If nothing matched, the result is an empty object, and a
// comparison of keys then fails with an empty list.
bj::object lastBody(SimCloud &sim, const QString &path) {
    const auto &received = sim.service().received();
    for (qsizetype i = received.size() - 1; i >= 0; --i)
        if (CloudService::normalizedPath(received[i].target) == path)
            return bj::parse(received[i].body.toStdString()).as_object();
    return {};
}

// A Boost.JSON object iterates in insertion order, which after parsing is the order of the text.
// Tests that compare this list with a fixed one therefore check the order of the fields as well as
// their names.
QStringList keysOf(const bj::object &o) {
    QStringList keys;
    for (const auto &kv : o)
        keys << QString::fromStdString(std::string(kv.key()));
    return keys;
}

// Only the id is filled in. That is enough for tests that ask whether a stall is chosen at all and
// never get as far as sending a save.
StallInfo stallWithId(const char *id) {
    StallInfo s;
    s.stallId = QString::fromLatin1(id);
    return s;
}
} // namespace

class TestConfigSync : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. The device id is read after signInAndBind()
    // because a failed check in that helper returns from the helper alone; the test for an empty
    // id stops here if no device was bound.
    void initTestCase() {
        QVERIFY(m_sim.ready());
        ToastUtils::setSink(&m_toasts);
        m_sim.useForClient();
        signInAndBind();
        m_deviceId = LocalRepository::instance().getCashierId();
        QVERIFY(!m_deviceId.isEmpty());
    }

    // Runs before each test and each data row. specialSaveAppliesAtOnce leaves a 500 fault behind
    // and relies on this to remove it. The toasts are cleared by assigning to m_toasts, because
    // ToastUtils was given the address of that very object.
    void init() {
        m_sim.service().clearFaults();
        m_toasts = FakeToasts();
    }

    // Runs first (alphabetical order does not apply: Qt Test keeps declaration order).
    void firstLoadInitAndLoadAgain() {
        // A new rig starts with values of its own, such as a first timeout of 15. The empty answer
        // has to replace them with "absent"; if 15 survived the load, the page would show a
        // setting that the service never stored.
        SetUpRig rig;
        QCOMPARE(rig.base.state().firstLevelTimeout, 15);
        load(rig);
        // No configuration yet: everything absent, the start values gone, applied to the same.
        QCOMPARE(rig.base.state().firstLevelTimeout, std::nullopt);
        QVERIFY(!rig.base.oldSetting().kdsName);
        // The outer optional tells whether anything has been applied. After this load it is set
        // although the fields inside are empty.
        QVERIFY(rig.useBase.state().has_value());
        QCOMPARE(lastBody(m_sim, QString(NetworkRepository::listKdsAllConfigPath)),
                 (bj::object{{"deviceIdList", bj::array{bj::string(m_deviceId.toStdString())}}}));

        Awaited<bool> created;
        rig.baseSync.initKdsAllConfig({KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery},
                                      created.sink());
        // The configuration is created on the service, not in the rig. A second load is needed
        // before the providers show it.
        KDS_AWAIT(created);
        QVERIFY(*created.value);
        QCOMPARE(keysOf(lastBody(m_sim, QString(NetworkRepository::initKdsAllConfigPath))),
                 (QStringList{"workModeList", "deviceId"}));

        fetchStalls(rig);
        load(rig);
        QCOMPARE(rig.base.state().workStyleList,
                 (QList<KdsWorkModeType>{KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery}));
        // The load reports the work modes through changeWorkMode as well. last() looks at the
        // latest report and leaves open how many came before it.
        QCOMPARE(rig.workModeChanges.last(), *rig.base.state().workStyleList);
        QVERIFY(!rig.base.oldSetting().kdsName); // a new device: settings come next
        // A load fills the edited values and the applied ones alike, so state() and applied()
        // agree and the page starts without changes.
        QCOMPARE(rig.make.state().mergeSameInOrder, QStringLiteral("1"));
        QCOMPARE(rig.make.applied().mergeSameInOrder, QStringLiteral("1"));
        QCOMPARE(rig.pass.applied().dishDisplayTemplate, QStringLiteral("1"));
        QCOMPARE(rig.useBase.state()->firstLevelTimeout, 15);
    }

    void baseSaveFromPageReloads() {
        SetUpRig rig;
        fetchStalls(rig);
        load(rig);
        // These four edits touch the providers alone. The page counts as changed, both when asked
        // through baseSync and through main as page 0, and nothing is sent until saveFromPage().
        rig.baseSync.changeKdsName(QStringLiteral("热菜间"));
        rig.baseSync.changeSelectStallInfoList({rig.stalls.state().at(0)});
        rig.baseSync.changeSelectSourceItemList(
            OrderSourceConfig::getSourceItemListByValues({QStringLiteral("0"), QStringLiteral("6")}));
        rig.baseSync.changeOrderDisplayRange(4);
        QVERIFY(rig.baseSync.isCurrentPageChange());
        QVERIFY(rig.main.isCurrentPageChange(0));

        bool reloaded = false;
        // An empty return value means that the save was not refused on the spot. The answer and
        // the reload come later through the event loop, so the toast, the pull count and the state
        // may be read only after the wait below.
        QCOMPARE(rig.baseSync.saveFromPage([&] { reloaded = true; }), QString());
        QTRY_VERIFY(reloaded);
        QCOMPARE(m_toasts.centre, QStringList{"kds_set_save_success"});
        // Saving the base page asks for the card data once. Compare specialSaveAppliesAtOnce,
        // where a save of a work mode page leaves this count at 0.
        QCOMPARE(rig.pulls, 1);
        const bj::object body = lastBody(m_sim, QString(NetworkRepository::setKdsBaseConfigPath));
        QCOMPARE(keysOf(body), (QStringList{"deviceId", "kdsName", "firstLevelTimeout", "secondLevelTimeout",
                                            "dishReturnNotify", "winReminders", "timeoutReminders",
                                            "newOrderReminders", "voiceReminders", "stallIdList",
                                            "orderSourceList", "workModeList", "orderDisplayRange"}));
        // Two values were given to getSourceItemListByValues, "0" and "6", and the body carries
        // just "0".
        QCOMPARE(body.at("orderSourceList"), (bj::value(bj::array{"0"})));
        // The work modes were not edited here. They come from the load and are sent again as text:
        // cooking as "2", foodDelivery as "3".
        QCOMPARE(body.at("workModeList"), (bj::value(bj::array{"2", "3"})));
        QCOMPARE(body.at("stallIdList"), (bj::value(bj::array{"S001"})));

        // The reload brings the stored name with its number, and the page is clean again.
        QCOMPARE(rig.base.state().kdsName, QStringLiteral("热菜间"));
        QVERIFY(!rig.base.state().kdsId.value_or(QString()).isEmpty());
        QCOMPARE(rig.base.state().selectStallInfoList->size(), 1);
        // useBase holds the applied settings, not the edited ones, so the 4 shows that the saved
        // value took effect.
        QCOMPARE(rig.useBase.state()->orderDisplayRange, 4);
        QVERIFY(!rig.baseSync.isCurrentPageChange());
    }

    // Edits made while a load is on its way stay, still unsaved; the fields not edited take the answer.
    void editDuringLoadIsKept() {
        SetUpRig rig;
        fetchStalls(rig);
        load(rig);
        const BaseSetUpModel loaded = rig.base.state();
        const bool refund = loaded.dishReturnNotify.value_or(false);
        // A stale untouched field, the same in both models: the answer replaces it.
        const BaseSetUpModel stale = loaded.copyWith(BaseSetUpModel{.firstLevelTimeout = 99});
        // Both models get the 99, so state() and oldSetting() agree on this field and it is no
        // edit of the user. The load may then replace it, which the check against
        // loaded.firstLevelTimeout confirms.
        rig.base.setState(stale);
        rig.base.setOldSetting(stale);
        bool done = false;
        rig.baseSync.listKdsAllConfig([&] { done = true; });
        // The edits come after the request was started and before the event loop runs again, so
        // they fall into the time between request and answer. Flipping the stored value makes sure
        // that the edit differs from what the answer brings.
        rig.baseSync.changedishReturnNotify(!refund);
        rig.baseSync.changeSelectStallInfoList({rig.stalls.state().at(1)});
        // Proves that the load did not finish inside the call. If it had, the edits above would
        // have come after the answer and the test would show nothing.
        QVERIFY(!done);
        QTRY_VERIFY_WITH_TIMEOUT(done, 15000);

        // With a stored value of true the models now part: state() keeps the edited false, while
        // oldSetting() and useBase take true from the answer. The page still counts as changed,
        // and cancelling copies true back into state().
        QCOMPARE(rig.base.state().dishReturnNotify, !refund);
        QCOMPARE(rig.base.state().selectStallInfoList->size(), 1);
        QCOMPARE(rig.base.state().selectStallInfoList->at(0).stallId, rig.stalls.state().at(1).stallId);
        QCOMPARE(rig.base.state().firstLevelTimeout, loaded.firstLevelTimeout);
        QCOMPARE(rig.base.oldSetting().dishReturnNotify, refund);
        QCOMPARE(rig.useBase.state()->dishReturnNotify, refund);
        QVERIFY(rig.baseSync.isCurrentPageChange());
        rig.main.cancelSaveSettingConfig(0);
        QCOMPARE(rig.base.state().dishReturnNotify, refund);
    }

    // Each row leaves out one of the three selections a save needs and supplies the other two, so
    // the refusal can come from the missing one alone. Which check goes first when several are
    // missing is not covered.
    void baseSaveRefusals_data() {
        QTest::addColumn<bool>("modes");
        QTest::addColumn<bool>("stalls");
        QTest::addColumn<bool>("sources");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no work modes") << false << true << true << "kds_set_work_mode_tip_title";
        QTest::newRow("no stalls") << true << false << true << "kds_set_connect_kitchen_tip_title";
        QTest::newRow("no sources") << true << true << false << "kds_set_order_source_tip_title";
    }

    void baseSaveRefusals() {
        QFETCH(bool, modes);
        QFETCH(bool, stalls);
        QFETCH(bool, sources);
        QFETCH(QString, refusal);
        // Nothing is loaded, so a selection that the row switches off keeps the start value of the
        // rig, and that is what saveFromPage() turns down.
        SetUpRig rig;
        if (modes) rig.baseSync.changeworkStyleList({KdsWorkModeType::cooking});
        if (stalls) rig.baseSync.changeSelectStallInfoList({stallWithId("S001")});
        if (sources)
            rig.baseSync.changeSelectSourceItemList(OrderSourceConfig::getSourceItemListByValues({"1"}));
        // The counter belongs to the shared DioManager and goes on counting through all tests, so
        // it is compared with its value just before the save.
        const int before = DioManager::instance().sentCount();
        QCOMPARE(rig.baseSync.saveFromPage(), refusal);
        // The refusal both comes back as the return value and is shown in the centre of the
        // screen.
        QCOMPARE(m_toasts.centre, QStringList{refusal});
        // A call is counted the moment it is handed to the wire, so nothing can still be on its way.
        QCOMPARE(DioManager::instance().sentCount(), before);
    }

    void changeChecksAndReset() {
        SetUpRig rig;
        fetchStalls(rig);
        load(rig);
        QVERIFY(!rig.baseSync.isCurrentPageChange());
        // The same sources chosen again still count: the list was replaced.
        rig.baseSync.changeSelectSourceItemList(*rig.base.state().selectSourceItemList);
        QVERIFY(rig.baseSync.isCurrentPageChange());
        // Cancelling goes back to the last loaded settings, and with them to the last loaded list,
        // so the replaced list no longer counts as a change.
        rig.main.cancelSaveSettingConfig(0);
        QVERIFY(!rig.baseSync.isCurrentPageChange());
        // winReminders is not compared.
        rig.base.setState(rig.base.state().copyWith(BaseSetUpModel{.winReminders = true}));
        QVERIFY(!rig.baseSync.isCurrentPageChange());

        // Pages follow the work modes: 1 cooking, 2 food delivery.
        rig.makeSync.changePrintOrderSlip(QStringLiteral("1"));
        // Page 0 is the base page and the others follow the loaded list of work modes. With two
        // modes in it there is no page behind index 3, and asking for it answers "not changed".
        // The edit made for cooking must show on page 1 and not on page 2.
        QVERIFY(rig.main.isCurrentPageChange(1));
        QVERIFY(!rig.main.isCurrentPageChange(2));
        QVERIFY(!rig.main.isCurrentPageChange(3));
        // checkLeave() reports what should happen but drops nothing itself: the edit is gone only
        // after cancelSaveSettingConfig().
        QCOMPARE(rig.main.checkLeave(1), SetUpMainSync::Leave::askToSave);
        rig.main.cancelSaveSettingConfig(1);
        QCOMPARE(rig.main.checkLeave(1), SetUpMainSync::Leave::proceed);
        // A rebuilt exempt-dish list with the same dishes is a change.
        rig.passSync.changNonMergeSpuList({NonMergeSpuList(QStringLiteral("1"), QStringList{"G101"})});
        rig.main.cancelSaveSettingConfig(2);
        QVERIFY(!rig.main.isCurrentPageChange(2));

        // Signing out drops the edits of every page, so the next load does not keep them.
        rig.baseSync.changedishReturnNotify(!rig.base.state().dishReturnNotify.value_or(false));
        rig.makeSync.changePrintOrderSlip(QStringLiteral("1"));
        // The base page and page 1 both hold edits at this point, and page 2 does not. One call
        // has to leave all three clean.
        rig.main.dropUnsavedEdits();
        for (int page : {0, 1, 2})
            QVERIFY2(!rig.main.isCurrentPageChange(page), qPrintable(QString::number(page)));
    }

    // Leaving the base page depends on the saved stalls, not on the ones chosen on the page.
    // Choosing S001 without saving still ends in a refusal; what changes is the text, from asking
    // for a choice to asking for a save.
    void leavingBasePageWithoutSavedStalls() {
        SetUpRig rig; // nothing loaded: no saved stalls
        QString refusal;
        QCOMPARE(rig.main.checkLeave(0, &refusal), SetUpMainSync::Leave::refused);
        QCOMPARE(refusal, QStringLiteral("kds_set_select_kitchen_title"));
        rig.baseSync.changeSelectStallInfoList({stallWithId("S001")});
        QCOMPARE(rig.main.checkLeave(0, &refusal), SetUpMainSync::Leave::refused);
        QCOMPARE(refusal, QStringLiteral("kds_select_kitchen_save_tips"));
    }

    void specialSaveAppliesAtOnce() {
        SetUpRig rig;
        fetchStalls(rig);
        load(rig);
        // Switching the merge off also sets batchCheckOff to "1", so one call edits two fields.
        // Both are then saved with page 2, which is food delivery.
        QCOMPARE(SetUpEditRules::setMergeSameInOrder(rig.passSync, false), QString());
        QCOMPARE(rig.pass.state().batchCheckOff, QStringLiteral("1"));
        Awaited<bool> saved;
        rig.main.saveSettingConfig(2, saved.sink());
        KDS_AWAIT(saved);
        QVERIFY(*saved.value);
        // The new value is applied as soon as the save succeeds. No load is made in between, and
        // the card data is not pulled either.
        QCOMPARE(rig.pass.applied().mergeSameInOrder, QStringLiteral("0"));
        QVERIFY(!rig.main.isCurrentPageChange(2));
        QCOMPARE(rig.pulls, 0);
        const auto stored = m_sim.service().configOf(m_deviceId);
        // serialize() writes no spaces, so the pair can be searched for as plain text. It shows
        // that the page's settings were stored under work mode "3".
        QVERIFY(bj::serialize(*stored).find(R"("workMode":"3")") != std::string::npos);

        // A failed save keeps everything, and the page still counts as changed.
        SetUpEditRules::setMergeSameInOrder(rig.passSync, true);
        m_sim.service().setFault(QString(NetworkRepository::setKdsSpecialConfigPath),
                                 CloudService::Fault::withStatus(500));
        Awaited<bool> failed;
        rig.main.saveSettingConfig(2, failed.sink());
        KDS_AWAIT(failed);
        QVERIFY(!*failed.value);
        QCOMPARE(rig.pass.applied().mergeSameInOrder, QStringLiteral("0"));
        QVERIFY(rig.main.isCurrentPageChange(2));
    }

    // Compares the body builder's result directly, without a rig or the service. Whole serialised
    // texts are compared, so the order of fields counts, and a setting without a value is written
    // as null, not left out. The three work modes have different fields: printOrderSlip appears
    // for food delivery and cooking, notifyPickupReady and autoConfirmDelivery for food delivery
    // alone.
    void specialBodies() {
        const bj::object pass = config_bodies::specialConfig(PassGoodsSetUpModel{}, QStringLiteral("D1"));
        QCOMPARE(
            bj::serialize(pass),
            std::string(
                R"({"workMode":"3","dishDisplayTemplate":"1","printOrderSlip":"0","notifyPickupReady":"0",)"
                R"("autoConfirmDelivery":"0","batchCheckOff":null,"nonMergeSpuList":null,)"
                R"("mergeComboItems":null,"mergeSameInOrder":null,"mergeSameAcrossOrders":null,)"
                R"("deviceId":"D1"})"));
        const bj::object side = config_bodies::specialConfig(
            SideGoogsModel{.nonMergeSpuList =
                               NonMergeSpuLists{NonMergeSpuList(QStringLiteral("4"), QStringList{"x"})}},
            QStringLiteral("D1"));
        QCOMPARE(keysOf(side),
                 (QStringList{"workMode", "dishDisplayTemplate", "batchCheckOff", "nonMergeSpuList",
                              "mergeComboItems", "mergeSameInOrder", "mergeSameAcrossOrders", "deviceId"}));
        // A side goods model has no template to start with and sends null, while the other two
        // models send "1".
        QCOMPARE(side.at("dishDisplayTemplate"), bj::value(nullptr));
        QCOMPARE(bj::serialize(side.at("nonMergeSpuList")),
                 std::string(R"([{"source":"4","spuIdList":["x"]}])"));
        const bj::object make = config_bodies::specialConfig(
            MakeSetUpModel{.mergeSameInOrder = QStringLiteral("1")}, QStringLiteral("D1"));
        QCOMPARE(bj::serialize(make),
                 std::string(
                     R"({"workMode":"2","dishDisplayTemplate":"1","printOrderSlip":"0","batchCheckOff":null,)"
                     R"("nonMergeSpuList":null,"mergeComboItems":null,"mergeSameInOrder":"1",)"
                     R"("mergeSameAcrossOrders":null,"deviceId":"D1"})"));
    }

    // The rules at work are that the first timeout stays below the second, and that values lie
    // between 1 and 180. The start values are one apart, so a single step brings them together: 15
    // + 1 gives 16, which equals the second, and is refused with both values unchanged. Likewise
    // 180 can be typed as the second timeout and 181 cannot.
    void editingRules_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Start: first 15, second 16 (from a step right below), unless the op says otherwise.
        QTest::newRow("first +1 reaching second")
            << "stepFirst" << 1 << "kds_one_time_out_tip_title" << 15 << 16;
        QTest::newRow("first -1") << "stepFirst" << -1 << "" << 14 << 16;
        QTest::newRow("second -1 reaching first")
            << "stepSecond" << -1 << "kds_two_time_out_tip_title" << 15 << 16;
        QTest::newRow("second +1") << "stepSecond" << 1 << "" << 15 << 17;
        QTest::newRow("typed first at second")
            << "typeFirst" << 16 << "kds_one_time_out_tip_title" << 15 << 16;
        QTest::newRow("typed second at first")
            << "typeSecond" << 15 << "kds_two_time_out_tip_title" << 15 << 16;
        QTest::newRow("typed second 180") << "typeSecond" << 180 << "" << 15 << 180;
        QTest::newRow("typed second 181") << "typeSecond" << 181 << "kds_set_time_limit_title" << 15 << 16;
        // The last two rows name their own start value and step in the op, so the arg of 0 is not
        // used.
        QTest::newRow("first below 1") << "firstAt1Minus" << 0 << "kds_set_time_limit_title" << 1 << 16;
        QTest::newRow("second above 180")
            << "secondAt180Plus" << 0 << "kds_set_time_limit_title" << 15 << 180;
    }

    void editingRules() {
        QFETCH(QString, op);
        QFETCH(int, arg);
        QFETCH(QString, refusal);
        QFETCH(int, first);
        QFETCH(int, second);
        SetUpRig rig;
        // The change methods of baseSync store a value without applying the rules. That is how the
        // test reaches its start values, here and in the two limit cases below.
        rig.baseSync.changeSecondLevelTimeout(16);
        QString got;
        if (op == "stepFirst") got = SetUpEditRules::stepFirstLevelTimeout(rig.baseSync, arg);
        if (op == "stepSecond") got = SetUpEditRules::stepSecondLevelTimeout(rig.baseSync, arg);
        if (op == "typeFirst") got = SetUpEditRules::typeFirstLevelTimeout(rig.baseSync, arg);
        if (op == "typeSecond") got = SetUpEditRules::typeSecondLevelTimeout(rig.baseSync, arg);
        if (op == "firstAt1Minus") {
            rig.baseSync.changeFirstLevelTimeout(1);
            // From 1 the step would lead to 0, below the lower limit. The case for 180 mirrors it
            // with 181.
            got = SetUpEditRules::stepFirstLevelTimeout(rig.baseSync, -1);
        }
        if (op == "secondAt180Plus") {
            rig.baseSync.changeSecondLevelTimeout(180);
            got = SetUpEditRules::stepSecondLevelTimeout(rig.baseSync, 1);
        }
        QCOMPARE(got, refusal);
        // Refusals of an edit appear as ordinary toasts, whereas those of a save appear in the
        // centre, so the two tests look at different lists.
        QCOMPARE(m_toasts.toasts, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(rig.base.state().firstLevelTimeout, first);
        QCOMPARE(rig.base.state().secondLevelTimeout, second);
    }

    // Some switches depend on others. The new order and timeout reminders need the voice reminder,
    // and the other merge settings need the merge within one order. Turning the base switch off
    // also turns off what depends on it, so no dependent setting stays on alone.
    void voiceAndMergeRules() {
        SetUpRig rig;
        QCOMPARE(SetUpEditRules::setNewOrderReminders(rig.baseSync, true),
                 QStringLiteral("kds_set_voice_tip_title"));
        SetUpEditRules::setVoiceReminders(rig.baseSync, true);
        QCOMPARE(SetUpEditRules::setNewOrderReminders(rig.baseSync, true), QString());
        QCOMPARE(SetUpEditRules::setTimeoutReminders(rig.baseSync, true), QString());
        SetUpEditRules::setVoiceReminders(rig.baseSync, false);
        QCOMPARE(rig.base.state().newOrderReminders, false);
        QCOMPARE(rig.base.state().timeoutReminders, false);

        SetUpEditRules::setMergeSameInOrder(rig.sideSync, true);
        // Switching the merge on moves batchCheckOff to "2", and "3" is then allowed too.
        // Switching it off brings back "1" and sets both dependent merges to "0".
        QCOMPARE(rig.side.state().batchCheckOff, QStringLiteral("2"));
        QCOMPARE(SetUpEditRules::setMergeSameAcrossOrders(rig.sideSync, true), QString());
        QCOMPARE(SetUpEditRules::setBatchCheckOff(rig.sideSync, QStringLiteral("3")), QString());
        SetUpEditRules::setMergeSameInOrder(rig.sideSync, false);
        QCOMPARE(rig.side.state().mergeSameAcrossOrders, QStringLiteral("0"));
        QCOMPARE(rig.side.state().mergeComboItems, QStringLiteral("0"));
        QCOMPARE(rig.side.state().batchCheckOff, QStringLiteral("1"));
        QCOMPARE(SetUpEditRules::setMergeComboItems(rig.sideSync, true),
                 QStringLiteral("kds_merge_same_dish_tips"));
        // With the merge off, "3" is refused and the value stays at "1". Choosing "1" itself is
        // still accepted.
        QCOMPARE(SetUpEditRules::setBatchCheckOff(rig.sideSync, QStringLiteral("3")),
                 QStringLiteral("请先开启[同一订单，合并相同菜]"));
        QCOMPARE(rig.side.state().batchCheckOff, QStringLiteral("1"));
        QCOMPARE(SetUpEditRules::setBatchCheckOff(rig.sideSync, QStringLiteral("1")), QString());
    }

    void workModeEditReachesHomeAtOnce() {
        SetUpRig rig;
        rig.baseSync.changeworkStyleList({KdsWorkModeType::sideIngredients});
        // The report comes from the edit, without a save. resetOldSetting() below sends no second
        // report, so the home page keeps the modes it was given.
        QCOMPARE(rig.workModeChanges, (QList<QList<KdsWorkModeType>>{{KdsWorkModeType::sideIngredients}}));
        rig.baseSync.resetOldSetting(); // a reset does not undo it
        QCOMPARE(rig.workModeChanges.size(), 1);
    }

    // The demo's simulator (--configured) hands a new device a finished configuration: it goes home.
    void aConfiguredServiceGivesAReadyDevice() {
        SimCloud configured;
        QVERIFY(configured.ready());
        // Switched on before signing in, so the service already has it set when the device is
        // bound.
        configured.service().setConfigured(true);
        configured.useForClient();
        signInAndBind();
        SetUpRig rig;
        fetchStalls(rig);
        load(rig);
        const BaseSetUpModel loaded = rig.base.oldSetting();
        QCOMPARE(loaded.kdsName, QStringLiteral("后厨"));
        // The id is read again here because m_deviceId was taken while the device was bound to the
        // class's own service.
        QCOMPARE(loaded.kdsId, LocalRepository::instance().getCashierId());
        QCOMPARE(loaded.workStyleList,
                 (QList<KdsWorkModeType>{KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery}));
        QCOMPARE(loaded.stallIdList, QStringList{QStringLiteral("S001")});
        QVERIFY(loaded.selectStallInfoList && loaded.selectStallInfoList->size() == 1);
        QVERIFY(loaded.selectSourceItemList && !loaded.selectSourceItemList->isEmpty());
        QCOMPARE(loaded.dishReturnNotify, true);
        QCOMPARE(rig.workModeChanges.last(), *loaded.workStyleList);
        // The configuration is the device's own from now on: a second load finds the same.
        SetUpRig again;
        fetchStalls(again);
        load(again);
        QCOMPARE(again.base.oldSetting().kdsName, loaded.kdsName);
        // Both loads found a configuration on the service, and at no point did the client have to
        // create one.
        QCOMPARE(configured.service().count(QString(NetworkRepository::initKdsAllConfigPath)), 0);
        // The client has to leave this service before it goes out of scope. Turning back to m_sim
        // needs a new sign-in and binding there.
        m_sim.useForClient();
        signInAndBind(); // the other tests' service again
    }

private:
    // Signs in first, then binds the device for that user. A failed check here ends this helper
    // but not the test that called it.
    void signInAndBind() {
        Awaited<std::optional<LoginResponseEntity>> user;
        NetworkRepository::instance().login(false, QString::fromLatin1(CloudService::kPhone),
                                            QStringLiteral("1"), QString::fromLatin1(CloudService::kPassword),
                                            QString::fromLatin1(CloudService::kShopId),
                                            QString::fromLatin1(CloudService::kPassword), user.sink());
        KDS_AWAIT(user);
        QVERIFY(user.value->has_value());
        Awaited<bool> bound;
        LoginRequestProvider::instance().addDevice(bound.sink());
        KDS_AWAIT(bound);
        QVERIFY(*bound.value);
    }
    // Starts a load and keeps the event loop running until the callback has come, so the providers
    // hold the answer when the caller goes on.
    void load(SetUpRig &rig) {
        bool done = false;
        rig.baseSync.listKdsAllConfig([&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    }
    // Tests pick stalls by position from this list. The check for four entries makes a short list
    // fail here and not at at(0) or at(1).
    void fetchStalls(SetUpRig &rig) {
        bool done = false;
        ListStallSync::fetchListStall(&rig.stalls, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
        QCOMPARE(rig.stalls.state().size(), 4);
    }

    TempPreferences m_prefs;
    SimCloud m_sim;
    FakeToasts m_toasts;
    // The id this device was bound with, used for the expected request body and to look up what
    // the service stored.
    QString m_deviceId;
};

// Supplies main() with an application object, whose event loop the waits in these tests depend on.
QTEST_MAIN(TestConfigSync)
#include "test_config_sync.moc"
