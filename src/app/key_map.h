#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class SpUtil;

// Which key does what on the home screen, so that a bump bar's programmable keys can be mapped. Each
// action has default keys; the preferences' [keyMap] section replaces an action's keys, one entry per
// action: `finish=Return Enter` (key names as Qt writes them, or one character; spaces or commas
// between keys). An entry that does not read is ignored, with a log line, and the defaults stay.
class KeyMap {
public:
    enum class Action {
        up,
        down,
        left,
        right,
        pageUp,
        pageDown,
        finish,  // the card's middle area: finish or advance
        partial, // the card's bottom area: the partial count dialog
        details,
        undo,
        refresh,
        workMode1, // the n-th work-mode tab on screen
        workMode2,
        workMode3,
        workMode4,
        subView, // the current work mode's unfinished / finished sub-view
        search,
        undoPanel, // the keys go to the undo panel's buttons and back (F6 goes between panes)
    };
    static constexpr const char *kSection = "keyMap";

    KeyMap();
    // The defaults, with the entries of the preferences' section over them.
    static KeyMap fromPreferences(const SpUtil &preferences);

    // The action of a key press; Shift and the keypad do not change it, Ctrl, Alt and Meta keep it free.
    std::optional<Action> actionFor(int key, int modifiers) const;
    QList<int> keysOf(Action action) const { return m_keys.value(action); }

    static QString nameOf(Action action);
    static std::optional<Action> actionNamed(const QString &name);
    static QList<Action> allActions();
    // The key a name stands for ("Return", "F5", "PgUp", "d", "+"); none for an unknown name.
    static std::optional<int> keyNamed(const QString &name);

    // Replaces an action's keys by the names' keys; false (nothing changed) when a name does not read.
    bool set(Action action, const QStringList &names);

private:
    QHash<Action, QList<int>> m_keys;
};
