/*
 * Turns key presses into home-screen actions and reads the mapping from names. One table holds
 * each action's name and default keys; the constructor fills the map from it, and the preferences
 * are then laid over it entry by entry. Both go through `set`, which keeps the rule that a key
 * belongs to at most one action. Lookup relies on that rule, because the hash is searched in no
 * fixed order.
 */
#include "app/key_map.h"

#include "device/log_work.h"
#include "device/sp_util.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <array>

namespace {

// `name` is also the entry's name in the preferences, so renaming one drops the users' mapping for
// it. `keys` is split at single spaces, and each piece must be readable by keyNamed.
struct Default {
    KeyMap::Action action;
    const char *name;
    const char *keys;
};

// Keys a bump bar programs easily: single keys, no chords.
constexpr std::array<Default, 18> kDefaults{{
    {KeyMap::Action::up, "up", "Up"},
    {KeyMap::Action::down, "down", "Down"},
    {KeyMap::Action::left, "left", "Left"},
    {KeyMap::Action::right, "right", "Right"},
    {KeyMap::Action::pageUp, "pageUp", "PgUp"},
    {KeyMap::Action::pageDown, "pageDown", "PgDown"},
    {KeyMap::Action::finish, "finish", "Return Enter"},
    {KeyMap::Action::partial, "partial", "Space +"},
    {KeyMap::Action::details, "details", "D"},
    {KeyMap::Action::undo, "undo", "U Backspace"},
    {KeyMap::Action::refresh, "refresh", "R F5"},
    {KeyMap::Action::workMode1, "workMode1", "1"},
    {KeyMap::Action::workMode2, "workMode2", "2"},
    {KeyMap::Action::workMode3, "workMode3", "3"},
    {KeyMap::Action::workMode4, "workMode4", "4"},
    {KeyMap::Action::subView, "subView", "Tab"},
    {KeyMap::Action::search, "search", "S /"},
    {KeyMap::Action::undoPanel, "undoPanel", "F6"},
}};

// Accepts both ways of separating keys: {"Return Enter"} and {"Return", "Enter"} each give two
// names. An entry of blanks alone gives an empty list.
QStringList splitNames(const QStringList &entry) {
    QStringList names;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &part : entry)
        names += part.split(blanks, Qt::SkipEmptyParts);
    return names;
}

void log(const QString &text) {
    LogWork::instance().writeLog(text);
}

} // namespace

KeyMap::KeyMap() {
    for (const Default &d : kDefaults)
        set(d.action, QString::fromLatin1(d.keys).split(QLatin1Char(' ')));
}

// Entries change the defaults of other actions too: `details=F5` replaces D by F5 and leaves
// refresh with R alone. If two entries claim the same key, the one read later gets it.
KeyMap KeyMap::fromPreferences(const SpUtil &preferences) {
    KeyMap map;
    const QString section = QString::fromLatin1(kSection);
    for (const QString &name : preferences.keysIn(section)) {
        const QStringList raw = preferences.getStringList(section + QLatin1Char('/') + name);
        const std::optional<Action> action = actionNamed(name);
        if (!action) {
            log(QStringLiteral("key map: unknown action ") + name + QStringLiteral(", entry ignored"));
            continue;
        }
        const QStringList names = splitNames(raw);
        // The empty case is tested first because `set` would accept an empty list and leave the
        // action with no key.
        if (names.isEmpty() || !map.set(*action, names))
            log(QStringLiteral("key map: cannot read the keys of ") + name + QStringLiteral(" (\"") +
                raw.join(QLatin1Char(',')) + QStringLiteral("\"), defaults kept"));
    }
    return map;
}

// All names are read before the map is touched, so one unreadable name leaves both this action and
// the others as they were. An action can end up with no keys when another takes its last one.
bool KeyMap::set(Action action, const QStringList &names) {
    QList<int> keys;
    for (const QString &name : names) {
        const std::optional<int> key = keyNamed(name);
        if (!key) return false;
        keys << *key;
    }
    // A key belongs to one action: the newest mapping takes it from any other.
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
        if (it.key() != action) it.value().removeIf([&](int k) { return keys.contains(k); });
    m_keys.insert(action, keys);
    return true;
}

// Shift is not in the mask, so Shift+D still finds the action of D, while Ctrl+D finds none.
std::optional<KeyMap::Action> KeyMap::actionFor(int key, int modifiers) const {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        if (it.value().contains(key)) return it.key();
    return std::nullopt;
}

QString KeyMap::nameOf(Action action) {
    for (const Default &d : kDefaults)
        if (d.action == action) return QString::fromLatin1(d.name);
    return {};
}

// The comparison is case-sensitive: "finish" is found, "Finish" is not.
std::optional<KeyMap::Action> KeyMap::actionNamed(const QString &name) {
    for (const Default &d : kDefaults)
        if (name == QLatin1String(d.name)) return d.action;
    return std::nullopt;
}

QList<KeyMap::Action> KeyMap::allActions() {
    QList<Action> all;
    for (const Default &d : kDefaults)
        all << d.action;
    return all;
}

// Gives codes comparable with those of key events: "d" becomes 'D', 68, which is Qt::Key_D, while
// longer names such as "F5" go through Qt's own parser.
std::optional<int> KeyMap::keyNamed(const QString &name) {
    if (name.size() == 1) {
        // A printable character's key code is its upper-case code point.
        const QChar c = name.at(0).toUpper();
        if (!c.isPrint() || c.isSpace()) return std::nullopt;
        return int(c.unicode());
    }
    const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
    // One key without modifiers is required: "Ctrl+F" fails on its modifier, "F5, F6" on its
    // count. The count comes first, as seq[0] needs at least one entry.
    if (seq.count() != 1 || seq[0].keyboardModifiers() != Qt::NoModifier) return std::nullopt;
    const int key = seq[0].key();
    if (key == Qt::Key_unknown || key == 0) return std::nullopt;
    return key;
}
