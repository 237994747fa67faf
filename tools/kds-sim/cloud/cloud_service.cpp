/*
 * Answers the cloud calls of a KDS from memory: handle records a request, applies the fault set
 * for its path, checks the access token and lets dispatch choose the method that builds the JSON
 * answer. Sign-in needs an order of calls: genKeyAndRandom issues a one-time key, sendSmsCode
 * comes before a sign-in by SMS, and login uses up the key and stores the token that later calls
 * must carry. Keys, tokens, device ids and configurations live in Impl and are shared by these
 * methods. Business failures are still HTTP 200, with the reason in retCode.
 */
#include "cloud_service.h"

#include "cloud_demo_data.h"
#include "cloud_service_impl.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUuid>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace bj = boost::json;

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using sim_json::fail;
using sim_json::ok;
using sim_json::str;

// Returns nothing for broken Base64 or a failed decryption. A value alone does not prove that the
// key was the right one, because OpenSSL may answer bad PKCS#1 padding with random bytes instead
// of an error; login therefore checks the ending of the text as well.
std::optional<std::string> rsaDecrypt(EVP_PKEY *key, const std::string &base64) {
    const QByteArray cipher =
        QByteArray::fromBase64(QByteArray::fromStdString(base64), QByteArray::AbortOnBase64DecodingErrors);
    if (cipher.isEmpty()) return std::nullopt;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;
    size_t outLen = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(cipher.constData());
    // The first call, without an output buffer, only asks for the largest possible size, 256 bytes
    // for a 2048-bit key. The second call sets the real length, to which the string is then cut.
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &outLen, in, size_t(cipher.size())) <= 0) return std::nullopt;
    std::string out(outLen, '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLen, in,
                         size_t(cipher.size())) <= 0)
        return std::nullopt;
    out.resize(outLen);
    return out;
}

// login compares the digest as text, so the upper case matters: the same hash in lower case is
// refused.
std::string sha256UpperHex(const std::string &text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .toUpper()
        .toStdString();
}

// These paths are needed before anyone is signed in, so handle asks no token for them. They are
// written as normalizedPath returns them, without a leading slash.
const QSet<QString> &openPaths() {
    static const QSet<QString> paths{QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                                     QStringLiteral("shop/userLogin/v1/login"),
                                     QStringLiteral("shop/smsEmail/v1/sendSmsCode"),
                                     QStringLiteral("shop/basedataManage/v1/listAvailableCountries")};
    return paths;
}

} // namespace

CloudService::CloudService(QObject *parent) : QObject(parent), d(std::make_unique<Impl>()) {
    m_console = [](const QString &line) { QTextStream(stdout) << line << Qt::endl; };
}

CloudService::~CloudService() = default;

