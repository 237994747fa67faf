#pragma once

#include "kitchen/dish_status_trans.h"
#include "kitchen/kds_card_item_list.h"
#include "kitchen/mqtt_kds_content.h"

#include <QBindable>
#include <QHash>
#include <QObject>
#include <QProperty>
#include <functional>

class CardSourcePullLink;

// The store's state: nothing, or a card list. Each set carries a new revision and two states are equal
// only when their revisions are, so every set notifies observers even when the content is unchanged (a
// timeout refresh of unannotated lines must still make the pipeline recompute with the new time).
class CardSourceState : public std::optional<KdsCardItemList> {
public:
    CardSourceState() = default;
    CardSourceState(KdsCardItemList list, quint64 revision)
        : std::optional<KdsCardItemList>(std::move(list)), m_revision(revision) {}
    quint64 revision() const { return m_revision; }
    friend bool operator==(const CardSourceState &a, const CardSourceState &b) {
        return a.m_revision == b.m_revision;
    }

private:
    quint64 m_revision = 0;
};

// The card source store: every dish line the main cashier told this KDS about. Its state is nothing until
// the first card list arrives and is never cleared afterwards. Every change sets a new state value
// (observers are notified on every set, see KdsCardItemList::sameContent); the old list is never edited.
class HomeCardSourceDataNotifier : public QObject {
    Q_OBJECT
public:
    explicit HomeCardSourceDataNotifier(QObject *parent = nullptr);
    ~HomeCardSourceDataNotifier() override;

    CardSourceState state() const { return m_state.value(); }
    QBindable<CardSourceState> bindableState() { return QBindable<CardSourceState>(&m_state); }

    // Replaces the whole state (a successful pull answer).
    void setState(const KdsCardItemList &list);
    // Reads a pull answer's card list; unreadable text is logged and leaves the state as it was.
    bool setStateFromJson(std::string_view json);

    void setPullLink(CardSourcePullLink *link) { m_link = link; }
    // Despite its name it gets nothing: it sends a pull for the full card list and returns at once; the
    // answer arrives later through setState.
    void getKdsCardItemList();

    // Applies the lines of a push (newer version wins; called or hurried lines always apply).
    void optKdsItem(const MqttKdsContent &content);
    // Reads a push content first; unreadable text is logged and applies nothing.
    bool optKdsItemFromJson(std::string_view json);

    // Applies this KDS's answered operation to the stage counts: the items as the main cashier echoed
    // them (itemId, optNum, lifeCycle, version).
    void dishStatusTransUpdateLocalSourceData(const QList<DishStatusTransItem> &items,
                                              KdsDishStatusTransType type);

    // The store's line of an itemId (the first, should the cashier have sent it twice); none when unknown.
    std::optional<ItemList> line(const QString &itemId) const;

    // Clears every line's timeout annotations so that the pipeline recomputes them with the current time.
    void refreshCardItemListTimeoutLevel();

    // Positions of the lines whose main-cashier fields changed (or that were appended) after the state of
    // `revision`, each once; none when the whole list was replaced since then or the changes are no longer
    // kept. Annotation-only changes (the timeout refresh) are not listed. Lets observers redo only the
    // lines a push touched.
    std::optional<QList<qsizetype>> changedSince(quint64 revision) const;

signals:
    void stateChanged();

private:
    // Takes the current lines out of the state so that editing them copies nothing while no observer
    // still holds them (an observer that does keeps its old value: the list detaches on the first edit).
    QList<ItemList> takeLines(KdsCardItemList *base);
    // Sets the new lines; `changed` are the positions whose cashier fields changed or that are new.
    void setLines(const KdsCardItemList &base, QList<ItemList> lines, const QList<qsizetype> &changed);
    void noteChanged(const QList<qsizetype> &positions, qsizetype lines);

    Q_OBJECT_BINDABLE_PROPERTY(HomeCardSourceDataNotifier, CardSourceState, m_state,
                               &HomeCardSourceDataNotifier::stateChanged)
    quint64 m_revision = 0;
    // The changed positions by revision since the last full set (m_fullRevision); dropped when it grows
    // beyond the number of lines, as a full recomputation is then no dearer.
    QList<std::pair<quint64, qsizetype>> m_changes;
    quint64 m_fullRevision = 0;
    // Positions of the lines of each itemId, ascending. Lines are only ever replaced or appended between
    // full sets, so positions stay valid until the next setState.
    QHash<QString, QList<qsizetype>> m_index;
    CardSourcePullLink *m_link = nullptr;
};
