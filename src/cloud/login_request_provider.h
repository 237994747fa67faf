#pragma once

#include "cloud/login_response_entity.h"

#include <QObject>
#include <QProperty>
#include <functional>
#include <optional>

// The last sign-in attempt (a record with every field absent until someone tries; none after a failed
// one) and device binding.
class LoginRequestProvider : public QObject {
    Q_OBJECT
public:
    explicit LoginRequestProvider(QObject *parent = nullptr);
    static LoginRequestProvider &instance();

    std::optional<LoginResponseEntity> state() const { return m_state.value(); }
    QBindable<std::optional<LoginResponseEntity>> bindableState() { return &m_state; }

    // loginType "1" password, "2" SMS code; secret is the password or the code.
    void login(bool remember, const QString &loginName, const QString &loginType, const QString &secret,
               const QString &shopId, std::function<void(std::optional<LoginResponseEntity>)> then = {});
    // After a sign-in with retCode "00": keeps the user in the local database and reads it back.
    static bool keepSignedInUser(const LoginResponseEntity &user);
    // Binds this PC as a KDS device of the store; true when bound.
    void addDevice(std::function<void(bool)> then);

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoginRequestProvider, std::optional<LoginResponseEntity>, m_state,
                                         LoginResponseEntity{}, &LoginRequestProvider::stateChanged)
};
