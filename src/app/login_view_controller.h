#pragma once

#include "app/verify_code_button.h"
#include "cloud/login_response_entity.h"
#include "state/login_view_index_notifier.h"

#include <QObject>
#include <functional>
#include <optional>

// The account view's form and sign-in sequence, without the screen: the two modes, the fields and their
// filters, the sign-in button's enabling, remember-password, unbinding the shop, and login -> keep the
// signed-in user -> bind the device -> the link view. QML binds to its properties and calls its slots.
class LoginViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(QString boundShopId READ boundShopId NOTIFY changed)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed)
    Q_PROPERTY(QString shopIdText READ shopIdText WRITE setShopIdText NOTIFY changed)
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode NOTIFY changed)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)
    Q_PROPERTY(QString secret READ secret WRITE setSecret NOTIFY changed)
    Q_PROPERTY(bool passwordVisible READ passwordVisible WRITE setPasswordVisible NOTIFY changed)
    Q_PROPERTY(bool remember READ remember WRITE setRemember NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
    Q_PROPERTY(VerifyCodeButton *codeButton READ codeButton CONSTANT)
public:
    enum Mode { passwordMode = 0, smsMode = 1 };

    // The steps of the sign-in sequence; each defaults to the program's own service.
    struct Steps {
        std::function<void(bool remember, const QString &phone, const QString &loginType,
                           const QString &secret, const QString &shopId,
                           std::function<void(std::optional<LoginResponseEntity>)>)>
            login;
        std::function<bool(const LoginResponseEntity &)> keepSignedInUser;
        std::function<void(std::function<void(bool)>)> addDevice;
        std::function<void(LoginViewShowType)> setLoginView;
        std::function<bool()> cleanShopData;
    };

    explicit LoginViewController(Steps steps, QObject *parent = nullptr);

    int mode() const { return m_mode; }
    QString boundShopId() const { return m_boundShopId; }
    QString shopName() const { return m_shopName; }
    QString shopIdText() const { return m_shopIdText; }
    QString countryCode() const { return m_countryCode; }
    QString phone() const { return m_phone; }
    QString secret() const { return m_secret; }
    bool passwordVisible() const { return m_passwordVisible; }
    bool remember() const { return m_remember; }
    bool signingIn() const { return m_signingIn; }
    bool canSignIn() const;
    VerifyCodeButton *codeButton() const { return m_codeButton; }

    void setMode(int mode);
    // Digits only: a text with anything else is refused and the field keeps its value.
    void setShopIdText(const QString &text);
    void setPhone(const QString &text);
    // Mode 0: anything; mode 1: at most 6 digits.
    void setSecret(const QString &text);
    void setCountryCode(const QString &code);
    void setPasswordVisible(bool visible);
    void setRemember(bool remember);

    // The view is built: the bound shop, country, phone and remembered password are read again.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void requestCode();
    // After the unbind confirmation.
    Q_INVOKABLE void unbindShop();

signals:
    void changed();

private:
    bool accepts(const QString &text, int maxLength) const;

    Steps m_steps;
    VerifyCodeButton *m_codeButton;
    int m_mode = passwordMode;
    QString m_boundShopId;
    QString m_shopName;
    QString m_shopIdText;
    QString m_countryCode = QStringLiteral("86");
    QString m_phone;
    QString m_secret;
    QString m_rememberedPassword;
    bool m_passwordVisible = false;
    bool m_passwordEdited = false;
    bool m_remember = false;
    bool m_signingIn = false;
};
