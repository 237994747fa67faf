#pragma once

#include "app/select_work_style_dialog.h"
#include "app/set_up_main_controller.h"
#include "ui/models/settings_choice_models.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class BaseSetUpSync;
class BaseSetupProvider;
class ListStallProvider;
class QQmlEngine;
class QJSEngine;

// The settings screen and its basic tab under Qt-style names: the tabs' controller, the rows' texts and
// values of the edited base configuration, the drop-downs' lists and the edits (each through its rule).
class SettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SetUpMainController *tabs READ tabs CONSTANT)
    Q_PROPERTY(SelectWorkStyleDialog *workStyleDialog READ workStyleDialog CONSTANT)
    Q_PROPERTY(StallChoiceModel *stalls READ stalls CONSTANT)
    Q_PROPERTY(OrderSourceChoiceModel *sources READ sources CONSTANT)
    Q_PROPERTY(DisplayRangeModel *displayRanges READ displayRanges CONSTANT)
    Q_PROPERTY(QString workModesText READ workModesText NOTIFY editedChanged)
    Q_PROPERTY(QString kdsName READ kdsName NOTIFY editedChanged)
    Q_PROPERTY(QString kdsNameText READ kdsNameText NOTIFY editedChanged)
    Q_PROPERTY(QString stallsText READ stallsText NOTIFY editedChanged)
    Q_PROPERTY(QString sourcesText READ sourcesText NOTIFY editedChanged)
    Q_PROPERTY(QString displayRangeText READ displayRangeText NOTIFY editedChanged)
    Q_PROPERTY(bool dishReturnNotify READ dishReturnNotify NOTIFY editedChanged)
    Q_PROPERTY(int firstLevelTimeout READ firstLevelTimeout NOTIFY editedChanged)
    Q_PROPERTY(int secondLevelTimeout READ secondLevelTimeout NOTIFY editedChanged)
    Q_PROPERTY(bool voiceReminders READ voiceReminders NOTIFY editedChanged)
    Q_PROPERTY(bool newOrderReminders READ newOrderReminders NOTIFY editedChanged)
    Q_PROPERTY(bool timeoutReminders READ timeoutReminders NOTIFY editedChanged)
    Q_PROPERTY(bool hasStalls READ hasStalls NOTIFY stallListChanged)
    // The Windows 7 voice row: shown on a PC that is not Windows 7, 8 or unknown.
    Q_PROPERTY(bool win7RowShown READ win7RowShown CONSTANT)
    Q_PROPERTY(bool win7VoicePlay READ win7VoicePlay NOTIFY win7VoicePlayChanged)

public:
    SettingsState(SetUpMainController *tabs, BaseSetUpSync *sync, BaseSetupProvider *base,
                  ListStallProvider *stallList, QObject *parent = nullptr);
    static SettingsState *create(QQmlEngine *, QJSEngine *);

    SetUpMainController *tabs() const { return m_tabs; }
    SelectWorkStyleDialog *workStyleDialog() const { return m_workStyleDialog; }
    StallChoiceModel *stalls() const { return m_stalls; }
    OrderSourceChoiceModel *sources() const { return m_sources; }
    DisplayRangeModel *displayRanges() const { return m_ranges; }
    QString workModesText() const;
    QString kdsName() const;
    QString kdsNameText() const;
    QString stallsText() const;
    QString sourcesText() const;
    QString displayRangeText() const;
    bool dishReturnNotify() const;
    int firstLevelTimeout() const;
    int secondLevelTimeout() const;
    bool voiceReminders() const;
    bool newOrderReminders() const;
    bool timeoutReminders() const;
    bool hasStalls() const;
    static bool win7RowShown();
    static bool win7VoicePlay();

    // The timeout keys: +1 / -1 by their rules (a refusal is toasted; "" when it went ahead).
    Q_INVOKABLE QString stepFirstLevelTimeout(int step);
    Q_INVOKABLE QString stepSecondLevelTimeout(int step);
    // A typed value from the keypad: true when it was taken (the dialog closes).
    Q_INVOKABLE bool typeFirstLevelTimeout(int minutes);
    Q_INVOKABLE bool typeSecondLevelTimeout(int minutes);
    // The name dialog's save: an empty text shows the hint as a toast and gives false.
    Q_INVOKABLE bool changeKdsName(const QString &name);
    Q_INVOKABLE void openWorkStyleDialog();
    // Fill the drop-downs' lists from the edited model as they open.
    Q_INVOKABLE void openStallChoice();
    Q_INVOKABLE void openSourceChoice();
    Q_INVOKABLE void openDisplayRangeChoice();
    // A row of the display-range list (2 hours first).
    Q_INVOKABLE void pickDisplayRangeRow(int row);
    Q_INVOKABLE void toggleDishReturnNotify();
    Q_INVOKABLE void setVoiceReminders(bool on);
    Q_INVOKABLE void setNewOrderReminders(bool on);
    Q_INVOKABLE void setTimeoutReminders(bool on);
    Q_INVOKABLE void setWin7VoicePlay(bool on);
    // The voice dialog's test buttons: the real announcement while its switch is on.
    Q_INVOKABLE void testNewOrderVoice();
    Q_INVOKABLE void testTimeoutVoice();
    // The basic tab's save button (refusals are toasted).
    Q_INVOKABLE void save();

signals:
    void editedChanged();
    void stallListChanged();
    void win7VoicePlayChanged();

private:
    SetUpMainController *m_tabs;
    BaseSetUpSync *m_sync;
    BaseSetupProvider *m_base;
    ListStallProvider *m_stallList;
    SelectWorkStyleDialog *m_workStyleDialog;
    StallChoiceModel *m_stalls;
    OrderSourceChoiceModel *m_sources;
    DisplayRangeModel *m_ranges;
};

struct SetUpMainControllerForeign {
    Q_GADGET
    QML_FOREIGN(SetUpMainController)
    QML_ANONYMOUS
};
