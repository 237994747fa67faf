/*
 * Keeps a board of order lines as JSON texts and plays the main cashier's part on it. The
 * constructor fills the board from a seeded generator, and pullAnswer joins the texts into one
 * card list. Each push parses a random line, picks one of the moves its counts allow, writes the
 * changed line back and wraps it as a message. Pushes therefore build on each other: a store
 * loaded from pullAnswer matches the board only if it receives every later push.
 */
#include "kitchen_board.h"

#include "order_generator.h"

namespace bj = boost::json;

namespace {

constexpr qint64 kMinute = 60'000;

// Counts may be stored as integers or doubles; anything else, such as null, reads as 0, so no move
// starts from it.
double numberOf(const bj::value &v) {
    return v.is_double() ? v.get_double() : v.is_int64() ? double(v.get_int64()) : 0.0;
}

// `lifeCycle` is itself a string holding a JSON array, such as ["1","3"]. The code is searched
// with its quotes, so '1' would not match inside "12".
bool hasStage(const bj::object &line, char code) {
    const bj::string &cycle = line.at("lifeCycle").as_string();
    const char quoted[] = {'"', code, '"', 0};
    return std::string_view(cycle).find(quoted) != std::string_view::npos;
}

} // namespace

KitchenBoard::KitchenBoard(int lines, qint64 now) {
    OrderGenerator generator(20261218u);
    // For 2000 lines this gives 200 late ones and 1800 recent; below 10 lines none are late.
    const int late = lines / 10;
    m_lines.reserve(std::size_t(lines));
    const auto keep = [this](bj::object &&line) { m_lines.push_back(bj::serialize(line)); };
    generator.initialLines(lines - late, now, 20 * kMinute, keep);
    generator.initialLines(late, now - 20 * kMinute, 70 * kMinute, keep);
}

std::string KitchenBoard::pullAnswer() const {
    std::string text = R"({"deviceId":"kds-bench","itemList":[)";
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        text.append(i ? "," : "").append(m_lines[i]);
    return text.append("]}");
}

// The operations the main cashier accepts on `line` now: a stage's units move on, or back from the next.
std::vector<KitchenBoard::Move> KitchenBoard::movesOf(const bj::object &line) const {
    const bool prep = hasStage(line, '1'), cook = hasStage(line, '2'), serve = hasStage(line, '3');
    // Stages missing from the cycle are skipped: with ["1","3"], prepared units go straight to
    // deliveringNum, and move "4" takes them back from there.
    const char *afterPrep = cook ? "cookingNum" : serve ? "deliveringNum" : "completedNum";
    const char *afterCook = serve ? "deliveringNum" : "completedNum";
    std::vector<Move> all;
    if (prep) all.push_back({"1", "preparingNum", afterPrep, "preparedTime"});
    if (cook) all.push_back({"2", "cookingNum", afterCook, "cookedTime"});
    if (serve) all.push_back({"3", "deliveringNum", "completedNum", "deliveredTime"});
    if (prep) all.push_back({"4", afterPrep, "preparingNum", nullptr});
    if (cook) all.push_back({"5", afterCook, "cookingNum", nullptr});
    if (serve) all.push_back({"6", "completedNum", "deliveringNum", nullptr});
    std::vector<Move> possible;
    // At least one whole unit must be there, so a move never makes a count negative.
    for (const Move &m : all)
        if (numberOf(line.at(m.from)) >= 1) possible.push_back(m);
    return possible;
}

bj::object KitchenBoard::nextPushContent(qint64 now) {
    for (;;) {
        // A reference, so the serialized line below replaces the board's copy. The board must hold
        // at least one line, as its size is the divisor.
        std::string &text = m_lines[m_random() % m_lines.size()];
        bj::object line = bj::parse(text).as_object();
        const std::vector<Move> moves = movesOf(line);
        if (moves.empty()) continue;
        const Move &m = moves[m_random() % moves.size()];
        // One unit changes place and the line's total stays the same: cooking 3, delivering 0
        // becomes 2 and 1 with move "2".
        line[m.from] = numberOf(line.at(m.from)) - 1;
        line[m.to] = numberOf(line.at(m.to)) + 1;
        if (m.timeField) line[m.timeField] = now;
        line["version"] = line.at("version").as_int64() + 1;
        text = bj::serialize(line);
        bj::object push;
        for (const auto &member : line) {
            const std::string_view key = member.key();
            // These fields are left out of the push only; the board's copy, saved above, keeps
            // them.
            if (key != "timeoutLevel" && key != "timeDistance" && key != "isRefund")
                push[key] = member.value();
        }
        push["optNum"] = 1.0;
        return bj::object{{"msgType", "kdsOperate"},
                          {"msgId", std::to_string(m_nextMessage++)},
                          {"kdsDeviceId", "other"},
                          {"optType", m.code},
                          {"spuId", line.at("spuId")},
                          {"spuName", line.at("spuName")},
                          {"totalNum", 1.0},
                          {"tableDesc", line.at("tableDesc")},
                          {"pushDTOList", bj::array{std::move(push)}},
                          {"optKdsDeviceId", "other"}};
    }
}

// Advances the board just as nextPushFrame does, so calling both yields two successive pushes, not
// two forms of one.
MqttKdsContent KitchenBoard::nextPush(qint64 now) {
    return *MqttKdsContent::fromJson(nextPushContent(now));
}

QString KitchenBoard::nextPushFrame(qint64 now) {
    bj::object data{{"clientId", "b1"}, {"retCode", "00"}, {"message", nextPushContent(now)}};
    return QString::fromStdString(
        bj::serialize(bj::object{{"type", "mqttResponse"}, {"data", std::move(data)}}));
}
