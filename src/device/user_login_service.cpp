/*
 * Keeps the in-memory user and the stored row together by always going through the database first.
 * An update writes the row and then the memory copy; a refresh takes the user id from the memory
 * copy and reads the row back over it. Failures, including standard exceptions, become a false
 * return.
 */
#include "device/user_login_service.h"

#include "device/log_work.h"
#include "device/user_login_dao.h"

#include <exception>

UserLoginService &UserLoginService::instance() {
    static UserLoginService service;
    return service;
}

bool UserLoginService::updateCurrentUser(const UserLoginRecord &record) {
    try {
        if (!UserLoginDao::instance().updateUserLogin(record)) {
            LogWork::instance().writeLog(QStringLiteral("用户信息保存/更新失败"), LogErrorType::sqlite);
            return false;
        }
        // Set only after the write succeeded, so a failed save leaves the previous user in memory.
        m_current = record;
        LogWork::instance().writeLog(QStringLiteral("用户信息保存/更新成功"), LogErrorType::sqlite);
        return true;
    } catch (const std::exception &) {
        LogWork::instance().writeLog(QStringLiteral("用户信息保存/更新失败"), LogErrorType::sqlite);
        return false;
    }
}

bool UserLoginService::refreshCurrentUser() {
    try {
        const auto userId = m_current ? m_current->userId() : std::nullopt;
        if (!userId || userId->isEmpty()) return false;
        auto stored = UserLoginDao::instance().getUserLoginByUserId(*userId);
        // With no row for this id the user already in memory stays current.
        if (!stored) return false;
        m_current = std::move(stored);
        LogWork::instance().writeLog(QStringLiteral("刷新用户信息成功"), LogErrorType::sqlite);
        return true;
    } catch (const std::exception &e) {
        LogWork::instance().writeLog(QStringLiteral("刷新用户信息失败: ") + QString::fromUtf8(e.what()),
                                     LogErrorType::sqlite);
        return false;
    }
}
