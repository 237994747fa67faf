#pragma once

#include "config/base_set_up_model.h"
#include "config/special_set_up_models.h"

#include <QObject>
#include <QProperty>

// The applied configuration: what the card pipeline, the voice announcements and the cashier link
// read. It changes only through loads (base) and saves (special models).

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

class UseSideGoodsSetUpNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(SideGoogsModel state READ state NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;
    SideGoogsModel state() const { return m_state.value(); }
    QBindable<SideGoogsModel> bindableState() { return &m_state; }
    void setState(const SideGoogsModel &model) { m_state.setValue(model); }
    // Copies a row of this work mode into the applied model; rows of other modes change nothing.
    void changeSideGoodsModel(const KdsSpecialConfigList &row);

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(UseSideGoodsSetUpNotifier, SideGoogsModel, m_state, &UseSideGoodsSetUpNotifier::stateChanged)
};

class UseMakeSetUpNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(MakeSetUpModel state READ state NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;
    MakeSetUpModel state() const { return m_state.value(); }
    QBindable<MakeSetUpModel> bindableState() { return &m_state; }
    void setState(const MakeSetUpModel &model) { m_state.setValue(model); }
    // Copies a row of this work mode into the applied model; rows of other modes change nothing.
    void changeMakeModel(const KdsSpecialConfigList &row);

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(UseMakeSetUpNotifier, MakeSetUpModel, m_state, &UseMakeSetUpNotifier::stateChanged)
};

class UsePassGoodsSetUpNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(PassGoodsSetUpModel state READ state NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;
    PassGoodsSetUpModel state() const { return m_state.value(); }
    QBindable<PassGoodsSetUpModel> bindableState() { return &m_state; }
    void setState(const PassGoodsSetUpModel &model) { m_state.setValue(model); }
    // Copies a row of this work mode into the applied model; rows of other modes change nothing.
    void changePassGoodsModel(const KdsSpecialConfigList &row);

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(UsePassGoodsSetUpNotifier, PassGoodsSetUpModel, m_state, &UsePassGoodsSetUpNotifier::stateChanged)
};
