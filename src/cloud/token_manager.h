#pragma once

#include <QString>

// The access token of this run's sign-in; memory only, "" until someone signs in.
class TokenManager {
public:
    static TokenManager &instance();
    const QString &accessToken() const { return m_accessToken; }
    void setAccessToken(const QString &token) { m_accessToken = token; }

private:
    QString m_accessToken;
};
