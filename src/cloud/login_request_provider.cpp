/*
 * Runs sign-in and device binding through NetworkRepository and keeps each outcome: the sign-in
 * answer in a bindable property, the user in the local database, the device id in LocalRepository.
 */
#include "cloud/login_request_provider.h"

#include "cloud/network_repository.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/user_login_service.h"

#include <QPointer>

LoginRequestProvider::LoginRequestProvider(QObject *parent) : QObject(parent) {}

LoginRequestProvider &LoginRequestProvider::instance() {
    static auto *provider = new LoginRequestProvider;
    return *provider;
}

void LoginRequestProvider::login(bool remember, const QString &loginName, const QString &loginType,
                                 const QString &secret, const QString &shopId,
                                 std::function<void(std::optional<LoginResponseEntity>)> then) {
    QPointer<LoginRequestProvider> self(this);
    // The secret goes in twice, as the password and as the code; loginType tells which of the two
    // it is.
    NetworkRepository::instance().login(remember, loginName, loginType, secret, shopId, secret,
                                        [self, then](std::optional<LoginResponseEntity> user) {
                                            if (self) self->m_state.setValue(user);
                                            // Called after the state is set, so it sees the new
                                            // value, and even when this object is gone.
                                            if (then) then(user);
                                        });
}

bool LoginRequestProvider::keepSignedInUser(const LoginResponseEntity &user) {
    UserLoginService &service = UserLoginService::instance();
    // The read-back runs only after the write succeeded; a failure of either gives false.
    return service.updateCurrentUser(UserLoginRecord{user.toJson()}) && service.refreshCurrentUser();
}

// Unlike in login(), the callback is called without a check, so it must hold a function.
void LoginRequestProvider::addDevice(std::function<void(bool)> then) {
    NetworkRepository::instance().addDevice([then](CallResult<AddDeviceEntity> r) {
        if (r.isError()) {
            then(false);
            return;
        }
        const auto &detail = r.value() ? r.value()->detail : std::nullopt;
        const QString id = detail ? detail->deviceId.value_or(QString()) : QString();
        // Saved before the callback runs, because the config calls of NetworkRepository put the
        // cashier id in their bodies.
        LocalRepository::instance().saveCashierId(id);
        LogWork::instance().writeLog(QStringLiteral("addDevices添加设备成功：deviceId(cashierId):") + id +
                                         QStringLiteral(" \n deviceSn:") +
                                         NetworkRepository::deviceIdentity(),
                                     LogErrorType::normal);
        then(true);
    });
}
