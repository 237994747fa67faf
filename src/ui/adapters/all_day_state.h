#pragma once

#include "kitchen/all_day_counts.h"
#include "state/card_view_feed.h"
#include "ui/models/all_day_model.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeCardModel;
class ProviderContainer;

// The all-day panel: for the current work mode's unfinished view, each dish with the units waiting,
// largest first, counted from the cards the grid shows (before a dish is chosen); a tap on a dish shows
// only its cards, a second tap (or another view) shows them all again. The counts follow the grid's
// changes: a push counts out the cards it took away and counts in those it brought.
class AllDayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AllDayModel *model READ model CONSTANT)
    Q_PROPERTY(QString filterKey READ filterKey NOTIFY filterKeyChanged)

public:
    AllDayState(ProviderContainer *container, HomeCardModel *cards, QObject *parent = nullptr);
    static AllDayState *create(QQmlEngine *, QJSEngine *);

    AllDayModel *model() { return &m_model; }
    // One map per dish, in row order: "key", "dishName", "properties", "unitsText".
    QVariantList dishes() const;
    QString filterKey() const;
    Q_INVOKABLE void toggle(const QString &key);

signals:
    void filterKeyChanged();

private:
    bool unfinishedView() const;
    void recount();
    void follow(const std::vector<CardViewFeed::Card> &removed, const std::vector<CardViewFeed::Card> &added);
    void show(const QSet<QString> &touched);
    void clearFilter();

    ProviderContainer *m_container;
    HomeCardModel *m_cards;
    AllDayTally m_tally;
    AllDayModel m_model;
};
