/*
 * Gives callers one shared object through which to reach the shop cloud. They pass plain arguments
 * plus a `then` callback, and the outcome arrives there rather than as a return value. The
 * callback's type shows how much a caller learns: a bare bool for success, an optional for data
 * that may be absent, or a CallResult. Signing in also has a private helper that stores the
 * resulting values.
 */
#pragma once

#include "cloud/call_result.h"
#include "cloud/cloud_records.h"
#include "cloud/key_and_random.h"
#include "cloud/list_stall_entity.h"
#include "cloud/login_response_entity.h"
#include "config/base_set_up_model.h"
#include "config/list_kds_all_config_entity.h"
#include "config/special_set_up_models.h"

#include <QStringList>
#include <functional>
#include <optional>

// The catalogue of cloud calls. Every operation is asynchronous, never throws and answers once on the
// event loop.
class NetworkRepository {
public:
    static NetworkRepository &instance();

    // T is taken by value, so the callback owns its result and may keep it. Being a std::function,
    // it must be copyable: a lambda that captures a move-only object doesn't convert.
    template <class T> using Then = std::function<void(T)>;

    static constexpr QLatin1String genKeyAndRandomPath{"shop/userLogin/v1/genKeyAndRandom"};
    static constexpr QLatin1String loginPath{"shop/userLogin/v1/login"};
    static constexpr QLatin1String sendSmsCodePath{"shop/smsEmail/v1/sendSmsCode"};
    static constexpr QLatin1String addDevicePath{"shop/busiConfig/v1/addKDSDevice"};
    static constexpr QLatin1String listKdsAllConfigPath{"shop/shopManage/v1/listKdsAllConfig"};
    static constexpr QLatin1String initKdsAllConfigPath{"shop/shopManage/v1/initKdsAllConfig"};
    static constexpr QLatin1String setKdsBaseConfigPath{"shop/shopManage/v1/setKdsBaseConfig"};
    static constexpr QLatin1String setKdsSpecialConfigPath{"shop/shopManage/v1/setKdsSpecialConfig"};
    static constexpr QLatin1String listStallPath{"shop/busiConfig/v1/listStall"};
    static constexpr QLatin1String listGoodsNewPath{"shop/goodsManage/v1/listGoodsNew"};
    static constexpr QLatin1String listAvailableCountriesPath{
        "shop/basedataManage/v1/listAvailableCountries"};
    static constexpr QLatin1String queryThirdTakeOutPath{"shop/shopManage/v1/queryThirdTakeOut"};
    static constexpr QLatin1String queryElemeTakeOutPath{"/shop/shopManage/v1/queryElemeTakeOut"};
    static constexpr QLatin1String queryJDTakeOutPath{"/shop/shopManage/v1/queryJDTakeOut"};

    void genKeyAndRandom(Then<std::optional<KeyAndRandom>> then);
    // The whole sign-in: a fresh key, both encrypted fields, the call, then the stored values.
    void login(bool remember, const QString &loginName, const QString &loginType, const QString &secret,
               const QString &shopId, const QString &code, Then<std::optional<LoginResponseEntity>> then);
    void sendSmsCode(const QString &countryDialCode, const QString &mobile, Then<bool> then);
    void addDevice(Then<CallResult<AddDeviceEntity>> then);
    void listKdsAllConfig(Then<std::optional<ListKdsAllConfigEntity>> then);
    void initKdsAllConfig(const QStringList &workModeCodes, Then<bool> then);
    void setKdsBaseConfig(const BaseSetUpModel &model, Then<bool> then);
    // M is deduced from the model, so generic code need not name the mode. The body isn't in this
    // header, hence a mode links only if the template is instantiated for it where the body is
    // visible.
    template <KdsWorkModeType M> void setKdsSpecialConfig(const SpecialSetUpModel<M> &model, Then<bool> then);
    void listStall(Then<std::optional<ListStallEntity>> then);
    void listGoodsNew(const QString &source, Then<std::optional<ListGoodsInfo>> then);
    void listAvailableCountries(Then<std::optional<ListAvailableCountriesEntity>> then);
    void queryThirdTakeOut(Then<CallResult<TakeoutInfo>> then);
    void queryElemeTakeOut(Then<CallResult<TakeoutInfo>> then);
    void queryJDTakeOut(Then<CallResult<TakeoutInfo>> then);

    // The device identity sent as "deviceSn" when binding.
    static QString deviceIdentity();

private:
    // Reports success or failure only, so a call whose reply carries data for the caller can't use
    // it.
    void post(const QString &path, const boost::json::object &body, Then<bool> then);
    void storeSignIn(const LoginResponseEntity &user, bool remember, const QString &loginName,
                     const QString &loginType, const QString &secret);
};
