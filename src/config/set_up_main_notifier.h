#pragma once

#include <QObject>
#include <QProperty>

// The settings page shown: 0 the base page, then one page per configured work mode.
class SetUpMainNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;
    int state() const { return m_state.value(); }
    QBindable<int> bindableState() { return &m_state; }
    void setState(int page) { m_state.setValue(page); }

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SetUpMainNotifier, int, m_state, 0, &SetUpMainNotifier::stateChanged)
};
