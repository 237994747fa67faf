/*
 * Builds kitchen order lines as JSON objects from a fixed menu and a seeded random generator.
 * makeLine turns one dish into a complete line with its units on the first stage; newOrder,
 * plainOrder and addedDish call it and then adjust the fields that differ. initialLines repeats
 * newOrder and passes about a third of the lines through advanceSomeUnits. They all share one
 * generator and its counters, so adding, removing or reordering a pick shifts the later draws for
 * a given seed.
 */
#include "order_generator.h"

#include "cloud/cloud_demo_data.h"

#include <algorithm>
#include <array>

namespace bj = boost::json;

namespace {
// The stage list is stored in the line as JSON text, not as an array; stageFields finds the stages
// by searching for the quoted digits.
constexpr const char *kAllStages = R"(["1","2","3"])";
constexpr const char *kCookServe = R"(["2","3"])";
constexpr const char *kPrepCook = R"(["1","2"])";
constexpr const char *kServeOnly = R"(["3"])";

// Spread of the stage-code fields along a line's stages, in order.
std::vector<const char *> stageFields(const std::string &lifeCycle) {
    std::vector<const char *> fields;
    // ["2","3"] gives cookingNum, deliveringNum, completedNum. The last is appended for any list,
    // so callers may use front() and back() unchecked.
    if (lifeCycle.find("\"1\"") != std::string::npos) fields.push_back("preparingNum");
    if (lifeCycle.find("\"2\"") != std::string::npos) fields.push_back("cookingNum");
    if (lifeCycle.find("\"3\"") != std::string::npos) fields.push_back("deliveringNum");
    fields.push_back("completedNum");
    return fields;
}

const std::array<const char *, 6> kTables = {"A01", "A02", "B05", "B06", "包间3", "大厅12"};
const std::array<const char *, 5> kAddOns = {"加辣", "加葱花", "少盐", "加蛋", "去香菜"};
const std::array<const char *, 4> kTakeAwaySources = {"6", "7", "8", "9"};
const std::array<const char *, 4> kRemarks = {"", "不要味精", "快点上", "分开装"};

// The demo shop's menu.
const std::array<OrderGenerator::Dish, 18> kDishes = {{
    {"宫保鸡丁", "份", kAllStages, "中辣", "爆炒", false},
    {"鱼香肉丝", "份", kAllStages, "微辣", "", false},
    {"麻婆豆腐", "份", kAllStages, "特辣", "", false},
    {"水煮鱼", "份", kAllStages, "大份", "水煮", true},
    {"回锅肉", "份", kAllStages, "", "", false},
    {"红烧肉", "份", kCookServe, "", "红烧", false},
    {"糖醋排骨", "份", kAllStages, "", "", false},
    {"西红柿炒鸡蛋", "份", kCookServe, "", "", false},
    {"酸辣土豆丝", "份", kAllStages, "", "", false},
    {"清蒸鲈鱼", "条", kAllStages, "约一斤", "清蒸", true},
    {"蒜蓉西兰花", "份", kCookServe, "", "", false},
    {"扬州炒饭", "份", kCookServe, "", "", false},
    {"酸菜鱼", "份", kAllStages, "小份", "", true},
    {"口水鸡", "份", kPrepCook, "", "凉拌", false},
    {"夫妻肺片", "份", kPrepCook, "", "凉拌", false},
    {"米饭", "碗", kServeOnly, "", "", false},
    {"酸梅汤", "杯", kServeOnly, "冰", "", false},
    {"小炒黄牛肉", "份", kAllStages, "中辣", "小炒", false},
}};
const std::array<OrderGenerator::Dish, 3> kSetMenu = {{
    {"商务套餐-香干炒肉", "份", kAllStages, "", "", false},
    {"商务套餐-例汤", "份", kServeOnly, "", "", false},
    {"商务套餐-米饭", "碗", kServeOnly, "", "", false},
}};
} // namespace

OrderGenerator::OrderGenerator(quint32 seed, QString shopId, QString merchId)
    : m_random(seed), m_shopId(std::move(shopId)), m_merchId(std::move(merchId)) {}

QString OrderGenerator::nextItemId() {
    return QString::number(m_nextItem++);
}

