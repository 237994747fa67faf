/*
 * Holds the state of the sign-in form and runs the sign-in through the injected steps. The setters
 * filter input and emit `changed` when a value was taken, and canSignIn is worked out from the
 * same fields. A sign-in logs in, keeps the user, adds the device and then switches the view; each
 * stage starts only from the previous one's success. Password and SMS code share one field, so the
 * mode decides how it is checked.
 */
#include "app/login_view_controller.h"

#include "app/verify_code_button.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "device/ui_seams.h"

#include <QPointer>

LoginViewController::LoginViewController(Steps steps, QObject *parent)
    : QObject(parent), m_steps(std::move(steps)), m_codeButton(new VerifyCodeButton(this)) {}

// A negative maxLength means no limit. Only the digits 0 to 9 pass, not those of other scripts; an
// empty text passes too, so a field can be cleared.
bool LoginViewController::accepts(const QString &text, int maxLength) const {
    if (maxLength >= 0 && text.size() > maxLength) return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// For a code, setSecret refuses more than six digits, so at least six here means exactly six. A
// password only has to be non-empty.
bool LoginViewController::canSignIn() const {
    if (m_signingIn || m_phone.isEmpty()) return false;
    return m_mode == passwordMode ? !m_secret.isEmpty() : m_secret.size() >= 6;
}

void LoginViewController::reload() {
    SpUtil &sp = SpUtil::instance();
    m_boundShopId = sp.getString(SpKeys::shopId);
    m_shopName = sp.getString(SpKeys::shopName);
    const QString country = sp.getString(SpKeys::selectCountry);
    m_countryCode = country.isEmpty() ? QStringLiteral("86") : country;
    m_phone = sp.getString(SpKeys::shopPhone);
    m_rememberedPassword = sp.getString(SpKeys::shopPassword);
    m_remember = !m_rememberedPassword.isEmpty();
    // A remembered password must not land in the code field, so SMS mode starts empty.
    m_secret = m_mode == passwordMode ? m_rememberedPassword : QString();
    m_passwordEdited = false;
    emit changed();
}

// An unknown mode changes nothing. The shared field is cleared so that a password is not taken for
// a code, or the reverse.
void LoginViewController::setMode(int mode) {
    if (mode != passwordMode && mode != smsMode) return;
    m_mode = mode;
    m_secret.clear();
    // Back to the password: a remembered password returns unless the user has typed one or shows it.
    if (mode == passwordMode && !m_passwordVisible && !m_rememberedPassword.isEmpty() && !m_passwordEdited)
        m_secret = m_rememberedPassword;
    emit changed();
}

void LoginViewController::setShopIdText(const QString &text) {
    if (text == m_shopIdText || !accepts(text, -1)) return;
    m_shopIdText = text;
    emit changed();
}

void LoginViewController::setPhone(const QString &text) {
    if (text == m_phone || !accepts(text, -1)) return;
    m_phone = text;
    emit changed();
}

void LoginViewController::setSecret(const QString &text) {
    if (text == m_secret) return;
    if (m_mode == smsMode && !accepts(text, 6)) return;
    m_secret = text;
    // Clearing the field or entering a single character does not count as an edit, so the
    // remembered password can still return after a change of mode.
    if (m_mode == passwordMode && text.size() > 1) m_passwordEdited = true;
    emit changed();
}

void LoginViewController::setCountryCode(const QString &code) {
    if (code == m_countryCode) return;
    m_countryCode = code;
    emit changed();
}

void LoginViewController::setPasswordVisible(bool visible) {
    if (visible == m_passwordVisible) return;
    m_passwordVisible = visible;
    emit changed();
}

void LoginViewController::setRemember(bool remember) {
    if (remember == m_remember) return;
    m_remember = remember;
    emit changed();
}

void LoginViewController::requestCode() {
    m_codeButton->tap(m_phone, m_countryCode);
}

void LoginViewController::signIn() {
    if (!canSignIn()) return;
    if (m_boundShopId.isEmpty() && m_shopIdText.trimmed().isEmpty()) {
        ToastUtils::toast(QStringLiteral("kds_login_input_shop_id_title"));
        return;
    }
    // A bound shop wins over a typed number, which is used only when no shop is bound.
    const QString shopId = m_boundShopId.isEmpty() ? m_shopIdText.trimmed() : m_boundShopId;
    const QString loginType = m_mode == passwordMode ? QStringLiteral("1") : QStringLiteral("2");
    // One sign-in at a time: the button stays grey until this one has ended.
    m_signingIn = true;
    emit changed();
    // The answers may come after the controller is gone, so the callbacks hold a guarded pointer
    // instead of `this` and test it before use.
    QPointer<LoginViewController> self(this);
    const auto finish = [self] {
        if (!self) return;
        self->m_signingIn = false;
        emit self->changed();
    };
    // No answer, or a retCode other than "00", ends the sign-in at once. After a success the
    // button stays grey until addDevice has answered too, and the view switches only if the device
    // was bound.
    m_steps.login(m_remember, m_phone, loginType, m_secret, shopId,
                  [self, finish](std::optional<LoginResponseEntity> user) {
                      if (!self || !user || user->retCode != QStringLiteral("00")) return finish();
                      self->m_steps.keepSignedInUser(*user);
                      self->m_steps.addDevice([self, finish](bool bound) {
                          finish();
                          if (self && bound) self->m_steps.setLoginView(LoginViewShowType::loginIpView);
                      });
                  });
}

// The typed shop number, country code and mode stay. With no bound shop, the next signIn needs a
// typed shop number.
void LoginViewController::unbindShop() {
    m_steps.cleanShopData();
    m_boundShopId.clear();
    m_shopName.clear();
    m_phone.clear();
    m_secret.clear();
    m_rememberedPassword.clear();
    m_remember = false;
    emit changed();
}
