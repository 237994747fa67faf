#pragma once

#include "device/sqlite_util.h"
#include "device/user_login_record.h"

#include <functional>
#include <optional>

// Converts the signed-in user between its record and its `user_login` row; the access token is
// stored encrypted (SecretBox) and decrypted on read.
class UserLoginDao {
public:
    static UserLoginDao &instance();

    std::optional<UserLoginRecord> getUserLoginByUserId(const QString &userId);
    bool updateUserLogin(const UserLoginRecord &record);

    // The row in column order, "id" first; nullopt (with *error) when a field has the wrong kind or the
    // token cannot be encrypted.
    static std::optional<SqlValues> recordToRow(const UserLoginRecord &record, QString *error);
    static UserLoginRecord rowToRecord(const SqlValues &row);

    void setClock(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }

private:
    UserLoginDao() = default;
    std::function<qint64()> m_nowMs;
};
