/*
 * Keeps the screen's choices in Qt bindable properties, so that QML, signal slots and C++ bindings
 * can all follow the same cells. A single choice goes through its setter straight into one cell,
 * which sends its own change signal. Changes that span cells go through changeWorkMode() or
 * resetScreenState(), which keep the current mode in line with the configured list. Writing a cell
 * with setValue() also drops a binding installed on it, even when the value stays the same.
 */
#pragma once

#include "kitchen/kds_work_mode_logic.h"

#include <QObject>
#include <QProperty>

// The kitchen screen's choices: the configured work modes, the mode shown, the two sub-views, the two
// filters and the top bar's flags. Each setter changes its cell only when the value differs.
// The configured modes live for the whole run; the other cells are screen state that resetScreenState()
// returns to their start values when the home screen is rebuilt from scratch.
class KdsWorkModeNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QList<KdsWorkModeType> workModes READ workModes NOTIFY workModesChanged BINDABLE bindableWorkModes)
    Q_PROPERTY(KdsWorkModeType currentWorkMode READ currentWorkMode WRITE changeCurrentWorkMode NOTIFY
                   currentWorkModeChanged BINDABLE bindableCurrentWorkMode)
    Q_PROPERTY(
        KdsWorkModeSideIngredientsType sideIngredientsType READ sideIngredientsType WRITE
            changeSideIngredientsType NOTIFY sideIngredientsTypeChanged BINDABLE bindableSideIngredientsType)
    Q_PROPERTY(KdsWorkModeCookingType cookingType READ cookingType WRITE changeCookingType NOTIFY
                   cookingTypeChanged BINDABLE bindableCookingType)
    Q_PROPERTY(KdsGoodsSourceType goodsSourceType READ goodsSourceType WRITE changeGoodsSourceType NOTIFY
                   goodsSourceTypeChanged BINDABLE bindableGoodsSourceType)
    Q_PROPERTY(KdsGoodsStatusType goodsStatusType READ goodsStatusType WRITE changeGoodsStatusType NOTIFY
                   goodsStatusTypeChanged BINDABLE bindableGoodsStatusType)
    Q_PROPERTY(bool show READ show WRITE changeShow NOTIFY showChanged BINDABLE bindableShow)
    Q_PROPERTY(bool cookingDropDownShow READ cookingDropDownShow WRITE changeCookingDropDownShow NOTIFY
                   cookingDropDownShowChanged BINDABLE bindableCookingDropDownShow)
    Q_PROPERTY(bool sideIngredientsDropDownShow READ sideIngredientsDropDownShow WRITE
                   changeSideIngredientsDropDownShow NOTIFY sideIngredientsDropDownShowChanged BINDABLE
                       bindableSideIngredientsDropDownShow)
