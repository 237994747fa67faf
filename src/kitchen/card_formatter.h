#pragma once

#include "kitchen/kds_card.h"
#include "kitchen/kds_enums.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// One tag of a card: its text key and its colour (ARGB).
struct CardTag {
    QString key;
    quint32 color = 0;
    bool operator==(const CardTag &) const = default;
};

// Everything a card shows, computed from its lines: texts are text keys with their arguments where the
// screen translates them; colours are ARGB.
struct CardFace {
    QString tableText;
    QString dishName;
    QList<CardTag> tags;
    QString remark; // the tag line's text after the tags
    QString level;  // the first line's timeout level, "" when none

    bool hurried = false;
    bool pendingCall = false;
    bool refunded = false;
    bool singlePiece = false;

    double opacity = 1.0;
    int elapsedHours = 0;
    int elapsedMinutes = 0;
    QString timeKey;
    QStringList timeArgs;

    double shownQuantity = 0;
    int total = 0;
    QString unit;
    bool quantityBox = false;
    QString quantityPrefix; // "<shown>/" inside the box when the shown quantity differs from the total
    QString quantityText;   // the number before the unit

    // The "details" link shows for lines of several dishes; otherwise only when the texts do not fit.
    bool detailsForLines = false;
    int textLines = 1; // lines allowed for the dish name and for the tag line

    quint32 headerColor = 0;
    quint32 titleColor = 0;
    quint32 detailsColor = 0;
    quint32 timeColor = 0;
    quint32 quantityColor = 0;

    bool operator==(const CardFace &) const = default;
};

// The rules by which a card (and the card dialogs, the undo notice and the refund notice) turn dish
// lines into what is shown. Pure functions of their inputs.
namespace CardFormatter {

// The channel label of a take-away or delivery order source ("4".."9"), "" for others.
QString channelLabel(const QString &orderSource);
// One line's table text: its table (or its pickup number) for sources "1".."3", the channel label + "#"
// + the pickup number for "4".."9", "" otherwise.
QString lineTableText(const QString &orderSource, const QString &tableDesc, const QString &pickupNum);
QString lineTableText(const ItemList &line);
// The distinct non-empty texts in first-seen order, joined with "+".
QString joinTableTexts(const QStringList &texts);
QString tableText(const KdsCard &lines);

// A number as a decimal with at least one fractional digit ("2.0", "1.5").
QString decimalText(double value);
// Whole hours and the remaining whole minutes of a duration in ms (negative counts as 0).
std::pair<int, int> hoursAndMinutes(qint64 ms);

// The face of a non-empty card; `finishedView` for a finished list.
CardFace format(const KdsCard &lines, bool finishedView, KdsCardDisplayTemplateType cardTemplate);
// True when two cards have the same face under the same view and template without formatting them: the
// same lines (shared data) and, for the first, the same timeout level, refund mark and whole minutes of
// waiting (the face shows no finer time).
bool sameFace(const KdsCard &a, const KdsCard &b);
// True when two cards have the same lines (shared data) and the same refund mark on the first: their faces
// can differ only by the timeout level and the waiting time.
bool sameLines(const KdsCard &a, const KdsCard &b);
// The face of `lines` made from `face`, that of a card with the same lines (sameLines) under the same view
// and template: only the timeout level, the time and the colours are made again, so a card whose waiting
// time moved on costs no more than that.
CardFace restamped(CardFace face, const KdsCard &lines, bool finishedView);

} // namespace CardFormatter
