/*
 * Checks the records behind the card list and the pushes: reading them from JSON, refusing bad
 * fields with a reason, writing them back, copying with changes, and turning push lines into card
 * lines and back. A card list can be read in two ways, through a parsed tree or straight from its
 * text, and a shared set of texts is run through both to hold them to the same result. The sample
 * line and those texts are declared before the test class and defined after it.
 */
#include "device/json_fields.h"
#include "kitchen/card_list_writer.h"
#include "kitchen/item_list.h"
#include "kitchen/kds_card_item_list.h"
#include "kitchen/mqtt_kds_content.h"

#include <QtTest>

namespace {

// Meant for texts known to hold a JSON object: malformed text makes boost::json::parse throw
// instead of giving a reason. Tests of unreadable text go through fromJsonText.
boost::json::object parse(const char *text) {
    return boost::json::parse(text).as_object();
}

// The sample line with a lifeCycle (kept out of the raw string: moc cannot read escaped quotes there).
boost::json::object sampleLine();

// Card list texts that the streamed reader must read exactly as the tree reader does (name, text).
QList<std::pair<const char *, std::string>> readerCases();

// A boost::json::object iterates in insertion order, so this shows the order in which the fields
// were written. Keys come as views with a length, hence the explicit size.
QStringList keysOf(const boost::json::object &o) {
    QStringList keys;
    for (const auto &kv : o)
        keys << QString::fromUtf8(kv.key().data(), qsizetype(kv.key().size()));
    return keys;
}

// The kinds are mixed on purpose: goodsNum is an integer where a real is kept, preparedTime is a
// fraction where a whole number is kept, and unknownKey must be passed over without making the
// line unreadable.
const char *kLine = R"({"itemId":"101","busiOrderId":"o1","goodsNum":2,"spuId":"s1","spuName":"宫保鸡丁",
  "itemGoodsType":"1","preparingNum":2.0,"remark":"少辣","createTime":1700000000000,"version":3,
  "preparedTime":5.9,"timeoutLevel":"1","timeDistance":60000,"unknownKey":[1,2]})";

} // namespace

class TestDishLineRecords : public QObject {
    Q_OBJECT

private slots:
    void readsEveryKind() {
        QString error;
        const auto line = ItemList::fromJson(sampleLine(), &error);
        QVERIFY2(line, qPrintable(error));
        QCOMPARE(line->itemId(), QStringLiteral("101"));
        QCOMPARE(line->spuName(), QStringLiteral("宫保鸡丁"));
        QCOMPARE(line->goodsNum(), 2.0); // an integer read as a real
        QCOMPARE(line->preparingNum(), 2.0);
        QCOMPARE(line->createTime(), qint64(1700000000000));
        QCOMPARE(line->preparedTime(), qint64(5)); // real to whole truncates
        QCOMPARE(line->version(), qint64(3));
        // A key missing from the text reads as null and not as 0 or an empty text.
        QVERIFY(!line->cookingNum());
        QVERIFY(!line->merchId());
        // Round trip keeps every value.
        QCOMPARE(*ItemList::fromJson(line->toJson()), *line);
    }