public:
    // After construction the current mode has been worked out from the initial list, so the two
    // agree before the first reader comes.
    explicit KdsWorkModeNotifier(QObject *parent = nullptr);

    // The configured modes: an empty list changes nothing; done is appended when missing; a list equal
    // to the current one changes nothing (the sub-views stay). A real change resets both sub-views to
    // unFinish and starts the current mode again from its initial value.
    void changeWorkMode(const QList<KdsWorkModeType> &list);

    // Every screen cell back to its start value (the configured modes stay).
    void resetScreenState();

    // Reading a cell through its getter inside a binding registers it as a dependency, so the
    // binding is evaluated again when the cell changes. That holds for all the getters below, and
    // is why they go through value().
    QList<KdsWorkModeType> workModes() const { return m_workModes.value(); }
    KdsWorkModeType currentWorkMode() const { return m_currentWorkMode.value(); }
    KdsWorkModeSideIngredientsType sideIngredientsType() const { return m_sideIngredientsType.value(); }
    KdsWorkModeCookingType cookingType() const { return m_cookingType.value(); }
    KdsGoodsSourceType goodsSourceType() const { return m_goodsSourceType.value(); }
    KdsGoodsStatusType goodsStatusType() const { return m_goodsStatusType.value(); }
    bool show() const { return m_show.value(); }
    bool cookingDropDownShow() const { return m_cookingDropDownShow.value(); }
    bool sideIngredientsDropDownShow() const { return m_sideIngredientsDropDownShow.value(); }

    // Takes the mode as given, without looking it up in the configured list, and leaves both
    // sub-views alone: going from a finished cooking view to food delivery and back shows finished
    // cooking again.
    void changeCurrentWorkMode(KdsWorkModeType mode) { m_currentWorkMode.setValue(mode); }
    // The sub-view is remembered while another mode is shown; in this class it goes back to
    // unFinish through a real changeWorkMode() or resetScreenState().
    void changeSideIngredientsType(KdsWorkModeSideIngredientsType t) { m_sideIngredientsType.setValue(t); }
    void changeCookingType(KdsWorkModeCookingType t) { m_cookingType.setValue(t); }
    // The two filters outlast a change of the configured modes; resetScreenState() is what returns
    // them to all.
    void changeGoodsSourceType(KdsGoodsSourceType t) { m_goodsSourceType.setValue(t); }
    void changeGoodsStatusType(KdsGoodsStatusType t) { m_goodsStatusType.setValue(t); }
    void changeShow(bool shown) { m_show.setValue(shown); }
    // The two drop-down flags are independent: opening one does not close the other, so a caller
    // that wants a single open list has to close the other itself.
    void changeCookingDropDownShow(bool open) { m_cookingDropDownShow.setValue(open); }
    void changeSideIngredientsDropDownShow(bool open) { m_sideIngredientsDropDownShow.setValue(open); }

    // The handles let other code observe a cell or build bindings on it. A write through a handle
    // goes to that one cell only, so a new mode list belongs in changeWorkMode(), which appends
    // done, resets the sub-views and picks the current mode.
    QBindable<QList<KdsWorkModeType>> bindableWorkModes() { return &m_workModes; }
    QBindable<KdsWorkModeType> bindableCurrentWorkMode() { return &m_currentWorkMode; }
    QBindable<KdsWorkModeSideIngredientsType> bindableSideIngredientsType() { return &m_sideIngredientsType; }
    QBindable<KdsWorkModeCookingType> bindableCookingType() { return &m_cookingType; }
    QBindable<KdsGoodsSourceType> bindableGoodsSourceType() { return &m_goodsSourceType; }
    QBindable<KdsGoodsStatusType> bindableGoodsStatusType() { return &m_goodsStatusType; }
    QBindable<bool> bindableShow() { return &m_show; }
    QBindable<bool> bindableCookingDropDownShow() { return &m_cookingDropDownShow; }
    QBindable<bool> bindableSideIngredientsDropDownShow() { return &m_sideIngredientsDropDownShow; }

signals:
    // The property cells send these signals themselves, so no method here emits one. They carry no
    // value: a slot reads the getter. Inside an update group they wait for its end, and by then
    // all the cells written in the group hold their new values.
    void workModesChanged();
    void currentWorkModeChanged();
    void sideIngredientsTypeChanged();
    void cookingTypeChanged();
    void goodsSourceTypeChanged();
    void goodsStatusTypeChanged();
    void showChanged();
    void cookingDropDownShowChanged();
    void sideIngredientsDropDownShowChanged();

private:
    // Each cell below is declared with its start value and the signal it sends, and setting the
    // start value sends nothing. The start values of the screen cells are repeated in
    // resetScreenState(), apart from the current mode, which is worked out there: a changed start
    // value has to be changed in both places, and a new screen cell needs its own line there or it
    // would outlast a reset. The configured modes are left out of that reset on purpose, as they
    // last for the whole run.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, QList<KdsWorkModeType>, m_workModes,
                                         kds_work_mode::initialWorkModes(),
                                         &KdsWorkModeNotifier::workModesChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, KdsWorkModeType, m_currentWorkMode,
                                         KdsWorkModeType::sideIngredients,
                                         &KdsWorkModeNotifier::currentWorkModeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, KdsWorkModeSideIngredientsType,
                                         m_sideIngredientsType, KdsWorkModeSideIngredientsType::unFinish,
                                         &KdsWorkModeNotifier::sideIngredientsTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, KdsWorkModeCookingType, m_cookingType,
                                         KdsWorkModeCookingType::unFinish,
                                         &KdsWorkModeNotifier::cookingTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, KdsGoodsSourceType, m_goodsSourceType,
                                         KdsGoodsSourceType::all,
                                         &KdsWorkModeNotifier::goodsSourceTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, KdsGoodsStatusType, m_goodsStatusType,
                                         KdsGoodsStatusType::all,
                                         &KdsWorkModeNotifier::goodsStatusTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, bool, m_show, true,
                                         &KdsWorkModeNotifier::showChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, bool, m_cookingDropDownShow, false,
                                         &KdsWorkModeNotifier::cookingDropDownShowChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(KdsWorkModeNotifier, bool, m_sideIngredientsDropDownShow, false,
                                         &KdsWorkModeNotifier::sideIngredientsDropDownShowChanged)
};
