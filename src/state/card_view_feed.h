#pragma once

#include "kitchen/kept_card_list.h"

#include <QObject>
#include <map>
#include <vector>

class HomeCardDataProviders;

// The cards of the current view after its source and status filters, each with its place in the view's
// kept list, told to the screens by change: a push hands on only the cards of the slots it touched, so a
// screen that follows it does no work for the cards that stay. The cards' waiting times are those of the
// read that brought them; a card whose shown waiting time (whole minutes) moved on since the last read
// comes again with the changes, and every card is read again when the view, its filters, the settings or
// the whole card list change, or when a minute or more passed between two reads.
class CardViewFeed : public QObject {
    Q_OBJECT
public:
    using Card = KeptCardList::PlacedCard;

    explicit CardViewFeed(HomeCardDataProviders *data, QObject *parent = nullptr);

    // Brings the cards up to date and tells what changed (the feed does this itself on every change of
    // the card lists or of the view).
    void update();

    // The current cards, in order.
    std::vector<Card> cards() const;
    // Whether the view's order is that of a finished list (see KeptCardList::before).
    bool finishedOrder() const { return m_less.finished; }
    // Whether a place comes before another in the current view.
    bool before(const KeptCardList::Place &a, const KeptCardList::Place &b) const { return m_less(a, b); }

signals:
    // Anything may have changed: read cards().
    void reset();
    // The cards of `removed` (as they were, at their old places) left and those of `added` came, in order;
    // a card in both (KeptCardList::Place::sameCard) changed or moved. The cards of `aged` stayed where
    // they were with the same lines and only their shown waiting time (whole minutes) moved on. Sent on
    // every change of the lists, also when nothing of the view changed.
    void changed(const std::vector<CardViewFeed::Card> &removed, const std::vector<CardViewFeed::Card> &added,
                 const std::vector<CardViewFeed::Card> &aged);

private:
    struct PlaceLess {
        bool finished = false;
        bool operator()(const KeptCardList::Place &a, const KeptCardList::Place &b) const {
            return KeptCardList::before(finished, a, b);
        }
    };
    struct Basis {
        const KeptCardList *list = nullptr;
        quint64 generation = 0;
        HomeViewChoice view;
        bool operator==(const Basis &) const = default;
    };
    void readAll(KeptCardList *list, qint64 now);
    std::vector<Card> readChanges(KeptCardList *list, qint64 now, std::vector<Card> &removed,
                                  std::vector<Card> &aged);
    std::optional<KdsCard> shown(const KdsCard &card) const;
    void log() const;

    HomeCardDataProviders *m_data;
    std::optional<Basis> m_basis;
    qint64 m_readAt = 0;
    PlaceLess m_less;
    std::map<KeptCardList::Place, KdsCard, PlaceLess> m_cards;
};
