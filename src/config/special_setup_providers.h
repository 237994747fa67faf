#pragma once

#include "config/special_set_up_models.h"

#include <QObject>
#include <QProperty>

// The edited special model of each work mode (what its settings page shows and changes) and
// oldSetting, the values last loaded or saved. updateConfig ignores rows of other work modes.

// Side ingredients.
class SideGoodsSetUpProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(SideGoogsModel state READ state NOTIFY stateChanged BINDABLE bindableState)
    Q_PROPERTY(SideGoogsModel oldSetting READ oldSetting NOTIFY oldSettingChanged BINDABLE bindableOldSetting)
public:
    using QObject::QObject;
    SideGoogsModel state() const { return m_state.value(); }
    QBindable<SideGoogsModel> bindableState() { return &m_state; }
    void setState(const SideGoogsModel &model) { m_state.setValue(model); }
    SideGoogsModel oldSetting() const { return m_oldSetting.value(); }
    QBindable<SideGoogsModel> bindableOldSetting() { return &m_oldSetting; }
    void setOldSetting(const SideGoogsModel &model) { m_oldSetting.setValue(model); }
    // Copies a row of this work mode into the edited model and into oldSetting.
    void updateConfig(const KdsSpecialConfigList &row);

signals:
    void stateChanged();
    void oldSettingChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(SideGoodsSetUpProvider, SideGoogsModel, m_state, &SideGoodsSetUpProvider::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SideGoodsSetUpProvider, SideGoogsModel, m_oldSetting, &SideGoodsSetUpProvider::oldSettingChanged)
};

// Cooking.
class MakeSetupProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(MakeSetUpModel state READ state NOTIFY stateChanged BINDABLE bindableState)
    Q_PROPERTY(MakeSetUpModel oldSetting READ oldSetting NOTIFY oldSettingChanged BINDABLE bindableOldSetting)
public:
    using QObject::QObject;
    MakeSetUpModel state() const { return m_state.value(); }
    QBindable<MakeSetUpModel> bindableState() { return &m_state; }
    void setState(const MakeSetUpModel &model) { m_state.setValue(model); }
    MakeSetUpModel oldSetting() const { return m_oldSetting.value(); }
    QBindable<MakeSetUpModel> bindableOldSetting() { return &m_oldSetting; }
    void setOldSetting(const MakeSetUpModel &model) { m_oldSetting.setValue(model); }
    // Copies a row of this work mode into the edited model and into oldSetting.
    void updateConfig(const KdsSpecialConfigList &row);

signals:
    void stateChanged();
    void oldSettingChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(MakeSetupProvider, MakeSetUpModel, m_state, &MakeSetupProvider::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(MakeSetupProvider, MakeSetUpModel, m_oldSetting, &MakeSetupProvider::oldSettingChanged)
};

// Food delivery.
class PassGoodsSetUpSetupProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(PassGoodsSetUpModel state READ state NOTIFY stateChanged BINDABLE bindableState)
    Q_PROPERTY(PassGoodsSetUpModel oldSetting READ oldSetting NOTIFY oldSettingChanged BINDABLE bindableOldSetting)
public:
    using QObject::QObject;
    PassGoodsSetUpModel state() const { return m_state.value(); }
    QBindable<PassGoodsSetUpModel> bindableState() { return &m_state; }
    void setState(const PassGoodsSetUpModel &model) { m_state.setValue(model); }
    PassGoodsSetUpModel oldSetting() const { return m_oldSetting.value(); }
    QBindable<PassGoodsSetUpModel> bindableOldSetting() { return &m_oldSetting; }
    void setOldSetting(const PassGoodsSetUpModel &model) { m_oldSetting.setValue(model); }
    // Copies a row of this work mode into the edited model and into oldSetting.
    void updateConfig(const KdsSpecialConfigList &row);

signals:
    void stateChanged();
    void oldSettingChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(PassGoodsSetUpSetupProvider, PassGoodsSetUpModel, m_state, &PassGoodsSetUpSetupProvider::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(PassGoodsSetUpSetupProvider, PassGoodsSetUpModel, m_oldSetting, &PassGoodsSetUpSetupProvider::oldSettingChanged)
};
