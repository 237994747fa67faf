/*
 * Builds the JSON body of each cloud operation, sends it through DioManager and reduces the answer
 * to what the callback takes: a bool, a record or none, or the whole CallResult. Sign-in takes two
 * calls, one for a key and random number and one for the login encrypted with them. Its result is
 * stored for later bodies, which read merchId and shopId from UserInfoManager. The device config
 * calls also need the saved cashier id, so sign-in and device binding come before them.
 */
#include "cloud/network_repository.h"

#include "cloud/cloud_notices.h"
#include "cloud/config_bodies.h"
#include "cloud/dio_manager.h"
#include "cloud/token_manager.h"
#include "cloud/user_info_manager.h"
#include "device/crypt_utils.h"
#include "device/device_info_util.h"
#include "device/local_repository.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"

namespace bj = boost::json;

namespace {

bj::value textOrNull(const std::optional<QString> &v) {
    return json_fields::toValue(v);
}
// toStdString() gives UTF-8, the encoding JSON text needs.
bj::string text(const QString &v) {
    return bj::string(v.toStdString());
}

// The operations that only report success.
template <class T> auto succeeded(NetworkRepository::Then<bool> then) {
    // Success means no error; an answer that carries no record still counts.
    return [then = std::move(then)](CallResult<T> r) { then(!r.isError()); };
}
// The operations that give the record or none.
template <class T> auto recordOrNone(NetworkRepository::Then<std::optional<T>> then) {
    // A failed call and a good answer without a record look the same to the caller; the operations
    // that pass on the CallResult keep the difference.
    return [then = std::move(then)](CallResult<T> r) { then(r.isError() ? std::nullopt : r.value()); };
}

} // namespace

NetworkRepository &NetworkRepository::instance() {
    static NetworkRepository repository;
    return repository;
}

QString NetworkRepository::deviceIdentity() {
    return DeviceInfoUtil::instance().deviceId();
}

// A failure is announced here through signInKeyFailed, so login() adds no second notice when it
// gets no key.
void NetworkRepository::genKeyAndRandom(Then<std::optional<KeyAndRandom>> then) {
    DioManager::instance().requestNet<KeyAndRandom>(
        genKeyAndRandomPath, bj::object{{"platCode", "KDS"}}, true,
        [then = std::move(then)](CallResult<KeyAndRandom> r) {
            if (r.isError()) {
                emit CloudNotices::instance().signInKeyFailed(r.error().message);
                then(std::nullopt);
                return;
            }
            then(r.value());
        },
        false);
}

void NetworkRepository::login(bool remember, const QString &loginName, const QString &loginType,
                              const QString &secret, const QString &shopId, const QString &code,
                              Then<std::optional<LoginResponseEntity>> then) {
    // The capture copies the strings behind the reference parameters, because they may be gone
    // when the key answer comes.
    genKeyAndRandom([=, this](std::optional<KeyAndRandom> key) {
        if (!key) {
            then(std::nullopt);
            return;
        }
        const QString publicKey = key->publicKey.value_or(QString());
        const QString randomNum = key->randomNum.value_or(QString());
        // Both values use the same key and random number, but the helpers take them in different
        // orders: key, secret, number here and code, key, number below. All are QString, so a swap
        // would compile.
        const auto loginPwd = CryptUtils::getEncryptPsw2(publicKey, secret, randomNum);
        const auto encryptedCode = CryptUtils::getEncryptCode2(code, publicKey, randomNum);
        // Without both encrypted values no login is sent.
        if (!loginPwd || !encryptedCode) {
            emit CloudNotices::instance().signInFailed(QStringLiteral("登录失败!加解密失败"));
            then(std::nullopt);
            return;
        }
        const bj::object body{{"encryptedCode", text(*encryptedCode)},
                              {"platCode", "KDS"},
                              {"loginPwd", text(*loginPwd)},
                              {"loginName", text(loginName)},
                              {"loginType", text(loginType)},
                              {"shopId", text(shopId)},
                              {"countryDialCode", "86"}};
        DioManager::instance().requestNet<LoginResponseEntity>(
            loginPath, body, true, [=, this](CallResult<LoginResponseEntity> r) {
                if (r.isError()) {
                    emit CloudNotices::instance().signInFailed(r.error().message);
                    then(std::nullopt);
                    return;
                }
                // Runs before the callback, which therefore finds the user, token and shop already
                // stored. An answer without a record stores nothing.
                if (r.value()) storeSignIn(*r.value(), remember, loginName, loginType, secret);
                then(r.value());
            });
    });
}

