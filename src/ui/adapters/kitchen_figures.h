#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ProviderContainer;

// The kitchen manager's figures for the personal-centre drawer: per stage, how long dishes took from the
// order to the end of the stage (median and 90th percentile) over the display range, and how many were
// counted. Computed when asked (the drawer opens), from the card store the screens read.
class KitchenFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // One map per stage: "stageKey" (the stage's title key), "countedText", "medianMinutes", "p90Minutes".
    Q_PROPERTY(QVariantList makingTimes READ makingTimes NOTIFY makingTimesChanged)

public:
    explicit KitchenFigures(ProviderContainer *container, QObject *parent = nullptr);
    static KitchenFigures *create(QQmlEngine *, QJSEngine *);

    QVariantList makingTimes() const { return m_makingTimes; }
    Q_INVOKABLE void refresh();

signals:
    void makingTimesChanged();

private:
    ProviderContainer *m_container;
    QVariantList m_makingTimes;
};
