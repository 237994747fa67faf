// The per-device KDS configuration of the simulated cloud service.
#include "cloud_service.h"
#include "cloud_service_impl.h"

#include <QDateTime>

namespace bj = boost::json;
using sim_json::fail;
using sim_json::ok;
using sim_json::str;

namespace {

// Both initKdsAllConfig and setKdsSpecialConfig start from this complete row, so a stored row has
// its default fields even when the client sent just a few. A field without a value is present as
// null, as nonMergeSpuList is, instead of being left out.
bj::object defaultSpecial(const std::string &workMode, const std::string &deviceId) {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    bj::object row{{"autoConfirmDelivery", "0"}, {"baseConfigId", "B-" + deviceId},
                   {"batchCheckOff", "2"},       {"configTemplateId", "1"},
                   {"createTime", now},          {"createUser", "kds"},
                   {"dishDisplayTemplate", "1"}, {"merchId", "20001"},
                   {"mergeComboItems", "0"},     {"mergeSameAcrossOrders", "0"},
                   {"mergeSameInOrder", "1"},    {"notifyPickupReady", "0"},
                   {"printOrderSlip", "0"},      {"shopId", "10001"},
                   {"updateTime", now},          {"updateUser", "kds"},
                   {"workMode", workMode},       {"nonMergeSpuList", nullptr}};
    // Rows of mode "1" lack the key altogether. A save that sends printOrderSlip for mode "1"
    // still stores it, because setKdsSpecialConfig lays the request over this row afterwards.
    if (workMode == "1") row.erase("printOrderSlip");
    return row;
}

// A missing key or a value that isn't an array gives an empty array, and elements that aren't
// strings are dropped. That lets the callers use get_string() on each element unchecked. Order and
// duplicates are kept.
bj::array stringsOf(const bj::object &body, const char *key) {
    bj::array out;
    if (const bj::value *v = body.if_contains(key); v && v->is_array())
        for (const bj::value &e : v->get_array())
            if (e.is_string()) out.push_back(e);
    return out;
}

} // namespace

// An id without a configuration is skipped, not reported as an error, so a new device sees an
// empty rows array with a success code. An id asked for twice is listed twice.
bj::object CloudService::listKdsAllConfig(const bj::object &body) {
    bj::array rows;
    for (const bj::value &id : stringsOf(body, "deviceIdList")) {
        const std::string deviceId(id.get_string());
        const QString key = QString::fromStdString(deviceId);
        // The contains() check keeps a later listing from resetting settings the device has saved
        // since. The empty id is left out because initKdsAllConfig refuses it.
        if (m_configured && !deviceId.empty() && !d->configs.contains(key)) configureDevice(deviceId);
        if (auto row = configOf(key)) rows.push_back(*row);
    }
    bj::object a = ok();
    a["limit"] = 10;
    a["offset"] = 0;
    a["rows"] = rows;
    // The total counts the rows found, not the ids asked for: three ids of which one has no
    // configuration give 2. limit and offset are constants and cut nothing off.
    a["total"] = std::int64_t(rows.size());
    return a;
}

// Running this for a device that already has a configuration starts it over: the base is replaced,
// which drops the saved kdsName, and the special rows are rebuilt from their defaults.
bj::object CloudService::initKdsAllConfig(const bj::object &body) {
    const std::string deviceId = str(body, "deviceId");
    if (deviceId.empty()) return fail("EBO301", "设备未绑定");
    // operator[] creates the entry when it is missing, so the empty id has to be refused first.
    // The reference stays usable because nothing else is inserted into the hash while it is in
    // use.
    DeviceConfig &config = d->configs[QString::fromStdString(deviceId)];
    const bj::array modes = stringsOf(body, "workModeList");
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    // A new device has no name until its settings are saved.
    config.base = bj::object{{"baseConfigId", "B-" + deviceId},
                             {"createTime", now},
                             {"createUser", "kds"},
                             {"deviceId", deviceId},
                             {"dishReturnNotify", "1"},
                             {"firstLevelColor", "#FFA500"},
                             {"firstLevelTimeout", 15},
                             {"merchId", "20001"},
                             {"newOrderReminders", "1"},
                             {"orderDisplayRange", 2},
                             {"orderSourceList", bj::array{"0"}},
                             {"secondLevelColor", "#FF0000"},
                             {"secondLevelTimeout", 30},
                             {"shopId", "10001"},
                             {"stallIdList", bj::array{}},
                             {"timeoutReminders", "1"},
                             {"updateTime", now},
                             {"updateUser", "kds"},
                             {"voiceReminders", "1"},
                             {"winReminders", "0"},
                             {"workModeList", modes}};
    // Without this, a second initialisation would append to the old rows, and setKdsSpecialConfig,
    // which stops at the first row of a mode, would leave the stale copy behind.
    config.specials.clear();
    for (const bj::value &m : modes) {
        const std::string mode(m.get_string());
        // Other modes get no special row, though the base keeps the list as sent: ["2", "9"] is
        // stored whole in workModeList but adds a row for "2" alone.
        if (mode == "1" || mode == "2" || mode == "3")
            config.specials.push_back(defaultSpecial(mode, deviceId));
    }
    return ok();
}

