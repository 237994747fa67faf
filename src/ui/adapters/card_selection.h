#pragma once

#include "ui/models/home_card_model.h"

#include <QObject>
#include <QPointer>

// The card the keyboard works on, in a grid of cards. It follows its card (by the card's key) when a
// new card list comes in; when its card has left, the card now at its place is the selected one.
class CardSelection : public QObject {
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    enum class Move { left, right, up, down, pageUp, pageDown };

    explicit CardSelection(QObject *parent = nullptr);
    void setModel(HomeCardModel *cards);

    // -1 while nothing is selected (no cards, or no key moved yet).
    int row() const { return m_row; }
    QString key() const { return m_key; }
    // Selects the first card when none is; otherwise moves. False when there is no card.
    bool move(Move move, int pageRows);
    bool ensureSelected();
    void clear();

    // Where a move from `row` lands among `count` cards, `pageRows` rows making a page: left and right
    // walk the reading order, up and down keep the column and stop at the edges (down to a last row
    // that is short of the column takes its last card), a page keeps the column too.
    static int step(int row, int count, Move move, int pageRows);

signals:
    void rowChanged();

private:
    void follow();
    void select(int row);

    QPointer<HomeCardModel> m_cards;
    int m_row = -1;
    QString m_key;
};
