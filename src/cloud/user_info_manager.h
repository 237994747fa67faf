#pragma once

#include "cloud/login_response_entity.h"

#include <optional>

// The user of this run's last sign-in; memory only (the stored user is not loaded back at start).
class UserInfoManager {
public:
    static UserInfoManager &instance();
    const std::optional<LoginResponseEntity> &user() const { return m_user; }
    void setUser(std::optional<LoginResponseEntity> user) { m_user = std::move(user); }
    std::optional<QString> merchId() const { return m_user ? m_user->merchId : std::nullopt; }
    std::optional<QString> shopId() const { return m_user ? m_user->shopId : std::nullopt; }

private:
    std::optional<LoginResponseEntity> m_user;
};