// What initKdsAllConfig and a first save of the settings would leave: named, two work modes, one stall.
void CloudService::configureDevice(const std::string &deviceId) {
    // This has to come first: both setters below answer EBO302 for a device that has no entry yet.
    initKdsAllConfig(bj::object{{"workModeList", bj::array{"2", "3"}}, {"deviceId", deviceId}});
    setKdsBaseConfig(
        bj::object{{"deviceId", deviceId},
                   {"kdsName", "后厨"},
                   {"stallIdList", bj::array{"S001"}},
                   {"orderSourceList", bj::array{"0"}},
                   // Eight hours: every line the cashier simulator keeps (three hours' worth) is shown.
                   {"orderDisplayRange", 8}});
    // Replaces the mode "2" row that the initialisation has just made; the mode "3" row keeps
    // mergeSameAcrossOrders at "0".
    if (m_configuredMergeAcross)
        setKdsSpecialConfig(
            bj::object{{"deviceId", deviceId}, {"workMode", "2"}, {"mergeSameAcrossOrders", "1"}});
}

// A partial update: keys absent from the request keep their stored values, and keys outside the
// list below are ignored, kdsName aside. The special rows aren't touched, even when workModeList
// changes.
bj::object CloudService::setKdsBaseConfig(const bj::object &body) {
    const std::string deviceId = str(body, "deviceId");
    auto it = d->configs.find(QString::fromStdString(deviceId));
    if (deviceId.empty() || it == d->configs.end()) return fail("EBO302", "设备配置不存在");
    bj::object &base = it->base;
    for (const char *key : {"dishReturnNotify", "winReminders", "timeoutReminders", "newOrderReminders",
                            "voiceReminders", "firstLevelTimeout", "secondLevelTimeout", "orderDisplayRange",
                            "stallIdList", "orderSourceList", "workModeList"}) {
        if (const bj::value *v = body.if_contains(key)) base[key] = *v;
    }
    const std::string name = str(body, "kdsName");
    // The device id goes into the stored name because the KDS reads it from there to compare with
    // a push's optKdsDeviceId. Device "7" saving "Grill" is stored as "Grill(7)"; an empty or
    // missing name leaves the old one in place.
    if (!name.empty()) base["kdsName"] = name + "(" + deviceId + ")";
    base["updateTime"] = QDateTime::currentMSecsSinceEpoch();
    return ok();
}

// Unlike the base settings, a special row is rebuilt on each save: fields the request leaves out
// return to the defaults, not to what was stored before.
bj::object CloudService::setKdsSpecialConfig(const bj::object &body) {
    const std::string deviceId = str(body, "deviceId");
    const std::string mode = str(body, "workMode");
    auto it = d->configs.find(QString::fromStdString(deviceId));
    if (deviceId.empty() || it == d->configs.end()) return fail("EBO302", "设备配置不存在");
    if (mode != "1" && mode != "2" && mode != "3") return fail("EBO303", "工作模式无效");
    bj::object row = defaultSpecial(mode, deviceId);
    for (const auto &field : body)
        if (field.key() != "deviceId") row[field.key()] = field.value();
    // Replacing in place keeps the order of the rows. as_object() relies on specials holding
    // objects alone, which is what both methods that fill it push.
    for (bj::value &existing : it->specials) {
        if (str(existing.as_object(), "workMode") == mode) {
            existing = row;
            return ok();
        }
    }
    // Reached when the device was initialised without this mode; its row is then added at the end.
    it->specials.push_back(row);
    return ok();
}