bj::object OrderGenerator::makeLine(const Dish &dish, const QString &orderId, const QString &tableDesc,
                                    const QString &pickupNum, const QString &source, bool takeAway,
                                    qint64 createMs) {
    // 1 to 3 units, kept as a double because advanceSomeUnits reads it with as_double, which
    // rejects a number stored as an integer.
    const double goodsNum = 1 + pick(3);
    const QString itemId = nextItemId();
    bj::object line;
    line["itemId"] = itemId.toStdString();
    line["merchId"] = m_merchId.toStdString();
    line["shopId"] = m_shopId.toStdString();
    line["busiOrderId"] = orderId.toStdString();
    // Item id 202612150000001 gives G000001; the six digits repeat after a million lines, while
    // itemId goes on counting.
    line["goodsId"] = ("G" + itemId.right(6)).toStdString();
    line["goodsNum"] = goodsNum;
    // The goods browser's id where the catalogue has the dish, so that a dish chosen there matches.
    const std::string catalogueId = cloud_demo_data::inStoreSpuId(dish.spuName);
    // Without a catalogue id, the first five UTF-8 bytes of the name serve as ten hex digits: 米饭
    // would become SPU-e7b1b3e9a5. Unlike goodsId, this stays the same each time the dish is
    // ordered.
    line["spuId"] = catalogueId.empty()
                        ? ("SPU-" + QString::fromUtf8(dish.spuName).toUtf8().toHex().left(10)).toStdString()
                        : catalogueId;
    line["spuName"] = dish.spuName;
    line["skuId"] = ("SKU-" + itemId.right(6)).toStdString();
    line["skuName"] = dish.properties[0] ? dish.properties : dish.spuName;
    line["itemGoodsType"] = dish.singlePiece ? "2" : "1";
    const auto fields = stageFields(dish.lifeCycle);
    // Counters of stages the dish skips are written too, so the keys exist on every line.
    for (const char *key : {"preparingNum", "cookingNum", "deliveringNum", "completedNum", "refundNum"})
        line[key] = 0.0;
    line[fields.front()] = goodsNum;
    line["tableDesc"] = tableDesc.toStdString();
    line["pickupNum"] = pickupNum.toStdString();
    line["unitName"] = dish.unitName;
    line["propertyValue"] = dish.properties;
    line["method"] = dish.method;
    line["attach"] = pick(4) == 0 ? kAddOns[size_t(pick(int(kAddOns.size())))] : "";
    line["orderSource"] = source.toStdString();
    line["isPackageSubGoods"] = "0";
    // Packing does not imply take-away: newOrder also packs about one dine-in order in ten.
    line["isBox"] = takeAway ? "1" : "0";
    line["boxName"] = takeAway ? "打包盒" : "";
    line["boxNum"] = takeAway ? 1.0 : 0.0;
    line["isAdd"] = "0";
    line["remark"] = kRemarks[size_t(pick(int(kRemarks.size())))];
    line["createTime"] = createMs;
    line["timeoutLevel"] = nullptr;
    // The cast fixes the stored kind as int64, which as_int64 in advanceSomeUnits requires.
    line["version"] = std::int64_t(1);
    line["waitFlag"] = "0";
    line["urgentFlag"] = pick(8) == 0 ? "1" : "0";
    line["openTime"] = nullptr;
    line["lifeCycle"] = dish.lifeCycle;
    line["timeDistance"] = nullptr;
    line["isRefund"] = nullptr;
    line["preparedTime"] = nullptr;
    line["cookedTime"] = nullptr;
    line["deliveredTime"] = nullptr;
    line["refundedTime"] = nullptr;
    return line;
}

std::vector<bj::object> OrderGenerator::newOrder(qint64 nowMs) {
    // plainOrder uses the same counter, so their ids do not clash. The first is ORD20261215001.
    const QString orderId = QStringLiteral("ORD%1").arg(20261215000 + m_nextOrder++);
    const bool takeOut = pick(3) == 0;
    // The bound 4 is the size of kTakeAwaySources and must change with it.
    const QString source =
        takeOut ? QString::fromLatin1(kTakeAwaySources[size_t(pick(4))]) : QStringLiteral("1");
    const QString table = takeOut ? QString() : QString::fromUtf8(kTables[size_t(pick(int(kTables.size())))]);
    const QString pickup = takeOut ? QString::number(m_nextPickup++) : QString();
    const bool packed = takeOut || pick(10) == 0;

    std::vector<bj::object> lines;
    const int count = 1 + pick(4);
    for (int i = 0; i < count; ++i)
        lines.push_back(makeLine(kDishes[size_t(pick(int(kDishes.size())))], orderId, table, pickup, source,
                                 packed, nowMs));
    // The set menu comes on top of the 1 to 4 single dishes, as three more lines with their own
    // item ids and quantities.
    if (pick(4) == 0) {
        for (const Dish &sub : kSetMenu) {
            bj::object line = makeLine(sub, orderId, table, pickup, source, packed, nowMs);
            line["isPackageSubGoods"] = "1";
            lines.push_back(std::move(line));
        }
    }
    // back() is valid because count is at least 1; after a set menu it is the last sub-dish.
    if (!takeOut && pick(5) == 0) lines.back()["waitFlag"] = "1"; // held until the table calls for it
    return lines;
}

