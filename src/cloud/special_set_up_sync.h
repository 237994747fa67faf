#pragma once

#include "cloud/set_up_targets.h"

#include <QObject>
#include <functional>

// Saving, editing, change check and reset of one work mode's own settings (side ingredients, cooking
// or food delivery).
class SpecialSetUpSync : public QObject {
    Q_OBJECT
public:
    SpecialSetUpSync(SetUpTargets targets, KdsWorkModeType mode, QObject *parent = nullptr);
    KdsWorkModeType mode() const { return m_mode; }

    // On success the edited model becomes oldSetting and the applied model at once.
    void setKdsSpecialConfig(std::function<void(bool)> done = {});

    void changedishDisplayTemplate(const QString &code);
    void changBatchCheckOff(const QString &code);
    void changNonMergeSpuList(const NonMergeSpuLists &lists);
    void changMergeSameInOrder(const QString &code);
    void changMergeSameAcrossOrders(const QString &code);
    void changMergeComboItems(const QString &code);
    // Cooking: changePrintOrderSlip; food delivery: changeIsPassGoodsOpen. Both set printOrderSlip.
    void changePrintOrderSlip(const QString &code);
    void changeIsPassGoodsOpen(const QString &code) { changePrintOrderSlip(code); }

    bool isCurrentPageChange() const;
    void resetOldSetting();

    // The fields the editing rules look at, whatever the mode.
    QString mergeSameInOrder() const;

    // The editing rules refuse an edit through here: tells it and gives the refusal's key back.
    QString refuseEdit(const QString &key);

signals:
    // The edited model was saved and applied (before the caller hears of it).
    void saved();
    // An editing rule refused an edit (the key says why).
    void editRefused(const QString &key);

private:
    template <typename F> void visit(F &&f) const;
    SetUpTargets m_t;
    KdsWorkModeType m_mode;
};
