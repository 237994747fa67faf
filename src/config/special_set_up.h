#pragma once

#include "config/special_set_up_models.h"

#include <QObject>
#include <QProperty>

#include <functional>

// One work mode's own settings: the edited model (what its settings page shows and changes), oldSetting
// (the values last loaded or saved), the applied model (what the card pipeline reads) and the values
// derived from the applied model. What is derived is the same for every mode, so it lives here; the
// models' type depends on the mode (SpecialSetUpOf below).
class SpecialSetUp : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useMergeSameInOrder READ useMergeSameInOrder NOTIFY useMergeSameInOrderChanged BINDABLE
                   bindableUseMergeSameInOrder)
    Q_PROPERTY(bool useMergeSameAcrossOrders READ useMergeSameAcrossOrders NOTIFY
                   useMergeSameAcrossOrdersChanged BINDABLE bindableUseMergeSameAcrossOrders)
    Q_PROPERTY(bool useMergeComboItems READ useMergeComboItems NOTIFY useMergeComboItemsChanged BINDABLE
                   bindableUseMergeComboItems)
    Q_PROPERTY(NonMergeSpuLists useNonMergeSpuList READ useNonMergeSpuList NOTIFY useNonMergeSpuListChanged
                   BINDABLE bindableUseNonMergeSpuList)
    Q_PROPERTY(QString useBatchCheckOff READ useBatchCheckOff NOTIFY useBatchCheckOffChanged BINDABLE
                   bindableUseBatchCheckOff)
    Q_PROPERTY(QString useDishDisplayTemplate READ useDishDisplayTemplate NOTIFY useDishDisplayTemplateChanged
                   BINDABLE bindableUseDishDisplayTemplate)
public:
    KdsWorkModeType mode() const { return m_mode; }

    // Copy a row of this work mode into the edited model and oldSetting, or into the applied model. Rows
    // of other work modes change nothing.
    virtual void updateConfig(const KdsSpecialConfigList &row) = 0;
    virtual void changeAppliedModel(const KdsSpecialConfigList &row) = 0;

    // From the applied model: the merge switches are on when their code is "1"; the exempt dishes are
    // empty, the batch and template codes "1" when unset.
    bool useMergeSameInOrder() const { return m_useMergeSameInOrder.value(); }
    QBindable<bool> bindableUseMergeSameInOrder() { return &m_useMergeSameInOrder; }
    bool useMergeSameAcrossOrders() const { return m_useMergeSameAcrossOrders.value(); }
    QBindable<bool> bindableUseMergeSameAcrossOrders() { return &m_useMergeSameAcrossOrders; }
    bool useMergeComboItems() const { return m_useMergeComboItems.value(); }
    QBindable<bool> bindableUseMergeComboItems() { return &m_useMergeComboItems; }
    NonMergeSpuLists useNonMergeSpuList() const { return m_useNonMergeSpuList.value(); }
    QBindable<NonMergeSpuLists> bindableUseNonMergeSpuList() { return &m_useNonMergeSpuList; }
    QString useBatchCheckOff() const { return m_useBatchCheckOff.value(); }
    QBindable<QString> bindableUseBatchCheckOff() { return &m_useBatchCheckOff; }
    QString useDishDisplayTemplate() const { return m_useDishDisplayTemplate.value(); }
    QBindable<QString> bindableUseDishDisplayTemplate() { return &m_useDishDisplayTemplate; }

signals:
    void stateChanged();
    void oldSettingChanged();
    void appliedChanged();
    void useMergeSameInOrderChanged();
    void useMergeSameAcrossOrdersChanged();
    void useMergeComboItemsChanged();
    void useNonMergeSpuListChanged();
    void useBatchCheckOffChanged();
    void useDishDisplayTemplateChanged();

protected:
    SpecialSetUp(KdsWorkModeType mode, QObject *parent);

    // The applied model's fields that every mode has.
    struct Codes {
        OptText mergeSameInOrder, mergeSameAcrossOrders, mergeComboItems, batchCheckOff, dishDisplayTemplate;
        OptSpuLists nonMergeSpuList;
    };
    void bindAppliedValues(const std::function<Codes()> &applied);

private:
    KdsWorkModeType m_mode;
    Q_OBJECT_BINDABLE_PROPERTY(SpecialSetUp, bool, m_useMergeSameInOrder,
                               &SpecialSetUp::useMergeSameInOrderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SpecialSetUp, bool, m_useMergeSameAcrossOrders,
                               &SpecialSetUp::useMergeSameAcrossOrdersChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SpecialSetUp, bool, m_useMergeComboItems,
                               &SpecialSetUp::useMergeComboItemsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SpecialSetUp, NonMergeSpuLists, m_useNonMergeSpuList,
                               &SpecialSetUp::useNonMergeSpuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SpecialSetUp, QString, m_useBatchCheckOff,
                               &SpecialSetUp::useBatchCheckOffChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SpecialSetUp, QString, m_useDishDisplayTemplate,
                               &SpecialSetUp::useDishDisplayTemplateChanged)
};

// The three models of one work mode. Each change of a model emits its signal of SpecialSetUp.
template <KdsWorkModeType M> class SpecialSetUpOf final : public SpecialSetUp {
public:
    using Model = SpecialSetUpModel<M>;
    explicit SpecialSetUpOf(QObject *parent = nullptr);

    Model state() const { return m_state.value(); }
    QBindable<Model> bindableState() { return &m_state; }
    void setState(const Model &model) { m_state.setValue(model); }
    Model oldSetting() const { return m_oldSetting.value(); }
    QBindable<Model> bindableOldSetting() { return &m_oldSetting; }
    void setOldSetting(const Model &model) { m_oldSetting.setValue(model); }
    Model applied() const { return m_applied.value(); }
    QBindable<Model> bindableApplied() { return &m_applied; }
    void setApplied(const Model &model) { m_applied.setValue(model); }

    void updateConfig(const KdsSpecialConfigList &row) override;
    void changeAppliedModel(const KdsSpecialConfigList &row) override;

private:
    QProperty<Model> m_state;
    QProperty<Model> m_oldSetting;
    QProperty<Model> m_applied;
    QPropertyNotifier m_stateNotifier;
    QPropertyNotifier m_oldSettingNotifier;
    QPropertyNotifier m_appliedNotifier;
};

// The editing notifiers under their own names; each also holds its mode's applied model.
using SideGoodsSetUpProvider = SpecialSetUpOf<KdsWorkModeType::sideIngredients>;
using MakeSetupProvider = SpecialSetUpOf<KdsWorkModeType::cooking>;
using PassGoodsSetUpSetupProvider = SpecialSetUpOf<KdsWorkModeType::foodDelivery>;

extern template class SpecialSetUpOf<KdsWorkModeType::sideIngredients>;
extern template class SpecialSetUpOf<KdsWorkModeType::cooking>;
extern template class SpecialSetUpOf<KdsWorkModeType::foodDelivery>;
