#pragma once

#include "config/base_set_up_model.h"

#include <QObject>
#include <QProperty>

// The applied base configuration: what the card pipeline, the voice announcements and the cashier link
// read. It changes only through loads. (Each work mode's applied model lives in its SpecialSetUp.)
class UseBaseSetupModelNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<BaseSetUpModel> state READ state NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;
    std::optional<BaseSetUpModel> state() const { return m_state.value(); }
    QBindable<std::optional<BaseSetUpModel>> bindableState() { return &m_state; }
    void setState(const std::optional<BaseSetUpModel> &model) { m_state.setValue(model); }

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(UseBaseSetupModelNotifier, std::optional<BaseSetUpModel>, m_state,
                               &UseBaseSetupModelNotifier::stateChanged)
};