// Cuts the query and the leading slashes, so "/shop/x?y=1" and "shop/x" are the same key for
// faults, counts and dispatch.
QString CloudService::normalizedPath(const QByteArray &target) {
    QString path =
        QString::fromUtf8(target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')));
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

void CloudService::setFault(const QString &path, const Fault &fault) {
    m_faults.insert(path, fault);
}
void CloudService::clearFaults() {
    m_faults.clear();
}
// Signed-in devices are not told; they learn of it from JWT_TO on their next call that needs a
// token.
void CloudService::expireTokens() {
    d->tokens.clear();
}
void CloudService::setTakeoutBinding(const QString &path, bool bound) {
    d->takeout.insert(path, bound);
}

// Expects the normalized form of a path. Requests that met a fault count too, because handle
// records them before it looks at faults.
int CloudService::count(const QString &path) const {
    int n = 0;
    for (const auto &r : m_received)
        n += normalizedPath(r.target) == path ? 1 : 0;
    return n;
}

std::optional<bj::object> CloudService::configOf(const QString &deviceId) const {
    auto it = d->configs.constFind(deviceId);
    if (it == d->configs.constEnd()) return std::nullopt;
    return bj::object{{"deviceId", deviceId.toStdString()},
                      {"kdsBaseConfig", it->base},
                      {"kdsSpecialConfigList", it->specials}};
}

SimReply CloudService::handle(const SimRequest &request) {
    m_received.append(request);
    const QString path = normalizedPath(request.target);
    // A fault of the path itself replaces the "*" fault as a whole; the two are not merged. With
    // "*" silent and the login path at status 503, login answers 503 and the other paths stay
    // silent.
    const Fault fault = m_faults.value(path, m_faults.value(QStringLiteral("*")));
    if (fault.silent) return SimReply{200, {}, true, {}};
    if (!fault.redirectTo.isEmpty()) return SimReply{302, {}, false, fault.redirectTo};
    if (fault.status) return SimReply{fault.status, {}, false, {}};
    // A canned body goes out before the request is parsed, so it answers even a request whose JSON
    // is broken.
    if (fault.body) return SimReply{200, *fault.body, false, {}};
    if (fault.endless) return SimReply{200, {}, false, {}, true};

    bj::object body;
    boost::system::error_code ec;
    bj::value parsed = bj::parse(std::string_view(request.body.constData(), size_t(request.body.size())), ec);
    if (ec || !parsed.is_object()) return SimReply{400, {}, false, {}};
    body = parsed.as_object();

    bj::object answer;
    // The token is checked before the path is looked up, so an unknown path without a token gets
    // JWT_TO rather than 404.
    if (m_requireToken && !openPaths().contains(path) &&
        !d->tokens.contains(QString::fromUtf8(request.header("accessToken")))) {
        answer = fail("JWT_TO", "登录已过期，请重新登录");
    } else {
        answer = dispatch(path, body, request);
    }
    // dispatch returns an empty object for a path it does not know; a method that answers must
    // therefore put at least one field in.
    if (answer.empty()) return SimReply{404, {}, false, {}};
    // Puts a number where text belongs and leaves the rest intact, so the answer is valid JSON of
    // the wrong kind.
    if (fault.wrongKind) answer["retMsg"] = 12345;
    return SimReply{200, QByteArray::fromStdString(bj::serialize(answer)), false, {}, false, fault.dripMs};
}

bj::object CloudService::dispatch(const QString &path, const bj::object &body, const SimRequest &) {
    if (path == QLatin1String("shop/userLogin/v1/genKeyAndRandom")) return genKeyAndRandom();
    if (path == QLatin1String("shop/userLogin/v1/login")) return login(body);
    if (path == QLatin1String("shop/smsEmail/v1/sendSmsCode")) return sendSmsCode(body);
    if (path == QLatin1String("shop/busiConfig/v1/addKDSDevice")) return addDevice(body);
    if (path == QLatin1String("shop/shopManage/v1/listKdsAllConfig")) return listKdsAllConfig(body);
    if (path == QLatin1String("shop/shopManage/v1/initKdsAllConfig")) return initKdsAllConfig(body);
    if (path == QLatin1String("shop/shopManage/v1/setKdsBaseConfig")) return setKdsBaseConfig(body);
    if (path == QLatin1String("shop/shopManage/v1/setKdsSpecialConfig")) return setKdsSpecialConfig(body);
    if (path == QLatin1String("shop/busiConfig/v1/listStall")) {
        bj::object a = ok();
        a["rows"] = cloud_demo_data::stalls();
        return a;
    }
    if (path == QLatin1String("shop/goodsManage/v1/listGoodsNew")) {
        bj::object a = ok();
        const bj::array groups = cloud_demo_data::goodsGroups(str(body, "source"));
        a["limit"] = 1000;
        a["offset"] = 0;
        // Counts groups, not dishes: 3 for the in-store catalogue and 2 for source "8".
        a["total"] = std::int64_t(groups.size());
        a["rows"] = groups;
        return a;
    }
    if (path == QLatin1String("shop/basedataManage/v1/listAvailableCountries")) {
        bj::object a = ok();
        a["countryVoList"] = cloud_demo_data::countries();
        return a;
    }
    // Being listed is enough for an answer; the flag only chooses between bound and not bound. The
    // fixed paths above are compared first and win over an entry here.
    if (d->takeout.contains(path)) {
        bj::object a = ok();
        const bool bound = d->takeout.value(path);
        a["detail"] = bj::object{{"isThirdShop", bound ? "1" : "0"},
                                 {"thirdUrl", bound ? "https://takeout.example/bind" : ""}};
        a["limit"] = 1;
        a["offset"] = 0;
        a["total"] = 1;
        return a;
    }
    return {};
}

bj::object CloudService::genKeyAndRandom() {
    KeyPtr key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    if (!key) return fail("EBO500", "密钥生成失败");
    // With a null pointer i2d_PUBKEY allocates the buffer itself, so it has to be freed with
    // OPENSSL_free once the Base64 copy is made.
    unsigned char *der = nullptr;
    const int len = i2d_PUBKEY(key.get(), &der);
    if (len <= 0) return fail("EBO500", "密钥生成失败");
    const QByteArray publicKey = QByteArray(reinterpret_cast<const char *>(der), len).toBase64();
    OPENSSL_free(der);
    OneTimeKey one;
    // Shared ownership lets OneTimeKey be copied into the list and out again in login; the key is
    // freed with its last copy.
    one.key = std::shared_ptr<EVP_PKEY>(key.release(), &EVP_PKEY_free);
    one.randomId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // The upper bound is exclusive, so the number runs from 100000000 to 999999998 and has nine
    // digits. The client appends it to both secrets before encrypting them.
    one.randomNum = std::to_string(QRandomGenerator::global()->bounded(100000000, 999999999));
    // The list holds the 8 newest keys. A ninth pushes out the oldest, and a sign-in encrypted
    // with that one then ends in EBO102.
    d->keys.append(one);
    while (d->keys.size() > 8)
        d->keys.removeFirst();
    bj::object a = ok();
    a["publicKey"] = publicKey.toStdString();
    a["randomId"] = one.randomId;
    a["randomNum"] = one.randomNum;
    return a;
}

// Expects encryptedCode to hold the secret plus randomNum, and loginPwd the upper-case SHA-256 of
// the secret plus randomNum, both under the same key. The request's randomId is not used: the keys
// are tried from the newest back until both texts decrypt and end in that key's number. With
// randomNum "123456789", the text "abc123456789" yields the secret "abc".
bj::object CloudService::login(const bj::object &body) {
    const std::string loginType = str(body, "loginType");
    const std::string loginName = str(body, "loginName");
    // Find the one-time key both fields were encrypted with; it is used up either way.
    for (qsizetype i = d->keys.size() - 1; i >= 0; --i) {
        // A copy, because removeAt below drops the list entry while randomNum is still needed.
        const OneTimeKey key = d->keys.at(i);
        const auto pwd = rsaDecrypt(key.key.get(), str(body, "loginPwd"));
        const auto code = rsaDecrypt(key.key.get(), str(body, "encryptedCode"));
        if (!pwd || !code || !pwd->ends_with(key.randomNum) || !code->ends_with(key.randomNum)) continue;
        d->keys.removeAt(i);
        const std::string secret = code->substr(0, code->size() - key.randomNum.size());
        const std::string digest = pwd->substr(0, pwd->size() - key.randomNum.size());
        const std::string expected = loginType == "1" ? kPassword : loginType == "2" ? kSmsCode : "";
        // A sign-in by SMS also needs an earlier sendSmsCode for the same number; knowing the code
        // is not enough.
        const bool smsAllowed = loginType != "2" || d->smsSentTo.contains(QString::fromStdString(loginName));
        // Wrong shop, user, secret or digest all lead to the same answer, and the console line
        // names only the user. Trying again needs a new key.
        if (str(body, "shopId") != kShopId || loginName != kPhone || expected.empty() || secret != expected ||
            digest != sha256UpperHex(secret) || !smsAllowed) {
            m_console(QStringLiteral("sign-in refused for %1").arg(QString::fromStdString(loginName)));
            return fail("EBO101", "账号或密码错误");
        }
        const QString token = QUuid::createUuid().toString(QUuid::Id128);
        // Tokens are added, not replaced, so an earlier sign-in stays valid beside the new one.
        d->tokens.insert(token);
        m_console(QStringLiteral("signed in: %1 (shop %2)").arg(QString::fromStdString(loginName), kShopId));
        return cloud_demo_data::signedInUser(token.toStdString(), loginName);
    }
    // Reached when no key in the list fits: it was used up, pushed out by newer ones, or the
    // fields were encrypted differently.
    return fail("EBO102", "登录信息解密失败，请重试");
}

// No message is sent; the code appears on the console for the tester to type. Remembering the
// number is what lets login accept the code.
bj::object CloudService::sendSmsCode(const bj::object &body) {
    const QString mobile = QString::fromStdString(str(body, "mobile"));
    if (mobile != QLatin1String(kPhone)) return fail("EBO103", "手机号未注册");
    d->smsSentTo.insert(mobile);
    m_console(
        QStringLiteral("SMS code for +%1 %2: %3")
            .arg(QString::fromStdString(str(body, "countryDialCode")), mobile, QLatin1String(kSmsCode)));
    return ok();
}

bj::object CloudService::addDevice(const bj::object &body) {
    const QString sn = QString::fromStdString(str(body, "deviceSn"));
    if (sn.isEmpty()) return fail("EBO201", "设备序列号不能为空");
    // The id belongs to the serial number, so registering again returns the same one. The first
    // serial gets KDS0001 and the second KDS0002; if the first then comes back, it is still
    // KDS0001.
    if (!d->deviceIds.contains(sn))
        d->deviceIds.insert(sn, QStringLiteral("KDS%1").arg(d->deviceIds.size() + 1, 4, 10, QChar(u'0')));
    const std::string deviceId = d->deviceIds.value(sn).toStdString();
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    bj::object a = ok();
    a["detail"] = bj::object{{"connectStatus", "1"},
                             {"createTime", now},
                             {"deviceId", deviceId},
                             {"deviceSn", sn.toStdString()},
                             {"deviceType", str(body, "deviceType")},
                             {"merchId", "20001"},
                             {"shopId", kShopId},
                             {"status", "1"},
                             {"updateTime", now}};
    a["limit"] = 1;
    a["offset"] = 0;
    a["total"] = 1;
    return a;
}
