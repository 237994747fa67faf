#pragma once

#include "device/user_login_record.h"

#include <optional>

// The current user of this run (memory only), kept in step with the local database.
class UserLoginService {
public:
    static UserLoginService &instance();

    bool updateCurrentUser(const UserLoginRecord &record);
    bool refreshCurrentUser();
    const std::optional<UserLoginRecord> &currentUser() const { return m_current; }
    void clear() { m_current.reset(); }

private:
    UserLoginService() = default;
    std::optional<UserLoginRecord> m_current;
};
