#pragma once

#include <QObject>
#include <QProperty>

namespace LoginEnums {
Q_NAMESPACE
// Which part of the sign-in screen is shown; every value but loginIpView shows the account view.
enum class LoginViewShowType { loginView, loginIpView, loginMoreAccountView };
Q_ENUM_NS(LoginViewShowType)
} // namespace LoginEnums
using LoginEnums::LoginViewShowType;

// The state cell loginViewShowIndexProvider: the sign-in screen's sub-view, loginView at start.
class LoginViewIndexNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(LoginViewShowType state READ state WRITE setState NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;

    LoginViewShowType state() const { return m_state.value(); }
    void setState(LoginViewShowType value) { m_state.setValue(value); }
    QBindable<LoginViewShowType> bindableState() { return &m_state; }

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoginViewIndexNotifier, LoginViewShowType, m_state,
                                         LoginViewShowType::loginView, &LoginViewIndexNotifier::stateChanged)
};
