/*
 * Holds one bindable value that QML and C++ can read, write or bind to, and emits stateChanged
 * when the stored value really changes.
 */
#pragma once

#include "kitchen/login_view_show_type.h"

#include <QObject>
#include <QProperty>

// The state cell loginViewShowIndexProvider: the sign-in screen's sub-view, loginView at start.
class LoginViewIndexNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(LoginViewShowType state READ state WRITE setState NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;

    LoginViewShowType state() const { return m_state.value(); }
    // Setting the value already held emits nothing; a write also drops any binding set through
    // bindableState().
    void setState(LoginViewShowType value) { m_state.setValue(value); }
    QBindable<LoginViewShowType> bindableState() { return &m_state; }

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoginViewIndexNotifier, LoginViewShowType, m_state,
                                         LoginViewShowType::loginView, &LoginViewIndexNotifier::stateChanged)
};