    // Each row breaks one field, and the error must name it. Whole-number fields are not all
    // alike: createTime and version refuse a fraction, even 5.0, while a stage time such as
    // preparedTime takes a real and truncates it.
    void wrongKindMakesTheRecordUnreadable_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("field");
        QTest::newRow("number for text") << R"({"itemId":101})"
                                         << "itemId";
        QTest::newRow("text for real") << R"({"goodsNum":"2"})"
                                       << "goodsNum";
        QTest::newRow("fraction for whole") << R"({"version":7.5})"
                                            << "version";
        QTest::newRow("5.0 for whole time") << R"({"createTime":5.0})"
                                            << "createTime";
        QTest::newRow("bool for real to whole") << R"({"cookedTime":true})"
                                                << "cookedTime";
        // Absurd times are refused like wrong kinds, so that no time difference can overflow.
        QTest::newRow("negative time") << R"({"createTime":-9223372036854775808})"
                                       << "createTime";
        // This number still fits in a qint64, whose maximum is about 9.22e18, so it is the range
        // check and not the number reader that must refuse it.
        QTest::newRow("time past year 9999") << R"({"openTime":9200000000000000000})"
                                             << "openTime";
        // The same bound has to hold for a time that arrives as a real and is converted to a whole
        // number.
        QTest::newRow("stage time near the end of qint64") << R"({"deliveredTime":9.2e18})"
                                                           << "deliveredTime";
    }
    void wrongKindMakesTheRecordUnreadable() {
        QFETCH(QString, json);
        QFETCH(QString, field);
        QString error;
        QVERIFY(!ItemList::fromJson(parse(json.toUtf8().constData()), &error));
        QVERIFY2(error.contains(field), qPrintable(error));
    }

    // A text too long for any screen is cut when read, marked, and logged once without its content;
    // identifiers stay whole.
    void overLongTextsAreCut() {
        const QString remark(20'000'000, QLatin1Char('x'));
        // At 300 characters the id is longer than the limit for skuName, which shows that the
        // limits go by field and that identifiers have none at this length.
        const QString id(300, QLatin1Char('7'));
        boost::json::object o{{"itemId", id.toStdString()},
                              {"skuName", std::string(500, 'n')},
                              {"remark", remark.toStdString()},
                              {"method", "蒸"}};
        const auto line = ItemList::fromJson(o);
        QVERIFY(line);
        QCOMPARE(line->itemId(), id);
        // The limit includes the mark: 199 characters of the name plus the ellipsis make 200.
        QCOMPARE(line->skuName()->size(), 200);
        QVERIFY(line->skuName()->endsWith(QChar(0x2026)));
        QCOMPARE(line->remark()->size(), 1000);
        QCOMPARE(line->method(), QStringLiteral("蒸"));
        const auto push = PushDTOList::fromJson(o);
        QVERIFY(push);
        QCOMPARE(push->remark()->size(), 1000);
        // A cut never splits a character outside the basic plane.
        QString emoji;
        // Each of these characters takes two UTF-16 units, so 150 of them make 300. Keeping 199
        // units before the ellipsis would end in the middle of the hundredth pair, so the cut must
        // step back by one.
        for (int i = 0; i < 150; ++i)
            emoji += QString::fromUtf8("😀");
        const auto named = ItemList::fromJson({{"spuName", emoji.toStdString()}});
        QVERIFY(named);
        // The last unit is the ellipsis, so the one before it is where a split pair would show, as
        // a high surrogate without its partner.
        QVERIFY(!named->spuName()->at(named->spuName()->size() - 2).isHighSurrogate());
    }

    // Push lines accept what card lines refuse: createTime 5.0 is read as 5 and version 8.7 as 8.
    // The leniency ends at numbers, so a numeric waitFlag still makes the line unreadable.
    void pushLineReadsTimesAndVersionLeniently() {
        const auto push = PushDTOList::fromJson(
            parse(R"({"itemId":"1","createTime":5.0,"version":8.7,"openTime":9,"optNum":1})"));
        QVERIFY(push);
        QCOMPARE(push->createTime(), qint64(5));
        QCOMPARE(push->version(), qint64(8));
        QCOMPARE(push->optNum(), 1.0);
        QVERIFY(!PushDTOList::fromJson(parse(R"({"waitFlag":2})")));
    }

    void cardList_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        // The count of -1 keeps a null list apart from an empty one. Unreadable rows hold 0 here,
        // but the test returns before comparing it.
        QTest::addColumn<int>("lines"); // -1: itemList null
        QTest::newRow("no itemList") << "{}" << true << -1;
        QTest::newRow("null itemList") << R"({"deviceId":"d","itemList":null})" << true << -1;
        QTest::newRow("two lines") << R"({"deviceId":"d","itemList":[{"itemId":"1"},{"itemId":"2"}]})" << true
                                   << 2;
        // One bad element refuses the whole text, even though the line before it is good; a list
        // is not taken in part.
        QTest::newRow("element not an object") << R"({"itemList":[{"itemId":"1"},3]})" << false << 0;
        QTest::newRow("bad field in a line") << R"({"itemList":[{"itemId":"1"},{"isBox":1}]})" << false << 0;
        QTest::newRow("itemList not a list") << R"({"itemList":{}})" << false << 0;
        QTest::newRow("not an object") << "[1]" << false << 0;
        QTest::newRow("not JSON") << "{" << false << 0;
    }
    void cardList() {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        QFETCH(int, lines);
        QString error;
        const auto list = KdsCardItemList::fromJsonText(json.toStdString(), &error);
        QCOMPARE(bool(list), readable);
        if (!readable) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(list->itemList() ? int(list->itemList()->size()) : -1, lines);
    }

    // The card list is read from its text without a document tree; it must agree with reading the parsed
    // tree field by field: the same lines, or the same reason for refusing the text.
    void streamedReadingAgreesWithTheTree_data() {
        QTest::addColumn<QByteArray>("json");
        for (const auto &[name, json] : readerCases())
            QTest::newRow(name) << QByteArray::fromStdString(json);
    }
    void streamedReadingAgreesWithTheTree() {
        QFETCH(QByteArray, json);
        // Filled either by the parser, when the text is not a JSON object, or by the record, when
        // a field is wrong. The streamed reader has a single error text and must give the same
        // words in both cases.
        QString treeError;
        std::optional<KdsCardItemList> tree;
        if (const auto o = json_fields::parseObject(json.toStdString(), &treeError))
            tree = KdsCardItemList::fromJson(*o, &treeError);
        QString error;
        const auto streamed = KdsCardItemList::fromJsonText(json.toStdString(), &error);
        QCOMPARE(bool(streamed), bool(tree));
        // Compared before the early return, so the reasons are checked for refused texts, and for
        // readable ones both must be equally silent.
        QCOMPARE(error, treeError);
        if (!tree) return;
        QVERIFY(streamed->sameContent(*tree));
        // Written back a line at a time, it is the tree's text.
        QCOMPARE(CardListWriter::write(*tree),
                 QByteArray::fromStdString(boost::json::serialize(tree->toJson())));
        if (tree->itemList())
            for (qsizetype i = 0; i < tree->itemList()->size(); ++i)
                QCOMPARE(streamed->itemList()->at(i).toString(), tree->itemList()->at(i).toString());
    }

    // Lines that name the same dish, shop and stage list share one copy of each text.
    void streamedReadingSharesRepeatedTexts() {
        const auto list = KdsCardItemList::fromJsonText(
            R"({"itemList":[{"itemId":"1","shopId":"s","spuName":"鱼","unitName":"份"},)"
            R"({"itemId":"2","shopId":"s","spuName":"鱼","unitName":"份"}]})");
        QVERIFY(list);
        const ItemList &a = list->itemList()->at(0);
        const ItemList &b = list->itemList()->at(1);
        // Compares addresses, not letters: two QStrings have the same constData when they share
        // one buffer. Equal texts read separately would fail here, while the two different itemIds
        // must have buffers of their own.
        QCOMPARE(a.spuName()->constData(), b.spuName()->constData());
        QCOMPARE(a.shopId()->constData(), b.shopId()->constData());
        QCOMPARE(a.unitName()->constData(), b.unitName()->constData());
        QVERIFY(a.itemId()->constData() != b.itemId()->constData());
    }

    void writesAllKeysInOrderWithNulls() {
        // An empty record still writes all of its 42 keys, each with null, so a reader can count
        // on the full set of keys.
        const boost::json::object o = ItemList().toJson();
        QCOMPARE(o.size(), std::size_t(42));
        for (const auto &kv : o)
            QVERIFY(kv.value().is_null());
        const QStringList keys = keysOf(o);
        // Positions 28 to 37 are compared as a run, so moving, adding or dropping a field at or
        // before them shows up here.
        QCOMPARE(keys.mid(28, 10),
                 (QStringList{"remark", "createTime", "timeoutLevel", "version", "waitFlag", "urgentFlag",
                              "openTime", "lifeCycle", "timeDistance", "isRefund"}));
        QCOMPARE(keys.last(), QStringLiteral("refundedTime"));

        const QStringList pushKeys = keysOf(PushDTOList().toJson());
        QCOMPARE(pushKeys.size(), 40);
        // Of the 40 keys the last 11 are compared, from position 29 to the end. The order differs
        // from that of a card line, where createTime is followed by timeoutLevel.
        QCOMPARE(pushKeys.mid(29),
                 (QStringList{"createTime", "version", "optNum", "lifeCycle", "preparedTime", "cookedTime",
                              "deliveredTime", "refundedTime", "waitFlag", "urgentFlag", "openTime"}));

        QCOMPARE(keysOf(KdsCardItemList().toJson()), (QStringList{"deviceId", "itemList"}));
        QCOMPARE(keysOf(MqttKdsContent().toJson()),
                 (QStringList{"msgType", "msgId", "kdsDeviceId", "optType", "spuId", "spuName", "totalNum",
                              "tableDesc", "pushDTOList", "optKdsDeviceId"}));
    }

    void copyWithKeepsAndClears() {
        const ItemList line = *ItemList::fromJson(sampleLine());
        // A nullopt in copyWith means "keep", not "clear", which is why clearing a field needs its
        // own ToNull flag.
        const ItemList same = line.copyWith({.remark = std::nullopt});
        QCOMPARE(same.remark(), QStringLiteral("少辣"));
        const ItemList changed = line.copyWith({.preparingNum = 1.0, .remark = QStringLiteral("不辣")});
        QCOMPARE(changed.preparingNum(), 1.0);
        QCOMPARE(changed.remark(), QStringLiteral("不辣"));
        QCOMPARE(line.preparingNum(), 2.0); // the original is untouched
        // The timeoutLevel is given both a new value and the flag; the flag wins and the field
        // ends up null.
        const ItemList cleared = line.copyWith(
            {.timeoutLevel = QStringLiteral("2"), .timeoutLevelToNull = true, .timeDistanceToNull = true});
        QVERIFY(!cleared.timeoutLevel());
        QVERIFY(!cleared.timeDistance());
        QCOMPARE(cleared.version(), qint64(3));
    }

    void conversionsBetweenLinesAndPushLines() {
        const ItemList known = *ItemList::fromJson(sampleLine());
        const PushDTOList push = *PushDTOList::fromJson(parse(
            R"({"itemId":"101","merchId":"m","preparingNum":0,"cookingNum":2,"version":4,"optNum":2})"));

        // A line made from a push alone has just what the push carried. Fields a push lacks, such
        // as timeoutLevel, and those it left null, such as remark, stay null.
        const ItemList fresh = ItemList::fromPushLine(push);
        QCOMPARE(fresh.merchId(), QStringLiteral("m"));
        QCOMPARE(fresh.cookingNum(), 2.0);
        QVERIFY(!fresh.timeoutLevel() && !fresh.timeDistance() && !fresh.isRefund() && !fresh.remark());

        // A 0 in the push is a value and replaces the stored 2.0, while a null keeps what is
        // stored. Confusing the two would either leave units in preparing or wipe the remark.
        const ItemList updated = known.updatedByPushLine(push);
        QCOMPARE(updated.preparingNum(), 0.0);
        QCOMPARE(updated.cookingNum(), 2.0);
        QCOMPARE(updated.version(), qint64(4));
        QCOMPARE(updated.remark(), QStringLiteral("少辣"));    // null in the push: kept
        QCOMPARE(updated.timeoutLevel(), QStringLiteral("1")); // annotations kept
        QCOMPARE(updated.timeDistance(), qint64(60000));

        // The reverse direction describes an operation on a line: optNum comes from the second
        // argument, and the line's merchId and stage times are left out although it has them.
        const PushDTOList back =
            PushDTOList::fromItemList(known.copyWith({.merchId = QStringLiteral("m")}), 2.0);
        QCOMPARE(back.optNum(), 2.0);
        QCOMPARE(back.itemId(), QStringLiteral("101"));
        QCOMPARE(back.lifeCycle(), known.lifeCycle());
        QCOMPARE(back.version(), qint64(3));
        QVERIFY(!back.merchId());
        QVERIFY(!back.preparedTime()); // the line had 5; a described operation carries no stage times
    }

    void pushContent() {
        QString error;
        const auto content = MqttKdsContent::fromJsonText(
            R"({"optType":"1","totalNum":3,"pushDTOList":[{"itemId":"1","optNum":3}],"extra":1})", &error);
        QVERIFY2(content, qPrintable(error));
        QCOMPARE(content->optType(), QStringLiteral("1"));
        QCOMPARE(content->pushDTOList()->size(), 1);
        QCOMPARE(content->pushDTOList()->first().optNum(), 3.0);
        // The reason gives both the position in pushDTOList and the field, so the bad line can be
        // found in a long push. One bad line refuses the whole message.
        QVERIFY(!MqttKdsContent::fromJsonText(R"({"pushDTOList":[{"itemId":1}]})", &error));
        QVERIFY2(error.contains("pushDTOList[0]") && error.contains("itemId"), qPrintable(error));
        QVERIFY(!MqttKdsContent::fromJsonText(R"({"totalNum":"3"})"));
    }
};