// A sign-in that doesn't keep the password also removes the one kept before: loginType 2 deletes
// shopPassword even with remember set, and so does loginType 1 without it.
void NetworkRepository::storeSignIn(const LoginResponseEntity &user, bool remember, const QString &loginName,
                                    const QString &loginType, const QString &secret) {
    UserInfoManager::instance().setUser(user);
    // HeaderInterceptor adds the token to later requests; an absent token is stored as empty, for
    // which it adds no token header.
    TokenManager::instance().setAccessToken(user.accessToken.value_or(QString()));
    LocalRepository::instance().saveShopId(user.shopId.value_or(QString()));
    SpUtil &sp = SpUtil::instance();
    // The same fixed value that login() sends as countryDialCode.
    sp.putString(SpKeys::selectCountry, QStringLiteral("86"));
    sp.putString(SpKeys::shopName, user.shopName.value_or(QString()));
    sp.putString(SpKeys::shopPhone, loginName);
    // Kept encrypted by the preference store; only a password sign-in with "remember" keeps it.
    if (loginType == QLatin1String("1") && remember)
        sp.putString(SpKeys::shopPassword, secret);
    else
        sp.remove(SpKeys::shopPassword);
}

void NetworkRepository::sendSmsCode(const QString &countryDialCode, const QString &mobile, Then<bool> then) {
    DioManager::instance().requestNet<bj::object>(sendSmsCodePath,
                                                  bj::object{{"mobile", text(mobile)},
                                                             {"busiType", "MC02"},
                                                             {"countryDialCode", text(countryDialCode)}},
                                                  true, succeeded<bj::object>(std::move(then)));
}

// The CallResult is passed on whole, because the caller needs both the error flag and the deviceId
// inside the answer.
void NetworkRepository::addDevice(Then<CallResult<AddDeviceEntity>> then) {
    DioManager::instance().requestNet<AddDeviceEntity>(
        addDevicePath, bj::object{{"deviceSn", text(deviceIdentity())}, {"deviceType", "2"}}, true,
        std::move(then));
}

// The config setters below share this path; the error detail is dropped and the callback gets just
// false.
void NetworkRepository::post(const QString &path, const bj::object &body, Then<bool> then) {
    DioManager::instance().requestNet<bj::object>(path, body, true, succeeded<bj::object>(std::move(then)));
}

// The body takes a list but names this device alone: a cashier id of 42 gives a deviceIdList of
// one element, "42". It is read when the call is made, not when the answer arrives.
void NetworkRepository::listKdsAllConfig(Then<std::optional<ListKdsAllConfigEntity>> then) {
    DioManager::instance().requestNet<ListKdsAllConfigEntity>(
        listKdsAllConfigPath,
        bj::object{{"deviceIdList", bj::array{text(LocalRepository::instance().getCashierId())}}}, true,
        recordOrNone<ListKdsAllConfigEntity>(std::move(then)), false);
}

void NetworkRepository::setKdsBaseConfig(const BaseSetUpModel &model, Then<bool> then) {
    post(setKdsBaseConfigPath, config_bodies::baseConfig(model, LocalRepository::instance().getCashierId()),
         std::move(then));
}

