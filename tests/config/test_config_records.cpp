/*
 * Reads the answer with all device settings into records, writes it back, and pins how strict the
 * reading is. ListKdsAllConfigEntity::parse works down from the rows to their base and special
 * configurations; a value of the wrong JSON kind at any tested depth makes it return nothing and
 * fill the error text. Absent and null values are accepted and read as absent. StallInfo::fromJson
 * is called directly and throws JsonKindError instead. The tests on writing fix the order of the
 * keys and which absent values are still written.
 */
#include "config/list_kds_all_config_entity.h"
#include "config/stall_info.h"

#include <QFile>
#include <QtTest>

namespace bj = boost::json;

class TestConfigRecords : public QObject {
    Q_OBJECT

    static bj::object fixture() {
        // KDS_FIXTURES_DIR has to be defined as a string literal by the build, because it is
        // joined to the path at compile time.
        QFile f(QStringLiteral(KDS_FIXTURES_DIR "/config/list_kds_all_config.json"));
        // A missing fixture aborts the run. QVERIFY cannot be used here, since it leaves with a
        // plain return and this function returns an object.
        if (!f.open(QIODevice::ReadOnly)) qFatal("fixture missing");
        return *json_fields::parseObject(f.readAll().toStdString());
    }

private slots:
    void readsTheWholeAnswer() {
        const auto entity = ListKdsAllConfigEntity::parse(fixture());
        QVERIFY(entity);
        QCOMPARE(entity->retCode, QStringLiteral("00"));
        QCOMPARE(entity->rows->size(), 1);
        const Rows &row = entity->rows->first();
        QCOMPARE(row.deviceId, QStringLiteral("D100"));
        const KdsBaseConfig &base = *row.kdsBaseConfig;
        QCOMPARE(base.kdsName, QStringLiteral("热菜档(3)"));
        QCOMPARE(base.firstLevelTimeout, 10);
        // Needs a 64-bit field: 1700000000000 is far above 2147483647, the largest 32-bit int.
        QCOMPARE(base.createTime, 1700000000000LL);
        QCOMPARE(base.orderSourceList, QStringList({"6", "0"}));
        QCOMPARE(row.kdsSpecialConfigList->size(), 3);
        // A reference into entity, which therefore has to stay alive until the last check on spu.
        const auto &spu = *row.kdsSpecialConfigList->first().nonMergeSpuList;
        QCOMPARE(spu.size(), 2);
        QCOMPARE(spu.at(0).spuIdList(), QStringList({"g1", "g2"}));
        // The second record has no id list, and it reads as absent, not as an empty list.
        QVERIFY(!spu.at(1).spuIdList());
        // Writing and reading again gives the same records.
        QCOMPARE(ListKdsAllConfigEntity::parse(entity->toJson()), entity);
    }

    // Covers both ways a value can be missing: retCode and kdsBaseConfig are written as null,
    // while kdsSpecialConfigList does not appear at all. The reader makes no difference between
    // them.
    void absentAndNullAreAbsent() {
        const auto entity = ListKdsAllConfigEntity::parse(
            *json_fields::parseObject(R"({"rows":[{"kdsBaseConfig":null}],"retCode":null})"));
        QVERIFY(entity);
        QVERIFY(!entity->retCode);
        QVERIFY(!entity->rows->first().kdsBaseConfig);
        QVERIFY(!entity->rows->first().kdsSpecialConfigList);
    }

