#pragma once

#include <QObject>

// Lives below both the state container and the cashier link, which both name the sign-in view.
namespace LoginEnums {
Q_NAMESPACE
// Which part of the sign-in screen is shown; every value but loginIpView shows the account view.
enum class LoginViewShowType { loginView, loginIpView, loginMoreAccountView };
Q_ENUM_NS(LoginViewShowType)
} // namespace LoginEnums
using LoginEnums::LoginViewShowType;
