/*
 * Stores the sign-in record in the user_login table and reads it back, translating between a JSON
 * object and a row. One column table drives both directions, so name, kind and form are settled in
 * a single place. Saving looks up the user's newest row, converts the record and then inserts or
 * updates; reading turns a found row back into a record. The access token is encrypted on the way
 * in and decrypted on the way out, and nested values are kept as JSON text.
 */
#include "device/user_login_dao.h"

#include "device/json_fields.h"
#include "device/log_work.h"
#include "device/logger_utils.h"
#include "device/secret_box.h"

#include <QDateTime>
#include <array>
#include <initializer_list>

namespace bj = boost::json;

namespace {

// Decides how a value is converted: secret is a text that passes through SecretBox, and the last
// three are stored as serialized JSON.
enum class Kind { integer, text, secret, textList, objectList, object };
enum class Sub { none, roles, shopList, powerList };

// Joins a table column to its JSON field. sub matters only for the objectList and object kinds,
// where it selects the fields that checkSub looks at.
struct Column {
    const char *column;
    const char *field;
    Kind kind;
    Sub sub = Sub::none;
};

// Schema order.
constexpr std::array<Column, 24> kColumns{{
    {"id", "id", Kind::integer},
    {"access_token", "accessToken", Kind::secret},
    {"force_update_pwd", "forceUpdatePwd", Kind::text},
    {"last_login_time", "lastLoginTime", Kind::text},
    {"merch_id", "merchId", Kind::text},
    {"org_no", "orgNo", Kind::text},
    {"merch_type", "merchType", Kind::text},
    {"ret_code", "retCode", Kind::text},
    {"ret_msg", "retMsg", Kind::text},
    {"shop_id", "shopId", Kind::text},
    {"user_alias", "userAlias", Kind::text},
    {"user_id", "userId", Kind::text},
    {"user_logo", "userLogo", Kind::text},
    {"user_name", "userName", Kind::text},
    {"user_type", "userType", Kind::text},
    {"shop_status", "shopStatus", Kind::text},
    {"time_zone", "timeZone", Kind::text},
    {"shop_name", "shopName", Kind::text},
    {"role_ids", "roleIds", Kind::textList},
    {"roles", "roles", Kind::objectList, Sub::roles},
    {"shop_list", "shopList", Kind::objectList, Sub::shopList},
    {"power_list", "powerList", Kind::object, Sub::powerList},
    {"created_at", "createdAt", Kind::integer},
    {"updated_at", "updatedAt", Kind::integer},
}};

// The record's own field order.
constexpr std::array<const char *, 24> kFieldOrder{
    "id",         "accessToken", "forceUpdatePwd", "lastLoginTime", "merchId",   "orgNo",
    "merchType",  "retCode",     "retMsg",         "roleIds",       "roles",     "shopId",
    "shopList",   "userAlias",   "userId",         "userLogo",      "userName",  "userType",
    "shopStatus", "timeZone",    "powerList",      "shopName",      "createdAt", "updatedAt"};

// The returned texts are dropped; the calls are made for the JsonKindError they raise on a value
// of the wrong kind.
void requireTextFields(const bj::object &o, std::initializer_list<const char *> names) {
    for (const char *name : names)
        json_fields::text(o, name);
}

// Throws JsonKindError when a sub-record does not have the form the sign-in record gives it.
void checkSub(const bj::value &v, Sub sub) {
    if (!v.is_object()) throw json_fields::JsonKindError("element is not an object");
    const bj::object &o = v.get_object();
    switch (sub) {
    case Sub::roles:
        requireTextFields(o, {"adminFlag", "merchId", "roleId", "roleName", "shopId"});
        break;
    case Sub::shopList:
        requireTextFields(o, {"adminFlag", "shopId"});
        break;
    case Sub::powerList:
        requireTextFields(o, {"retCode", "retMsg"});
        // When array gives no list the check is skipped; in a list that is there, every element
        // must be an object.
        if (const bj::array *list = json_fields::array(o, "resourceList"))
            for (const bj::value &r : *list) {
                if (!r.is_object()) throw json_fields::JsonKindError("resourceList element is not an object");
                requireTextFields(r.get_object(),
                                  {"menuId", "resourceCode", "resourceId", "resourceName", "resourceType"});
            }
        break;
    case Sub::none:
        break;
    }
}

// Used in both directions, so JSON that would be refused on saving is also refused when it is read
// back from the file. The scalar kinds fall to the default, as the json_fields readers deal with
// them.
void checkJsonColumn(const bj::value &v, const Column &c) {
    switch (c.kind) {
    case Kind::textList:
        if (!v.is_array()) throw json_fields::JsonKindError("not an array");
        for (const bj::value &e : v.get_array())
            if (!e.is_string()) throw json_fields::JsonKindError("element is not a text");
        break;
    case Kind::objectList:
        if (!v.is_array()) throw json_fields::JsonKindError("not an array");
        for (const bj::value &e : v.get_array())
            checkSub(e, c.sub);
        break;
    case Kind::object:
        checkSub(v, c.sub);
        break;
    default:
        break;
    }
}

// A null that still carries the column's type, so the value is bound as a null integer or a null
// text. isNull is true for both.
QVariant nullOf(Kind kind) {
    return kind == Kind::integer ? QVariant(QMetaType::fromType<qlonglong>())
                                 : QVariant(QMetaType::fromType<QString>());
}

// Replaces the value where it stands, so the column order of the statement and of the log lines is
// kept; an absent column goes to the end.
void setValue(SqlValues &row, const QString &column, const QVariant &value) {
    for (auto &entry : row)
        if (entry.first == column) {
            entry.second = value;
            return;
        }
    row.append({column, value});
}

void removeValue(SqlValues &row, const QString &column) {
    row.removeIf([&](const auto &entry) { return entry.first == column; });
}

} // namespace