// The body is defined in this source file, so other files can link only to the instantiations
// listed after it. A further work mode needs its own line there, or its callers fail to link.
template <KdsWorkModeType M>
void NetworkRepository::setKdsSpecialConfig(const SpecialSetUpModel<M> &model, Then<bool> then) {
    post(setKdsSpecialConfigPath,
         config_bodies::specialConfig(model, LocalRepository::instance().getCashierId()), std::move(then));
}
template void NetworkRepository::setKdsSpecialConfig(const SideGoogsModel &, Then<bool>);
template void NetworkRepository::setKdsSpecialConfig(const MakeSetUpModel &, Then<bool>);
template void NetworkRepository::setKdsSpecialConfig(const PassGoodsSetUpModel &, Then<bool>);

// stallId and stallTypeList are sent as explicit nulls, so their keys are present in the body. The
// ids come from the user that storeSignIn() kept.
void NetworkRepository::listStall(Then<std::optional<ListStallEntity>> then) {
    const UserInfoManager &user = UserInfoManager::instance();
    DioManager::instance().requestNet<ListStallEntity>(listStallPath,
                                                       bj::object{{"stallId", nullptr},
                                                                  {"merchId", textOrNull(user.merchId())},
                                                                  {"shopId", textOrNull(user.shopId())},
                                                                  {"stallType", "1"},
                                                                  {"stallTypeList", nullptr}},
                                                       false, recordOrNone<ListStallEntity>(std::move(then)),
                                                       false);
}

// The codes keep the caller's order and duplicates, and an empty list is sent as an empty array.
// The cashier id goes in as a single string here, not as the array listKdsAllConfig() uses.
void NetworkRepository::initKdsAllConfig(const QStringList &workModeCodes, Then<bool> then) {
    bj::array modes;
    for (const QString &code : workModeCodes)
        modes.push_back(text(code));
    DioManager::instance().requestNet<bj::object>(
        initKdsAllConfigPath,
        bj::object{{"workModeList", modes}, {"deviceId", text(LocalRepository::instance().getCashierId())}},
        true, succeeded<bj::object>(std::move(then)));
}

// Like listStall(), this relies on the user kept at sign-in for merchId and shopId.
void NetworkRepository::listGoodsNew(const QString &source, Then<std::optional<ListGoodsInfo>> then) {
    const UserInfoManager &user = UserInfoManager::instance();
    DioManager::instance().requestNet<ListGoodsInfo>(listGoodsNewPath,
                                                     bj::object{{"merchId", textOrNull(user.merchId())},
                                                                {"shopId", textOrNull(user.shopId())},
                                                                {"notReturnPackage", "1"},
                                                                {"source", text(source)},
                                                                {"isQueryStallRel", "2"}},
                                                     true, recordOrNone<ListGoodsInfo>(std::move(then)));
}

// The body is an empty object, so nothing in it depends on a signed-in user.
void NetworkRepository::listAvailableCountries(Then<std::optional<ListAvailableCountriesEntity>> then) {
    DioManager::instance().requestNet<ListAvailableCountriesEntity>(
        listAvailableCountriesPath, bj::object{}, true,
        recordOrNone<ListAvailableCountriesEntity>(std::move(then)), false);
}

// The takeout queries hand on the whole CallResult, so the caller sees the error itself, which
// recordOrNone would hide.
void NetworkRepository::queryThirdTakeOut(Then<CallResult<TakeoutInfo>> then) {
    DioManager::instance().requestNet<TakeoutInfo>(
        queryThirdTakeOutPath,
        bj::object{{"shopId", textOrNull(UserInfoManager::instance().shopId())}, {"urlType", "1"}}, true,
        std::move(then));
}

void NetworkRepository::queryElemeTakeOut(Then<CallResult<TakeoutInfo>> then) {
    DioManager::instance().requestNet<TakeoutInfo>(
        queryElemeTakeOutPath, bj::object{{"shopId", textOrNull(UserInfoManager::instance().shopId())}}, true,
        std::move(then));
}

// Differs from queryElemeTakeOut() only in its path.
void NetworkRepository::queryJDTakeOut(Then<CallResult<TakeoutInfo>> then) {
    DioManager::instance().requestNet<TakeoutInfo>(
        queryJDTakeOutPath, bj::object{{"shopId", textOrNull(UserInfoManager::instance().shopId())}}, true,
        std::move(then));
}
