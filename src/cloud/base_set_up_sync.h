#pragma once

#include "cloud/set_up_targets.h"
#include "config/list_kds_all_config_entity.h"

#include <QObject>
#include <functional>

// Loading, first configuration, saving, editing, change check and reset of the base configuration.
class BaseSetUpSync : public QObject {
    Q_OBJECT
public:
    explicit BaseSetUpSync(SetUpTargets targets, QObject *parent = nullptr);

    // Loads this device's configuration into the edited, saved and applied models; done runs after.
    // Edits not yet saved when the answer arrives stay in the edited model.
    void listKdsAllConfig(std::function<void()> done = {});
    // Creates the configuration of a device that has none; true on success.
    void initKdsAllConfig(const QList<KdsWorkModeType> &modes, std::function<void(bool)> done);
    // Saves the edited model; on success it becomes oldSetting and the cashier is asked for the cards.
    void setKdsBaseConfig(std::function<void(bool)> done = {});
    // The base page's own save control: refuses (gives the toast key) without work modes, stalls or
    // order sources; otherwise saves, then loads again whatever the save gave. "" when it went ahead.
    QString saveFromPage(std::function<void()> done = {});

    void changeKdsName(const QString &name);
    void changeworkStyleList(const QList<KdsWorkModeType> &modes);
    void changeSelectStallInfoList(const StallInfoList &stalls);
    void changeSelectSourceItemList(const SourceItemList &items);
    void changeOrderDisplayRange(int hours);
    void changeFirstLevelTimeout(int minutes);
    void changeSecondLevelTimeout(int minutes);
    void changevoiceReminders(bool on);
    void changenewOrderReminders(bool on);
    void changetimeoutReminders(bool on);
    void changedishReturnNotify(bool on);

    BaseSetUpModel edited() const { return m_t.base->state(); }
    bool isCurrentPageChange() const;
    void resetOldSetting();

    static bool differs(const BaseSetUpModel &edited, const BaseSetUpModel &saved);
    // The fields `differs` finds changed, with their edited values; all others absent.
    static BaseSetUpModel pendingEdits(const BaseSetUpModel &edited, const BaseSetUpModel &saved);

    // The editing rules refuse an edit through here: tells it and gives the refusal's key back.
    QString refuseEdit(const QString &key);

signals:
    // The edited model was saved (before the cards are pulled again and before the caller hears of it).
    void saved();
    // The page's save control refused to save (the key says why).
    void saveRefused(const QString &key);
    // An editing rule refused an edit (the key says why).
    void editRefused(const QString &key);

private:
    void edit(const BaseSetUpModel &changes);
    void apply(const std::optional<ListKdsAllConfigEntity> &answer);
    void keep(const BaseSetUpModel &pending);

    SetUpTargets m_t;
};