namespace {
boost::json::object sampleLine() {
    boost::json::object o = parse(kLine);
    o["lifeCycle"] = "[\"1\",\"2\"]";
    return o;
}

// Rows hold texts without expected results, since the tree reader supplies them. They cover what a
// streamed reader can easily get wrong: repeated keys, nested unknown values, a wrong kind after
// good lines, and text that ends early.
QList<std::pair<const char *, std::string>> readerCases() {
    const std::string full = boost::json::serialize(sampleLine());
    // Longer than the 200 characters kept for a skuName, so both readers must also cut alike.
    const std::string longName(300, 'n');
    return {
        {"full line and a bare one", "{\"deviceId\":\"d\",\"itemList\":[" + full + ",{\"itemId\":\"2\"}]}"},
        {"empty list", "{\"itemList\":[]}"},
        {"null list", "{\"itemList\":null,\"deviceId\":null}"},
        {"no list", "{\"deviceId\":\"d\"}"},
        {"wrong kind then right: the last counts", "{\"itemList\":[{\"isBox\":1,\"isBox\":\"1\"}]}"},
        {"right kind then wrong: the last counts", "{\"itemList\":[{\"isBox\":\"1\",\"isBox\":1}]}"},
        {"first wrong field in field order", "{\"itemList\":[{\"remark\":1,\"itemId\":2}]}"},
        {"wrong annotation", "{\"itemList\":[{\"timeDistance\":\"5\"}]}"},
        {"object as a field", "{\"itemList\":[{\"spuName\":{\"a\":1}}]}"},
        {"list as a field", "{\"itemList\":[{\"goodsNum\":[1]}]}"},
        {"bool as a number", "{\"itemList\":[{\"cookedTime\":true}]}"},
        {"unknown values of any shape", "{\"x\":{\"itemList\":5},\"itemList\":[{\"extra\":{\"a\":[1,{\"b\":[]"
                                        "}]},\"itemId\":\"1\"}],\"y\":[[]]}"},
        {"element is a list", "{\"itemList\":[{\"itemId\":\"1\"},[{\"itemId\":\"2\"}]]}"},
        {"element is a number", "{\"itemList\":[{\"itemId\":\"1\"},3,{\"isBox\":1}]}"},
        {"bad line after a bad element", "{\"itemList\":[7,{\"isBox\":1}]}"},
        {"count out of range", "{\"itemList\":[{\"itemId\":\"1\"},{\"goodsNum\":-1}]}"},
        {"time out of range", "{\"itemList\":[{\"openTime\":9200000000000000000}]}"},
        {"fraction for a whole number", "{\"itemList\":[{\"createTime\":5.0}]}"},
        {"whole number past int64", "{\"itemList\":[{\"version\":18446744073709551615}]}"},
        {"real truncated to whole", "{\"itemList\":[{\"cookedTime\":1.7e12,\"preparedTime\":-0.5}]}"},
        {"big unsigned as a real", "{\"itemList\":[{\"boxNum\":18446744073709551615}]}"},
        {"list repeated: the last counts", "{\"itemList\":5,\"itemList\":[{\"itemId\":\"1\"}]}"},
        {"list then null", "{\"itemList\":[{\"itemId\":\"1\"}],\"itemList\":null}"},
        {"list then an object", "{\"itemList\":[{\"itemId\":\"1\"}],\"itemList\":{}}"},
        {"deviceId wrong after the lines", "{\"itemList\":[{\"itemId\":\"1\"}],\"deviceId\":3}"},
        {"deviceId an object", "{\"deviceId\":{\"a\":\"b\"}}"},
        {"escaped texts and keys",
         "{\"itemList\":[{\"item\\u0049d\":\"7\",\"remark\":\"a\\\"b\\u00e9\\n\\ud83d\\ude00\"}]}"},
        {"over-long name cut", "{\"itemList\":[{\"itemId\":\"1\",\"skuName\":\"" + longName + "\"}]}"},
        {"not an object", "[1]"},
        {"a text", "\"x\""},
        {"empty", ""},
        {"cut short", "{\"itemList\":[{\"itemId\":\"1\"}"},
        {"extra data", "{\"itemList\":[]} x"},
        {"comment", "{/*c*/\"itemList\":[]}"},
        {"too deep", std::string(40, '[') + std::string(40, ']')},
        {"too deep inside a line",
         "{\"itemList\":[{\"x\":" + std::string(40, '[') + std::string(40, ']') + "}]}"},
        {"invalid UTF-8", "{\"itemList\":[{\"spuName\":\"\xff\"}]}"},
    };
}
} // namespace

QTEST_MAIN(TestDishLineRecords)
#include "test_dish_line_records.moc"
