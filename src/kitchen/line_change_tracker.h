#pragma once

#include "kitchen/line_change_rules.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>

class HomeCardSourceDataNotifier;
class KdsCardItemList;
class MqttKdsContent;

// A line's change still to be seen: the line as the cook last saw it, as it is now, and the difference.
struct LineChange {
    ItemList before;
    ItemList after;
    QList<LineDifference> differences;
};

// Remembers, per line, the changes of lines already on the board that alter the work (LineChangeRules)
// until a cook touches the card or its detail (acknowledge), or the line moves on or leaves the board.
// Fed by the card source applier around each change of the store.
class LineChangeTracker : public QObject {
    Q_OBJECT
public:
    explicit LineChangeTracker(QObject *parent = nullptr);

    // Off: forgets every change and notes none (a kitchen that wants no marks).
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // The store's lines of a push before it is applied, and the comparison with the store afterwards.
    QHash<QString, std::optional<ItemList>> linesBefore(const HomeCardSourceDataNotifier &store,
                                                        const MqttKdsContent &push) const;
    void notePush(const HomeCardSourceDataNotifier &store,
                  const QHash<QString, std::optional<ItemList>> &before);
    // A full card list replaced the board: changed lines follow it, lines gone are forgotten.
    void noteCardList(const KdsCardItemList &list);
    // One line as it was and is (none before: a line new to the board; orderShown: its order already was).
    void note(const std::optional<ItemList> &before, const ItemList &after, bool orderShown);

    // The cook saw these lines' changes (a tap on the card, its detail), or this KDS moved them on.
    void acknowledge(const QStringList &itemIds);
    std::optional<LineChange> change(const QString &itemId) const;
    bool isEmpty() const { return m_changes.isEmpty(); }

signals:
    // The marks of these lines changed (came, went or read otherwise).
    void changed(const QStringList &itemIds);

private:
    bool m_enabled = true;
    QHash<QString, LineChange> m_changes;
};
