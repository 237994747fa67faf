/*
 * Exercises the choice models behind the set-up screens: order sources, stalls, takeout bindings,
 * pinyin initials and the goods browser, with loads answered by a simulated cloud. Qt Test runs
 * the slots in declaration order on one object, so the simulator and the toast recorder are shared
 * between tests. Only faults are reset before each test; recorded toasts and received requests
 * carry over. Requests finish asynchronously, which is why their results are polled with the QTRY
 * macros while synchronous taps are compared directly.
 */
#include "cloud_test_support.h"

#include "cloud/goods_browser.h"
#include "cloud/list_stall_sync.h"
#include "cloud/network_repository.h"
#include "cloud/takeout_managers.h"
#include "config/order_source_choice.h"
#include "config/pinyin_util.h"
#include "config/setup_util.h"
#include "config/stall_choice.h"

namespace {
// Listed in table order, because the tests compare whole lists and a different order would fail.
QStringList allCodes() {
    return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a"};
}

// Names hold Chinese text and need UTF-8 decoding, while ids are plain ASCII. The remaining fields
// keep their defaults.
StallInfo stall(const char *id, const char *name) {
    StallInfo s;
    s.stallId = QString::fromLatin1(id);
    s.stallName = QString::fromUtf8(name);
    return s;
}

// Keeps the order of the items, so a comparison checks the order as well as the membership.
QStringList values(const SourceItemList &items) {
    QStringList out;
    for (const SourceItem &i : items)
        out << i.value;
    return out;
}
} // namespace

