#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeCardModel;
class ProviderContainer;

// The all-day panel: for the current work mode's unfinished view, each dish with the units waiting,
// largest first, counted from the cards the grid shows; a tap on a dish shows only its cards, a second
// tap (or another view) shows them all again.
class AllDayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // One map per dish: "key", "dishName", "properties", "unitsText".
    Q_PROPERTY(QVariantList dishes READ dishes NOTIFY dishesChanged)
    Q_PROPERTY(QString filterKey READ filterKey NOTIFY filterKeyChanged)

public:
    AllDayState(ProviderContainer *container, HomeCardModel *cards, QObject *parent = nullptr);
    static AllDayState *create(QQmlEngine *, QJSEngine *);

    QVariantList dishes() const { return m_dishes; }
    QString filterKey() const;
    Q_INVOKABLE void toggle(const QString &key);

signals:
    void dishesChanged();
    void filterKeyChanged();

private:
    void recount();
    void clearFilter();

    ProviderContainer *m_container;
    HomeCardModel *m_cards;
    QVariantList m_dishes;
};
