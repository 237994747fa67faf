#pragma once

#include "kitchen/card_formatter.h"
#include "kitchen/card_tap_guard.h"
#include "state/card_view_feed.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class CardHighlightSettings;
class LineChangeTracker;
class ProviderContainer;

// The cards of the current work mode and sub-view, one row per card, with every shown value computed in
// C++. A new card list is applied by difference, keyed by each card's stable key, so that the grid keeps
// its scroll position and the delegates of the cards that stay.
class HomeCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read HomeState.cards")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        TableTextRole,
        DishNameRole,
        TagsRole,
        RemarkRole,
        LevelRole,
        OpacityRole,
        ElapsedHoursRole,
        ElapsedMinutesRole,
        TimeKeyRole,
        TimeArgsRole,
        ShownQuantityRole,
        TotalRole,
        UnitRole,
        QuantityBoxRole,
        QuantityPrefixRole,
        QuantityTextRole,
        DetailsForLinesRole,
        TextLinesRole,
        HeaderColorRole,
        TitleColorRole,
        DetailsColorRole,
        TimeColorRole,
        QuantityColorRole,
        PendingCallRole,
        LineCountRole,
        PendingBumpRole,
        ChangeMarkedRole,
        ChangeTextsRole,
        AllergenItemsRole,
    };
    Q_ENUM(Role)

    // The home grid: follows the container's current view by its changes (see CardViewFeed).
    explicit HomeCardModel(ProviderContainer *container, QObject *parent = nullptr);
    // A card list of its own (the search results, the merge detail dialog's groups), given by setCards.
    explicit HomeCardModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // The card's lines, for the tap operations.
    KdsCard card(int row) const;
    QString key(int row) const;
    // The card's total goods count (the number dialog's title shows it).
    int total(int row) const;
    // The current view's cards as the home grid follows them (none for a model of its own).
    CardViewFeed *feed() const { return m_feed; }
    // Whether the cards are those of a finished view.
    bool finishedView() const { return m_finished; }
    // Shows only the cards of one dish (an all-day count's key); an empty key shows every card again.
    void setDishFilter(const QString &key);
    QString dishFilter() const { return m_dishFilter; }
    // Applies a new card list by difference.
    void setCards(const KdsCardList &cards, bool finishedView, KdsCardDisplayTemplateType cardTemplate);

    // Formats every card again after a language switch (the header names the take-away channel).
    void retranslate();

    // A card's key: its first line's itemId, with the number of earlier cards of the same first line
    // (units of one line are cards of their own).
    static QStringList keysOf(const KdsCardList &cards);

    // Which lines wait with a dish operation that the main cashier has not taken yet (the cards' pending
    // mark); `changed` says when that may have changed.
    void setPendingSource(std::function<bool(const QString &itemId)> isPending);
    void pendingChanged();
    bool isPending(int row) const;
    // The changes still to be seen and the allergen words (either may be none); `highlightsChanged` says
    // when what they give may have changed, `linesChanged` that only the marks of these lines did.
    void setHighlightSources(const LineChangeTracker *changes, const CardHighlightSettings *settings);
    void highlightsChanged();
    void linesChanged(const QStringList &itemIds);
    // The itemIds of the card's lines, each once.
    QStringList itemIds(int row) const;

    // Whether a tap on `row` may act (see CardTapGuard): the guard hears of every row this model moves.
    bool acceptTap(int row, bool requestInFlight);
    // The monotonic milliseconds every model's guard reads; tests drive their own (none: the steady clock).
    static void setTapClock(std::function<qint64()> clock);

signals:
    void countChanged();
    // A new card list is in place (after all of its row changes).
    void cardsApplied();

public:
    using Place = KeptCardList::Place;
    // One row (public only so that the row list may be declared movable as plain memory below: a row
    // that comes or leaves in the middle of thousands then moves no row's fields one by one).
    struct Row {
        QString key;
        KdsCard card;
        CardFace face;
        bool faceKept = false; // in a new list: the face is that of the current row of the same key
        Place place{};         // the home grid's rows: where the card stands in the view's kept list
    };

private:
    void sync();
    void applyList(const KdsCardList &cards, const std::vector<Place> &places, bool finishedView,
                   KdsCardDisplayTemplateType cardTemplate);
    void applyChanges(const std::vector<CardViewFeed::Card> &removed,
                      const std::vector<CardViewFeed::Card> &added,
                      const std::vector<CardViewFeed::Card> &aged);
    void restamp(const std::vector<CardViewFeed::Card> &aged, std::vector<Place> &changed);
    int rowAt(const Place &place) const;
    int lowerRow(const Place &place) const;
    void removeRowAt(int row);
    int moveRowTo(int row, const CardViewFeed::Card &card);
    void insertRow(const CardViewFeed::Card &card);
    void indexPlace(const QString &id, const Place &place);
    void unindexPlace(const QString &id, const Place &place);
    void renumber(const QString &id, std::vector<Place> &changed);
    void watchLayout();
    QHash<QString, qsizetype> rowsByKey() const;
    void removeGone(const std::vector<bool> &stays);
    void placeAndInsert(const QList<Row> &next, const QHash<QString, qsizetype> &present);
    void emitChanges(const QList<Row> &next);

    ProviderContainer *m_container;
    CardViewFeed *m_feed = nullptr;
    QList<Row> m_rows;
    // The home grid: the places of the rows of each first line, in order (a row's key counts them).
    QHash<QString, std::vector<Place>> m_placesOfLine;
    bool m_finished = false;
    KdsCardDisplayTemplateType m_template = KdsCardDisplayTemplateType::middle;
    QString m_dishFilter;
    CardTapGuard m_tapGuard;
    std::function<bool(const QString &)> m_isPending;
    const LineChangeTracker *m_changes = nullptr;
    const CardHighlightSettings *m_highlights = nullptr;
    QVariantList changeTexts(int row) const;
    QStringList allergenItems(int row) const;
};

// Every member is a Qt value or a plain one that holds no pointer into itself.
Q_DECLARE_TYPEINFO(HomeCardModel::Row, Q_RELOCATABLE_TYPE);