class TestSetUpChoices : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. No test here signs in, so the service must not demand a
    // token.
    void initTestCase() {
        QVERIFY(m_sim.ready());
        ToastUtils::setSink(&m_toasts);
        m_sim.service().setRequireToken(false);
        m_sim.useForClient();
    }

    void init() { m_sim.service().clearFaults(); }

    void orderSourceChoice() {
        // "0" in the chosen items means every source.
        OrderSourceChoice all(OrderSourceConfig::getSourceItemListByValues({"0"}));
        QCOMPARE(all.selectedValues(), allCodes());
        // Deselecting one removes "0" as well; selecting it again brings "0" back.
        QCOMPARE(values(all.tap("6")), (QStringList{"1", "2", "3", "4", "5", "7", "8", "9", "a"}));
        QCOMPARE(values(all.tap("6")), allCodes());
        // With everything chosen, a tap on "0" clears the whole set, and the next tap brings all
        // eleven codes back.
        QCOMPARE(values(all.tap("0")), QStringList());
        QCOMPARE(values(all.tap("0")), allCodes());

        // Starts from "9","1", the reverse of table order, so the sorted result below cannot come
        // from insertion order.
        OrderSourceChoice some(OrderSourceConfig::getSourceItemListByValues({"9", "1"}));
        QCOMPARE(values(some.tap("3")), (QStringList{"1", "3", "9"})); // reported in table order
        QCOMPARE(values(some.tap("1")), (QStringList{"3", "9"}));
    }

    void stallChoice() {
        StallChoice choice({stall("S1", "热菜")});
        // Stalls are matched by id alone: an empty name still finds S1, and further down a tap
        // with another name still removes it.
        QVERIFY(choice.isSelected(stall("S1", "")));
        const StallInfoList afterAdd = choice.tap(stall("S2", "凉菜"));
        QCOMPARE(afterAdd.size(), 2);
        QCOMPARE(choice.selectedIds(), (QStringList{"S1", "S2"}));
        const StallInfoList afterRemove = choice.tap(stall("S1", "other name, same id"));
        QCOMPARE(afterRemove.size(), 1);
        QCOMPARE(afterRemove.first().stallId, QStringLiteral("S2"));
    }

    void stallListFetch() {
        ListStallProvider cell;
        // The user manager is a singleton, so the user is cleared explicitly to make the null ids
        // in the request body predictable.
        UserInfoManager::instance().setUser(std::nullopt);
        bool done = false;
        ListStallSync::fetchListStall(&cell, [&] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(cell.state().size(), 4);
        QCOMPARE(cell.state().first().stallName, QStringLiteral("热菜档口"));
        // Nobody signed in during this run: merchant and store are sent as null.
        QCOMPARE(
            m_sim.service().received().last().body,
            QByteArray(
                R"({"stallId":null,"merchId":null,"shopId":null,"stallType":"1","stallTypeList":null})"));

        // A successful code with no list in the answer has to empty the cell, not leave the four
        // stalls from the first fetch.
        m_sim.service().setFault(QString(NetworkRepository::listStallPath),
                                 CloudService::Fault::withBody(R"({"retCode":"00"})"));
        // Without this reset the wait below would pass at once and the old state would be checked.
        done = false;
        ListStallSync::fetchListStall(&cell, [&] { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(cell.state().isEmpty());
        QVERIFY(m_toasts.toasts.isEmpty()); // no toast for the stall list
    }

    void takeoutBindings() {
        MeituanManagerProvider meituan;
        ElenManagerProvider eleme;
        JdManagerProvider jd;
        // "0" is the state before any answer has arrived.
        QCOMPARE(meituan.state(), QStringLiteral("0"));
        int answered = 0;
        // The casts give the braced list a single element type; three different pointer types
        // could not be deduced.
        for (TakeoutManagerProvider *p :
             {static_cast<TakeoutManagerProvider *>(&meituan), static_cast<TakeoutManagerProvider *>(&eleme),
              static_cast<TakeoutManagerProvider *>(&jd)})
            p->request([&] { ++answered; });
        // The answers may come in any order, so the states are read only once all three callbacks
        // have run.
        QTRY_COMPARE(answered, 3);
        QCOMPARE(meituan.state(), QStringLiteral("1"));
        QCOMPARE(eleme.state(), QStringLiteral("1"));
        QCOMPARE(jd.state(), QStringLiteral("0"));

        m_sim.service().setFault(QStringLiteral("shop/shopManage/v1/queryElemeTakeOut"),
                                 CloudService::Fault::withStatus(500));
        // A failed query still runs its callback, taking the count from 3 to 4, and moves the
        // state from "1" back to "0".
        eleme.request([&] { ++answered; });
        QTRY_COMPARE(answered, 4);
        QCOMPARE(eleme.state(), QStringLiteral("0"));
    }

    void pinyinInitials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // Across the rows, Latin letters are upper-cased, digits are kept, and hyphens and spaces
        // are dropped. Each Chinese character gives one letter, without a tone mark.
        QTest::newRow("dish") << "宫保鸡丁"
                              << "GBJD";
        QTest::newRow("mixed") << "Coca-Cola 可乐"
                               << "COCACOLAKL";
        QTest::newRow("digits") << "2号套餐"
                                << "2HTC";
        QTest::newRow("toned initial") << "阿胶糕"
                                       << "AJG";
    }

    void pinyinInitials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(PinyinUtil::initials(name), initials);
    }

    void goodsBrowser() {
        MeituanManagerProvider meituan;
        ElenManagerProvider eleme;
        JdManagerProvider jd;
        GoodsBrowser browser(&meituan, &eleme, &jd);
        // Only JD dishes are exempt: the JD selection fills even while the JD tab is hidden.
        browser.open(NonMergeSpuLists{NonMergeSpuList(QStringLiteral("4"), QStringList{"G9-101"})});
        // The groups have no value until the first answer arrives, so later lines may dereference
        // them only after this wait.
        QTRY_VERIFY(browser.groups().has_value());
        QCOMPARE(browser.groups()->size(), 3);
        QCOMPARE(m_sim.service().received().last().body.contains(R"("source":"")"), true);
        // The simulator reports Meituan and Eleme as bound and JD as not, so JD stays out of the
        // visible catalogues.
        browser.requestBindings();
        QTRY_COMPARE(browser.visibleCatalogues(),
                     (QList<GoodsBrowser::Catalogue>{GoodsBrowser::Catalogue::inStore,
                                                     GoodsBrowser::Catalogue::meituan,
                                                     GoodsBrowser::Catalogue::eleme}));
        QCOMPARE(browser.selection(GoodsBrowser::Catalogue::jd), QStringList{"G9-101"});

        // Search accepts lower-case initials (gbjd finds GBJD), Latin text in any case, and a part
        // of the Chinese name.
        browser.setSearchText(QStringLiteral("gbjd"));
        QCOMPARE(browser.results().size(), 1);
        QCOMPARE(browser.results().first().spuName, QStringLiteral("宫保鸡丁"));
        browser.setSearchText(QStringLiteral("coca"));
        QCOMPARE(browser.results().size(), 1);
        browser.setSearchText(QStringLiteral("鸡"));
        QCOMPARE(browser.results().size(), 1);
        browser.clearSearch();
        QVERIFY(browser.results().isEmpty());

        // One group, then everything.
        browser.chooseGroup(1);
        // "All selected" is judged against the dishes on show: 2 of 2 in this group counts as all,
        // but the same 2 out of 8 no longer does once every group is shown.
        QVERIFY(!browser.isAllSelected());
        browser.tapSelectAll();
        QVERIFY(browser.isAllSelected());
        QCOMPARE(browser.selection(GoodsBrowser::Catalogue::inStore).size(), 2);
        browser.chooseAllGroups();
        QVERIFY(!browser.isAllSelected());
        browser.tapSelectAll();
        QVERIFY(browser.isAllSelected());
        QCOMPARE(browser.selection(GoodsBrowser::Catalogue::inStore).size(), 8);
        // Catalogues with nothing selected are left out of the summary, so Meituan and Eleme do
        // not appear.
        QCOMPARE(browser.summary(), QStringLiteral("已选: 店内(8) 京东外卖(1)"));
        // Every dish selected: the tap empties this catalogue only.
        browser.tapSelectAll();
        QVERIFY(browser.selection(GoodsBrowser::Catalogue::inStore).isEmpty());
        QCOMPARE(browser.selection(GoodsBrowser::Catalogue::jd).size(), 1);

        // Another catalogue: the group index returns to 0, the selections stay.
        browser.switchCatalogue(GoodsBrowser::Catalogue::meituan);
        QCOMPARE(browser.groupIndex(), 0);
        // The earlier 3 groups stay in place until the new answer arrives, so the wait is for the
        // count to become 2.
        QTRY_COMPARE(browser.groups()->size(), 2);
        browser.tapDish(browser.groups()->first().goodsLists->first());
        QCOMPARE(browser.selection(GoodsBrowser::Catalogue::meituan), QStringList{"G8-101"});
        // In-store was emptied and Eleme never filled, so only Meituan ("3") and JD ("4") are
        // returned.
        const NonMergeSpuLists confirmed = browser.confirm();
        QCOMPARE(confirmed.size(), 2);
        QCOMPARE(confirmed.at(0).source(), QStringLiteral("3"));
        QCOMPARE(confirmed.at(1).source(), QStringLiteral("4"));
        QCOMPARE(confirmed.at(1).spuIdList(), QStringList{"G9-101"});
    }

    void failedGoodsLoadKeepsGroups() {
        GoodsBrowser browser(nullptr, nullptr, nullptr);
        browser.open(std::nullopt);
        QTRY_VERIFY(browser.groups().has_value());
        // Set after the first load, so that only the catalogue switch fails.
        m_sim.service().setFault(QString(NetworkRepository::listGoodsNewPath),
                                 CloudService::Fault::withStatus(500));
        // Earlier tests may have left toasts in the shared recorder, and the comparison below
        // expects exactly one.
        m_toasts.toasts.clear();
        browser.switchCatalogue(GoodsBrowser::Catalogue::eleme);
        // The failure's toast comes right before the answer is handed to the browser.
        QTRY_COMPARE(m_toasts.toasts, QStringList{"500 Internal server error "});
        QCOMPARE(browser.groups()->size(), 3); // still the in-store groups
        // The catalogue has switched although its groups failed to load, so the in-store dish G101
        // is recorded under Eleme.
        browser.tapDish(browser.groups()->first().goodsLists->first());
        QCOMPARE(browser.selection(GoodsBrowser::Catalogue::eleme), QStringList{"G101"});
    }

    void summaries() {
        // No list at all gives the title key, while a list whose only source is unknown gives an
        // empty text.
        QCOMPARE(SetupUtil::getnonMergeSpuListStr(std::nullopt), QStringLiteral("kds_set_select_dish_title"));
        QCOMPARE(SetupUtil::getnonMergeSpuListStr(NonMergeSpuLists{NonMergeSpuList(QStringLiteral("9"), {})}),
                 QString());
        // Entries follow the input order 1, 3, 2, and a missing id list counts as 0.
        QCOMPARE(SetupUtil::getnonMergeSpuListStr(
                     NonMergeSpuLists{NonMergeSpuList(QStringLiteral("1"), QStringList{"a", "b"}),
                                      NonMergeSpuList(QStringLiteral("3"), QStringList{"c"}),
                                      NonMergeSpuList(QStringLiteral("2"), std::nullopt)}),
                 QStringLiteral("kds_set_instore_title(2),kds_set_meituan_title(1),kds_set_eleme_title(0)"));
        QCOMPARE(SetupUtil::batchCheckOffString(QStringLiteral("3")),
                 QStringLiteral("kds_set_often_dish_batch_title"));
        QCOMPARE(SetupUtil::batchCheckOffString(QStringLiteral("4")), QString());
    }

private:
    // Members are constructed in this order, so the temporary preferences exist before the
    // simulator and outlive it.
    TempPreferences m_prefs;
    SimCloud m_sim;
    FakeToasts m_toasts;
};

QTEST_MAIN(TestSetUpChoices)
#include "test_set_up_choices.moc"
