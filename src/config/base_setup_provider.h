#pragma once

#include "config/base_set_up_model.h"
#include "config/kds_base_config.h"
#include "config/list_stall_provider.h"

#include <QObject>
#include <QProperty>

// The edited base configuration (what the settings show and change) and oldSetting, the values last
// loaded from or saved to the cloud service.
class BaseSetupProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(BaseSetUpModel state READ state NOTIFY stateChanged BINDABLE bindableState)
    Q_PROPERTY(BaseSetUpModel oldSetting READ oldSetting NOTIFY oldSettingChanged BINDABLE bindableOldSetting)
public:
    explicit BaseSetupProvider(ListStallProvider *stalls, QObject *parent = nullptr);

    BaseSetUpModel state() const { return m_state.value(); }
    QBindable<BaseSetUpModel> bindableState() { return &m_state; }
    void setState(const BaseSetUpModel &model) { m_state.setValue(model); }
    BaseSetUpModel oldSetting() const { return m_oldSetting.value(); }
    QBindable<BaseSetUpModel> bindableOldSetting() { return &m_oldSetting; }
    void setOldSetting(const BaseSetUpModel &model) { m_oldSetting.setValue(model); }

    // Replaces the edited model and oldSetting by the conversion of a server record (none: a model
    // whose switches are false and whose other fields are absent).
    void setkdsBaseConfig(const std::optional<KdsBaseConfig> &config);
    static KdsWorkModeType kdsWorkModeTypeFromValue(const QString &code);
    // The loaded stalls whose stallId is in the list, in the stall list's order.
    StallInfoList getSelectStallInfoList(const std::optional<QStringList> &stallIdList) const;

    // The conversion itself, over an explicit stall list.
    static BaseSetUpModel modelFromBaseConfig(const std::optional<KdsBaseConfig> &config,
                                              const StallInfoList &stalls);
    static StallInfoList selectStalls(const StallInfoList &stalls,
                                      const std::optional<QStringList> &stallIdList);
    // "Kitchen1(3)" -> {"Kitchen1", "3"}; a name without "(" is all name and an empty id.
    static std::pair<QString, QString> splitKdsName(const QString &serverName);

signals:
    void stateChanged();
    void oldSettingChanged();

private:
    ListStallProvider *m_stalls;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(BaseSetupProvider, BaseSetUpModel, m_state,
                                         BaseSetUpModel::initial(), &BaseSetupProvider::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(BaseSetupProvider, BaseSetUpModel, m_oldSetting,
                                         BaseSetUpModel::initial(), &BaseSetupProvider::oldSettingChanged)
};