// Can throw JsonKindError when the field has another kind, so callers need a handler, as
// updateUserLogin has.
std::optional<QString> UserLoginRecord::userId() const {
    return json_fields::text(json, "userId");
}
std::optional<qint64> UserLoginRecord::id() const {
    return json_fields::whole(json, "id");
}

UserLoginDao &UserLoginDao::instance() {
    static UserLoginDao dao;
    return dao;
}

// All or nothing: one field of the wrong kind or a failed encryption gives nullopt and no partial
// row. Each column gets an entry, with a typed null for an absent field, so an update with this
// row also clears columns that the new record does not carry.
std::optional<SqlValues> UserLoginDao::recordToRow(const UserLoginRecord &record, QString *error) {
    SqlValues row;
    try {
        for (const Column &c : kColumns) {
            const QString column = QString::fromLatin1(c.column);
            const bj::value *v = json_fields::field(record.json, c.field);
            if (c.kind == Kind::integer) {
                const auto n = json_fields::whole(record.json, c.field);
                row.append({column, n ? QVariant(qlonglong(*n)) : nullOf(c.kind)});
            } else if (c.kind == Kind::text || c.kind == Kind::secret) {
                const auto text = json_fields::text(record.json, c.field);
                // An absent token is stored as null and never reaches encrypt; only a secret that
                // has a text goes on below.
                if (!text || c.kind == Kind::text) {
                    row.append({column, text ? QVariant(*text) : nullOf(c.kind)});
                    continue;
                }
                const auto sealed = SecretBox::instance().encrypt(*text);
                // Gives up the whole record, so the token is never written unencrypted.
                if (!sealed) {
                    if (error)
                        *error = QStringLiteral("access token cannot be encrypted: ") +
                                 SecretBox::instance().lastError();
                    return std::nullopt;
                }
                row.append({column, *sealed});
            } else if (!v) {
                row.append({column, nullOf(c.kind)});
            } else {
                checkJsonColumn(*v, c);
                row.append({column, json_fields::serialize(*v)});
            }
        }
    } catch (const json_fields::JsonKindError &e) {
        if (error) *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
    return row;
}

// More forgiving than recordToRow: a damaged column does not cost the whole row. JSON that fails
// to parse or has the wrong form reads as null, and a token that does not decrypt reads as an
// empty text.
UserLoginRecord UserLoginDao::rowToRecord(const SqlValues &row) {
    bj::object byField;
    for (const Column &c : kColumns) {
        const QVariant value = sqlValue(row, QString::fromLatin1(c.column));
        bj::value out(nullptr);
        if (value.isNull()) {
            // stays null
        } else if (c.kind == Kind::integer) {
            out = std::int64_t(value.toLongLong());
        } else if (c.kind == Kind::text) {
            out = bj::string(value.toString().toStdString());
        } else if (c.kind == Kind::secret) {
            const auto plain = SecretBox::instance().decrypt(value.toString());
            if (!plain)
                LogWork::instance().writeLog(
                    QStringLiteral("stored access_token does not decrypt, read as empty: ") +
                        SecretBox::instance().lastError(),
                    LogErrorType::sqlite);
            out = bj::string(plain.value_or(QString()).toStdString());
        } else {
            boost::system::error_code ec;
            bj::value parsed = bj::parse(value.toString().toStdString(), ec);
            try {
                // A syntax error is turned into the same exception as a wrong form, so one handler
                // serves both. out is assigned only after the check and otherwise stays null.
                if (ec) throw json_fields::JsonKindError(ec.message());
                checkJsonColumn(parsed, c);
                out = std::move(parsed);
            } catch (const json_fields::JsonKindError &e) {
                LoggerUtils::d(QStringLiteral("反序列化 ") + QString::fromLatin1(c.field) +
                               QStringLiteral(" 失败: ") + QString::fromUtf8(e.what()));
            }
        }
        byField[c.field] = std::move(out);
    }
    UserLoginRecord record;
    // A Boost.JSON object keeps the order of insertion, so filling a second object in this order
    // fixes the order of the record's fields. A new field needs an entry in both tables: missing
    // here it is dropped, and missing from kColumns it is null.
    for (const char *field : kFieldOrder)
        record.json[field] = byField[field];
    return record;
}

// If a user has several rows, the one created last is taken. A failed query gives nullopt just as
// an unknown user does.
std::optional<UserLoginRecord> UserLoginDao::getUserLoginByUserId(const QString &userId) {
    const auto row = SqliteUtil::instance().queryOne(
        QStringLiteral("SELECT * FROM user_login WHERE user_id = ? ORDER BY created_at DESC LIMIT 1"),
        {userId});
    if (!row) return std::nullopt;
    return rowToRecord(*row);
}

// Saves a record only if it carries a usable user id, and reports whether the statement went
// through. The user id, not the record's own id, decides which row is written.
bool UserLoginDao::updateUserLogin(const UserLoginRecord &record) {
    std::optional<QString> userId;
    try {
        // A user id of the wrong kind throws and leaves userId empty, so the test below refuses it
        // like a missing one.
        userId = record.userId();
    } catch (const json_fields::JsonKindError &) {
    }
    if (!userId || userId->isEmpty()) return false;

    const auto found = getUserLoginByUserId(*userId);
    QString error;
    auto row = recordToRow(record, &error);
    if (!row) {
        LogWork::instance().writeLog(QStringLiteral("用户信息无法保存: ") + error, LogErrorType::sqlite);
        return false;
    }
    // On insert the database then assigns the id itself, and on update the primary key of the
    // stored row is left alone.
    removeValue(*row, QStringLiteral("id"));
    // m_nowMs replaces the system clock when it is set. The time is read once, so a new row starts
    // with equal created_at and updated_at.
    const qint64 now = m_nowMs ? m_nowMs() : QDateTime::currentMSecsSinceEpoch();
    SqliteUtil &db = SqliteUtil::instance();
    if (!found) {
        setValue(*row, QStringLiteral("created_at"), qlonglong(now));
        setValue(*row, QStringLiteral("updated_at"), qlonglong(now));
        return db.insert(QStringLiteral("user_login"), *row) != -1;
    }
    // Overwrites whatever update time the record brought, so the column tells when the row was
    // last saved here.
    setValue(*row, QStringLiteral("updated_at"), qlonglong(now));
    // A sign-in answer carries no creation time: keep the stored one.
    if (sqlValue(*row, QStringLiteral("created_at")).isNull())
        removeValue(*row, QStringLiteral("created_at"));
    // The row that was found is the user's row, whatever id (if any) the given record carries.
    return db.update(QStringLiteral("user_login"), *row, QStringLiteral("id = ?"),
                     {qlonglong(found->id().value_or(-1))}) != -1;
}
