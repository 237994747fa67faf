/*
 * Builds the fixed JSON rows that CloudService puts in its answers about stalls, goods, countries
 * and the signed-in user. The builders make a fresh value on every call, so a caller may change
 * what it gets; inStoreSpuId alone keeps a catalogue, for its own lookups. The rows are tied
 * together by plain strings: merchant "20001" and shop "10001" occur both in the stalls and in the
 * signed-in user, so a change to one has to be made in all places. The functions can be called in
 * any order.
 */
#include "cloud_demo_data.h"

namespace cloud_demo_data {

namespace bj = boost::json;

// Makes one row per entry of the table, with its area, printer and ticket nested in one-element
// arrays. Their ids derive from the stall: S003 is third, so it gets area "A3" with sortNum 3,
// printer "P-S003" and ticket "T-S003".
bj::array stalls() {
    bj::array rows;
    const char *stallsData[][2] = {
        {"S001", "热菜档口"}, {"S002", "凉菜档口"}, {"S003", "面点档口"}, {"S004", "饮品吧台"}};
    int area = 1;
    for (const auto &s : stallsData) {
        // printNum and the times are JSON numbers, while status and ticketType are digits in
        // strings; a reader that checks JSON kinds depends on this split.
        bj::object ticket{{"createTime", 1700000000000LL},
                          {"createUser", "admin"},
                          {"status", "1"},
                          {"ticketId", std::string("T-") + s[0]},
                          {"ticketName", "出品单"},
                          {"ticketType", "1"},
                          {"printNum", 1},
                          {"updateTime", 1700000000000LL},
                          {"updateUser", "admin"}};
        bj::object device{{"brandType", "1"},
                          {"connectStatus", "1"},
                          {"connectType", "1"},
                          {"deviceId", std::string("P-") + s[0]},
                          {"deviceKey", ""},
                          {"deviceModel", "XP-80"},
                          {"deviceName", "厨房打印机"},
                          {"deviceSn", std::string("SN-") + s[0]},
                          {"deviceType", "1"},
                          {"merchId", "20001"},
                          {"paperWidth", "80"},
                          {"shopId", "10001"},
                          {"status", "1"}};
        bj::object areaInfo{{"areaId", "A" + std::to_string(area)},
                            {"areaName", "大厅"},
                            {"createTime", 1700000000000LL},
                            {"createUser", "admin"},
                            {"merchId", "20001"},
                            {"shopId", "10001"},
                            {"sortNum", area},
                            {"status", "1"},
                            {"updateTime", 1700000000000LL}};
        // Raised only after areaId and sortNum have both read it, so that the two carry the same
        // number.
        ++area;
        rows.push_back(bj::object{{"areaInfos", bj::array{areaInfo}},
                                  {"deviceInfos", bj::array{device}},
                                  {"merchId", "20001"},
                                  {"printType", "1"},
                                  {"shopId", "10001"},
                                  {"stallId", s[0]},
                                  {"stallName", s[1]},
                                  {"stallType", "1"},
                                  {"status", "1"},
                                  {"ticketMaps", bj::array{ticket}}});
    }
    return rows;
}

namespace {
// The id is the prefix followed by n, so n must be unique within a catalogue: "G" and 101 give
// "G101". The price is passed as text and stays text, which keeps both decimals of "38.00".
bj::object dish(const std::string &prefix, int n, const char *name, const char *price,
                const std::string &source) {
    return bj::object{{"isMoreAttach", "0"},
                      {"isMoreMethod", "0"},
                      {"isMoreProperty", "0"},
                      {"priceRange", price},
                      {"saleStatus", "1"},
                      {"source", source},
                      {"spuId", prefix + std::to_string(n)},
                      {"spuImage", ""},
                      {"spuName", name},
                      {"spuThumbnail", ""},
                      {"unitName", "份"},
                      {"status", "1"},
                      {"spuType", "1"},
                      {"isBindStall", "1"}};
}
} // namespace

// The source becomes part of the ids, so the same dish has a different spuId in each catalogue:
// 宫保鸡丁 is "G101" in-store and "G8-101" for source "8". The source is not checked against a list;
// an unknown one still gets a catalogue under its own prefix.
bj::array goodsGroups(const std::string &source) {
    const std::string prefix = source.empty() ? "G" : "G" + source + "-";
    bj::array hot{
        dish(prefix, 101, "宫保鸡丁", "38.00", source), dish(prefix, 102, "鱼香肉丝", "32.00", source),
        dish(prefix, 103, "麻婆豆腐", "22.00", source), dish(prefix, 104, "Coca-Cola 可乐", "6.00", source)};
    bj::array cold{dish(prefix, 201, "拍黄瓜", "12.00", source),
                   dish(prefix, 202, "夫妻肺片", "36.00", source)};
    bj::array staple{dish(prefix, 301, "扬州炒饭", "18.00", source),
                     dish(prefix, 302, "牛肉面", "26.00", source)};
    // These two groups go into each catalogue, and staple is added below for the in-store one
    // alone, which makes 3 groups there and 2 elsewhere.
    bj::array groups{bj::object{{"goodsLists", hot}, {"groupId", "1"}, {"groupName", "热菜"}},
                     bj::object{{"goodsLists", cold}, {"groupId", "2"}, {"groupName", "凉菜"}}};
    // The take-away catalogues carry fewer groups, as a platform menu usually does.
    if (source.empty())
        groups.push_back(bj::object{{"goodsLists", staple}, {"groupId", "3"}, {"groupName", "主食"}});
    return groups;
}

// Compares the whole name byte for byte and returns the first match: "牛肉面" gives "G302", while
// part of a name finds nothing. The names must stay unique across the groups, or a later dish of
// the same name could not be found.
std::string inStoreSpuId(const std::string &name) {
    // Built once, on the first call. It cannot drift from goodsGroups, whose result depends on the
    // source alone.
    static const bj::array groups = goodsGroups("");
    for (const bj::value &group : groups)
        for (const bj::value &goods : group.at("goodsLists").as_array())
            if (goods.at("spuName").as_string() == name) return std::string(goods.at("spuId").as_string());
    return {};
}

// phoneNumLength is a number, while the dial code is text without a plus sign; the console line in
// sendSmsCode adds the plus itself.
bj::array countries() {
    return bj::array{
        bj::object{{"countryCode", "CN"},
                   {"countryName", "中国"},
                   {"currency", "CNY"},
                   {"countryDialCode", "86"},
                   {"language", "zh_CN"},
                   {"phoneNumLength", 11}},
        bj::object{{"countryCode", "HK"},
                   {"countryName", "中国香港"},
                   {"currency", "HKD"},
                   {"countryDialCode", "852"},
                   {"language", "zh_HK"},
                   {"phoneNumLength", 8}},
        bj::object{{"countryCode", "SG"},
                   {"countryName", "Singapore"},
                   {"currency", "SGD"},
                   {"countryDialCode", "65"},
                   {"language", "en"},
                   {"phoneNumLength", 8}},
    };
}

// Gives the whole answer to a sign-in, retCode included, so login returns it as it is instead of
// starting from ok(). accessToken has to be the token login has just stored, or the next call that
// needs one is refused. The user id is the phone number behind a "U".
bj::object signedInUser(const std::string &accessToken, const std::string &phone) {
    bj::object resource{{"menuId", "M1"},
                        {"resourceCode", "kds"},
                        {"resourceId", "R1"},
                        {"resourceName", "厨房显示"},
                        {"resourceType", "1"}};
    return bj::object{
        {"retCode", "00"},
        {"retMsg", "成功"},
        {"accessToken", accessToken},
        {"forceUpdatePwd", "0"},
        {"lastLoginTime", "2026-12-01 09:00:00"},
        {"merchId", "20001"},
        {"orgNo", "ORG001"},
        {"merchType", "1"},
        {"roleIds", bj::array{"1"}},
        {"roles", bj::array{bj::object{{"adminFlag", "1"},
                                       {"merchId", "20001"},
                                       {"roleId", "1"},
                                       {"roleName", "店长"},
                                       {"shopId", "10001"}}}},
        {"shopId", "10001"},
        {"shopList", bj::array{bj::object{{"adminFlag", "1"}, {"shopId", "10001"}}}},
        {"userAlias", "演示店长"},
        {"userId", "U" + phone},
        {"userLogo", ""},
        {"userName", phone},
        {"userType", "1"},
        {"shopStatus", "1"},
        {"timeZone", "Asia/Shanghai"},
        {"powerList",
         bj::object{{"resourceList", bj::array{resource}}, {"retCode", "00"}, {"retMsg", "成功"}}},
        {"shopName", "演示餐厅"},
    };
}

} // namespace cloud_demo_data
