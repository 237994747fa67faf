/*
 * Keeps a selected row together with its card's key, so that the selection can find its card again
 * after the list changes. step() is pure arithmetic on row numbers; the other methods go through
 * select() or clear(), which signal only when the row number changes.
 */
#include "ui/adapters/card_selection.h"

#include <algorithm>

CardSelection::CardSelection(QObject *parent) : QObject(parent) {}

void CardSelection::setModel(HomeCardModel *cards) {
    if (m_cards == cards) return;
    // The old model's updates must stop, or they would move a selection that belongs to the new
    // one.
    if (m_cards) disconnect(m_cards, nullptr, this, nullptr);
    m_cards = cards;
    if (cards) connect(cards, &HomeCardModel::cardsApplied, this, &CardSelection::follow);
    clear();
}

int CardSelection::step(int row, int count, Move move, int pageRows) {
    if (count <= 0) return -1;
    row = std::clamp(row, 0, count - 1);
    const int lastRow = (count - 1) / kColumns;
    const int column = row % kColumns;
    // The card at (line, column), or the line's last card when the line is shorter.
    const auto at = [&](int line) { return std::min(line * kColumns + column, count - 1); };
    const int line = row / kColumns;
    switch (move) {
    case Move::left:
        return std::max(0, row - 1);
    case Move::right:
        return std::min(count - 1, row + 1);
    case Move::up:
        return line > 0 ? at(line - 1) : row;
    case Move::down:
        return line < lastRow ? at(line + 1) : row;
    case Move::pageUp:
        return at(std::max(0, line - std::max(1, pageRows)));
    case Move::pageDown:
        return at(std::min(lastRow, line + std::max(1, pageRows)));
    }
    return row;
}

bool CardSelection::ensureSelected() {
    if (!m_cards || m_cards->count() == 0) return false;
    if (m_row < 0) select(0);
    return true;
}

bool CardSelection::move(Move move, int pageRows) {
    if (!m_cards || m_cards->count() == 0) return false;
    if (m_row < 0) {
        select(0);
        return true;
    }
    select(step(m_row, m_cards->count(), move, pageRows));
    return true;
}

void CardSelection::clear() {
    m_key.clear();
    if (m_row == -1) return;
    m_row = -1;
    emit rowChanged();
}

void CardSelection::select(int row) {
    // The key is renewed even when the row stays the same, since another card may now stand there
    // and follow() searches by key.
    m_key = row >= 0 ? m_cards->key(row) : QString();
    if (m_row == row) return;
    m_row = row;
    emit rowChanged();
}

void CardSelection::follow() {
    if (m_row < 0 || !m_cards) return;
    const int count = m_cards->count();
    for (int i = 0; i < count; ++i) {
        if (m_cards->key(i) == m_key) {
            select(i);
            return;
        }
    }
    // The card has left: the one now at its place (the last when the list got shorter).
    select(count > 0 ? std::min(m_row, count - 1) : -1);
}