void OrderGenerator::advanceSomeUnits(bj::object &line, qint64 nowMs) {
    const auto fields = stageFields(std::string(line["lifeCycle"].as_string()));
    const double total = line["goodsNum"].as_double();
    double left = total;
    // Cleared first because the spreading loop stops once no units are left, and would leave old
    // counts in the later stages.
    for (const char *key : fields)
        line[key] = 0.0;
    // Spread the units over the stages; older lines are further along.
    for (size_t i = 0; i + 1 < fields.size() && left > 0; ++i) {
        // Each stage takes between 0 and all remaining units, and completedNum gets the rest. With
        // 3 units over all stages, draws of 1 and 0 leave 2; a draw of 1 for delivering then
        // leaves 1 completed.
        const double here = std::min(left, double(pick(int(left) + 1)));
        line[fields[i]] = here;
        left -= here;
    }
    line[fields.back()] = left;
    if (line["completedNum"].as_double() > 0) line["deliveredTime"] = nowMs;
    // The pick comes first, so it uses up a draw on every call, whatever the other conditions say.
    // Fully completed and single-piece lines get no return.
    if (pick(15) == 0 && line["completedNum"].as_double() < total &&
        line["itemGoodsType"].as_string() != "2") {
        line["refundNum"] = 1.0; // a returned unit comes off the first waiting stage
        bj::value &first = line[fields.front()];
        if (first.as_double() >= 1) first = first.as_double() - 1;
        line["refundedTime"] = nowMs;
    }
    if (line["waitFlag"].as_string() == "1" && pick(2) == 0) {
        line["waitFlag"] = "2";
        // initialLines passes the creation time plus 60000, so there the opening time equals the
        // creation time.
        line["openTime"] = nowMs - 60000;
    }
    line["version"] = line["version"].as_int64() + 1;
}

std::vector<bj::object> OrderGenerator::initialLines(int lineCount, qint64 nowMs, qint64 spanMs) {
    std::vector<bj::object> lines;
    initialLines(lineCount, nowMs, spanMs, [&](bj::object &&line) { lines.push_back(std::move(line)); });
    return lines;
}

void OrderGenerator::initialLines(int lineCount, qint64 nowMs, qint64 spanMs,
                                  const std::function<void(bj::object &&)> &take) {
    int made = 0;
    while (made < lineCount) {
        // Lies after nowMs - spanMs and no later than nowMs; a span of zero or less gives nowMs
        // itself. All lines of the order share it.
        const qint64 created = nowMs - (spanMs > 0 ? qint64(m_random.bounded(quint64(spanMs))) : 0);
        for (bj::object &line : newOrder(created)) {
            // Cuts the last order short to meet the count exactly: for 5 lines, orders of 3 and 4
            // give 3 and 2.
            if (made >= lineCount) break;
            if (pick(3) == 0) advanceSomeUnits(line, created + 60000);
            take(std::move(line));
            ++made;
        }
    }
}

bool OrderGenerator::knowsDish(const QString &name) {
    // Searches the same table as plainOrder, so set menu sub-dishes are not known here.
    return std::any_of(kDishes.begin(), kDishes.end(),
                       [&](const Dish &dish) { return name == QString::fromUtf8(dish.spuName); });
}

std::vector<bj::object> OrderGenerator::plainOrder(const QString &dishName, qint64 nowMs) {
    const auto dish = std::find_if(kDishes.begin(), kDishes.end(),
                                   [&](const Dish &d) { return dishName == QString::fromUtf8(d.spuName); });
    // Returns before an order number or table is used up.
    if (dish == kDishes.end()) return {};
    const QString orderId = QStringLiteral("ORD%1").arg(20261215000 + m_nextOrder++);
    // Tables go round in turn instead of being drawn, so the seventh order is back at the first
    // table.
    const QString table = QString::fromUtf8(kTables[size_t(m_nextPlainTable++) % kTables.size()]);
    bj::object line = makeLine(*dish, orderId, table, QString(), QStringLiteral("1"), false, nowMs);
    // makeLine has already drawn random values for these fields, so they are overwritten
    // afterwards; its draws still advance the generator.
    line["goodsNum"] = 1.0;
    line["attach"] = "";
    line["remark"] = "";
    line["urgentFlag"] = "0";
    // Waiting to be cooked: any preparation is done.
    const auto fields = stageFields(dish->lifeCycle);
    // Removes the random quantity makeLine put on the first stage.
    for (const char *key : fields)
        line[key] = 0.0;
    // A dish with all stages gets cookingNum 1 and a preparedTime; one with stages 2 and 3 gets
    // only cookingNum 1; one with stage 3 alone starts at deliveringNum 1.
    const bool cooks = std::string_view(dish->lifeCycle).find("\"2\"") != std::string_view::npos;
    line[cooks ? "cookingNum" : fields.front()] = 1.0;
    if (cooks && std::string_view(fields.front()) == "preparingNum") line["preparedTime"] = nowMs;
    return {std::move(line)};
}

bj::object OrderGenerator::addedDish(const bj::object &orderLine, qint64 nowMs) {
    // A missing or non-string field reads as an empty string instead of throwing.
    const auto text = [&](const char *key) {
        const bj::value *v = orderLine.if_contains(key);
        return v && v->is_string()
                   ? QString::fromUtf8(v->as_string().data(), qsizetype(v->as_string().size()))
                   : QString();
    };
    bj::object line =
        makeLine(kDishes[size_t(pick(int(kDishes.size())))], text("busiOrderId"), text("tableDesc"),
                 text("pickupNum"), text("orderSource"), text("isBox") == QLatin1String("1"), nowMs);
    line["isAdd"] = "1";
    line["urgentFlag"] = "0";
    return line;
}