    // Each row holds a document with a single wrong value, placed at different depths, so a
    // refusal can only come from that value. Nothing is converted, not even text that looks like a
    // number.
    void wrongKindFailsTheWholeAnswer_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("int as text") << R"({"total":"1"})";
        QTest::newRow("int with fraction") << R"({"rows":[{"kdsBaseConfig":{"firstLevelTimeout":15.5}}]})";
        // The value 2.0 is whole, but it is written as a real number and parsed as one. The way it
        // is written decides, so it is refused like 15.5.
        QTest::newRow("int written as real") << R"({"rows":[{"kdsBaseConfig":{"orderDisplayRange":2.0}}]})";
        QTest::newRow("text as number") << R"({"rows":[{"kdsBaseConfig":{"kdsName":7}}]})";
        QTest::newRow("text as bool") << R"({"rows":[{"kdsSpecialConfigList":[{"workMode":true}]}]})";
        // One bad element is enough: the good "1" before it does not save the list, the row or the
        // answer.
        QTest::newRow("list element not text") << R"({"rows":[{"kdsBaseConfig":{"workModeList":["1",2]}}]})";
        QTest::newRow("list as text") << R"({"rows":[{"kdsBaseConfig":{"stallIdList":"st1"}}]})";
        QTest::newRow("rows not a list") << R"({"rows":{}})";
        QTest::newRow("row not an object") << R"({"rows":["x"]})";
        QTest::newRow("base config not an object") << R"({"rows":[{"kdsBaseConfig":[]}]})";
        QTest::newRow("exempt dishes not objects")
            << R"({"rows":[{"kdsSpecialConfigList":[{"nonMergeSpuList":["g"]}]}]})";
        // Minutes and hours are int in the models: a larger number is refused, never narrowed (4294967306
        // would become 10).
        QTest::newRow("timeout beyond 32 bits")
            << R"({"rows":[{"kdsBaseConfig":{"firstLevelTimeout":4294967306}}]})";
        // Exactly one above the largest int, 2147483647, to catch a limit that is off by one.
        QTest::newRow("timeout just beyond int")
            << R"({"rows":[{"kdsBaseConfig":{"secondLevelTimeout":2147483648}}]})";
        // Exactly one below the smallest int, -2147483648.
        QTest::newRow("range below int")
            << R"({"rows":[{"kdsBaseConfig":{"orderDisplayRange":-2147483649}}]})";
        // The deepest case: the error has to travel up from an id through the dish, the special
        // row and the row to the answer.
        QTest::newRow("exempt dish ids")
            << R"({"rows":[{"kdsSpecialConfigList":[{"nonMergeSpuList":[{"spuIdList":[1]}]}]}]})";
    }
    void wrongKindFailsTheWholeAnswer() {
        QFETCH(QString, json);
        QString error;
        QVERIFY(!ListKdsAllConfigEntity::parse(*json_fields::parseObject(json.toStdString()), &error));
        // The caller learns the reason only through this text, so a refusal without one counts as
        // a failure too.
        QVERIFY(!error.isEmpty());
    }

    // The counterpart of the out-of-range rows above: both ends of the int range are still
    // accepted, so the range check has to include its limits.
    void intFieldsKeepTheirWholeRange() {
        const auto entity = ListKdsAllConfigEntity::parse(*json_fields::parseObject(
            R"({"rows":[{"kdsBaseConfig":{"firstLevelTimeout":2147483647,"orderDisplayRange":-2147483648}}]})"));
        QVERIFY(entity);
        const KdsBaseConfig &base = *entity->rows->first().kdsBaseConfig;
        QCOMPARE(base.firstLevelTimeout, std::optional<int>(2147483647));
        QCOMPARE(base.orderDisplayRange, std::optional<int>(-2147483648));
    }

    void writesKeysInFieldOrder() {
        // Copied, not bound to a reference, because the parsed entity is a temporary that is gone
        // after this statement.
        const KdsBaseConfig base = *ListKdsAllConfigEntity::parse(fixture())->rows->first().kdsBaseConfig;
        QStringList keys;
        // A boost::json object iterates in the order of insertion, so the collected keys show the
        // order in which toJson() wrote them.
        for (const auto &kv : base.toJson())
            keys << QString::fromStdString(std::string(kv.key()));
        QCOMPARE(keys, QStringList({"baseConfigId",
                                    "createTime",
                                    "createUser",
                                    "deviceId",
                                    "dishReturnNotify",
                                    "firstLevelColor",
                                    "firstLevelTimeout",
                                    "kdsName",
                                    "merchId",
                                    "newOrderReminders",
                                    "orderDisplayRange",
                                    "orderSourceList",
                                    "secondLevelColor",
                                    "secondLevelTimeout",
                                    "shopId",
                                    "stallIdList",
                                    "timeoutReminders",
                                    "updateTime",
                                    "updateUser",
                                    "voiceReminders",
                                    "winReminders",
                                    "workModeList"}));
        // Only workMode is set, yet 18 keys are expected below: this record writes its absent
        // fields as well. A new field changes the count and possibly the last key.
        const KdsSpecialConfigList special = KdsSpecialConfigList::fromJson({{"workMode", "2"}});
        keys.clear();
        for (const auto &kv : special.toJson())
            keys << QString::fromStdString(std::string(kv.key()));
        QCOMPARE(keys.first(), QStringLiteral("autoConfirmDelivery"));
        QCOMPARE(keys.last(), QStringLiteral("nonMergeSpuList"));
        QCOMPARE(keys.size(), 18);
    }

    // The two fields follow different rules. An absent source is written as null, while an absent
    // id list leaves out its key entirely.
    void exemptDishesWriteSourceAlways() {
        QCOMPARE(json_fields::serialize(NonMergeSpuList(std::nullopt, std::nullopt).toJson()),
                 QStringLiteral(R"({"source":null})"));
        QCOMPARE(json_fields::serialize(NonMergeSpuList(QStringLiteral("2"), QStringList{"a"}).toJson()),
                 QStringLiteral(R"({"source":"2","spuIdList":["a"]})"));
    }

    void stallRecordCarriesTicketMaps() {
        const auto o = *json_fields::parseObject(
            R"({"stallId":"st1","stallName":"凉菜","ticketMaps":[{"ticketId":"t1","printNum":2}],"areaInfos":[{"sortNum":1}]})");
        const StallInfo stall = StallInfo::fromJson(o);
        // The JSON key is ticketMaps but the field is called ticketInfos. Writing has to use the
        // JSON name again, which is checked below.
        QCOMPARE(stall.ticketInfos->first().printNum, 2);
        QCOMPARE(stall.areaInfos->first().sortNum, 1);
        QVERIFY(stall.toJson().contains("ticketMaps"));
        // A wrong kind inside a nested ticket surfaces as an exception from the outermost
        // fromJson, so direct callers have to catch it themselves.
        QVERIFY_THROWS_EXCEPTION(json_fields::JsonKindError, StallInfo::fromJson(*json_fields::parseObject(
                                                                 R"({"ticketMaps":[{"printNum":"2"}]})")));
    }
};

QTEST_MAIN(TestConfigRecords)
#include "test_config_records.moc"
