#pragma once

#include "cloud/set_up_targets.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class SetUpMainSync;

// The settings screen's tabs without their look: which tabs exist, what a tab tap and the back control
// do (the kitchen guard, the unsaved-changes prompt, where leaving goes). Toasts, the prompt and the
// route changes go through the screen seams, so the rules run without a screen.
class SetUpMainController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    // The tabs' title keys: the basic tab, then one per configured work mode.
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabsChanged)
    // The work mode of each tab as a KdsWorkModeType value (what a work-mode tab's view takes); -1 for
    // the basic tab.
    Q_PROPERTY(QList<int> tabWorkModes READ tabWorkModes NOTIFY tabsChanged)
public:
    // What a tap or the back control came to.
    enum class Outcome { refused, prompted, switched, left };
    Q_ENUM(Outcome)

    // `fetchStalls` fetches the stall list and then runs its argument; `loadConfig` loads the whole
    // configuration.
    struct Loaders {
        std::function<void(std::function<void()>)> fetchStalls;
        std::function<void()> loadConfig;
    };

    SetUpMainController(SetUpTargets targets, SetUpMainSync *sync, Loaders loaders,
                        QObject *parent = nullptr);

    int currentTab() const;
    QStringList tabTitles() const;
    QList<int> tabWorkModes() const;
    static QString tabTitle(KdsWorkModeType mode);

    // The screen opened (after its first frame): tab 0, the stalls, then the configuration.
    Q_INVOKABLE void open(bool fromLogin);
    Outcome tapTab(int tab);
    Outcome back();
    Q_INVOKABLE int tapTabFromScreen(int tab) { return int(tapTab(tab)); }
    Q_INVOKABLE int backFromScreen() { return int(back()); }
    // The prompt's answers (the prompt calls them itself; public for the screens' tests).
    void answerSave();
    void answerExit();

    // The toast key when the saved configuration has no kitchen yet ("" lets the action go on).
    QString kitchenGuard() const;

signals:
    void currentTabChanged();
    void tabsChanged();

private:
    void setTab(int tab);
    void leave();
    void prompt();

    SetUpTargets m_t;
    SetUpMainSync *m_sync;
    Loaders m_loaders;
    bool m_fromLogin = false;
    // What the prompt's "exit" goes on with: a tab to open, or none to leave.
    std::optional<int> m_pendingTab;
};
