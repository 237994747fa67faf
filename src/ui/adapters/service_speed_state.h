#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "kitchen/service_speed_figures.h"

class ProviderContainer;

// The "service speed" page: per clock hour of the display range the median and 90th percentile from the
// order to the end of each stage (as chart series), the five slowest dishes, and the per-dish rows
// exported to CSV in the user's Documents folder. Computed when asked (the page opens).
class ServiceSpeedState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    // The hours' labels ("10:00"), oldest first.
    Q_PROPERTY(QStringList hourLabels READ hourLabels NOTIFY figuresChanged)
    // One map per stage: "stageKey", "median" and "p90" (minutes per hour, -1 where none counted).
    Q_PROPERTY(QVariantList series READ series NOTIFY figuresChanged)
    // The chart's top in minutes: the largest figure rounded up to a multiple of four (at least four).
    Q_PROPERTY(int scaleMinutes READ scaleMinutes NOTIFY figuresChanged)
    // Up to five maps: "dish", "counted", "medianText", "p90Text" (minutes with one decimal).
    Q_PROPERTY(QVariantList slowest READ slowest NOTIFY figuresChanged)
    Q_PROPERTY(int dishCount READ dishCount NOTIFY figuresChanged)
    // After an export: the file written, or the reason it was not.
    Q_PROPERTY(QString exportPath READ exportPath NOTIFY exported)
    Q_PROPERTY(QString exportError READ exportError NOTIFY exported)

public:
    explicit ServiceSpeedState(ProviderContainer *container, QObject *parent = nullptr);
    static ServiceSpeedState *create(QQmlEngine *, QJSEngine *);

    bool enabled() const;
    QStringList hourLabels() const { return m_hourLabels; }
    QVariantList series() const { return m_series; }
    int scaleMinutes() const { return m_scaleMinutes; }
    QVariantList slowest() const { return m_slowest; }
    int dishCount() const { return int(m_speed.dishes.size()); }
    QString exportPath() const { return m_exportPath; }
    QString exportError() const { return m_exportError; }

    Q_INVOKABLE void refresh();
    // Writes the per-dish rows to a new file in the Documents folder.
    Q_INVOKABLE void exportCsv();

signals:
    void figuresChanged();
    void exported();

private:
    void publish();

    ProviderContainer *m_container;
    ServiceSpeed m_speed;
    QStringList m_hourLabels;
    QVariantList m_series;
    int m_scaleMinutes = 5;
    QVariantList m_slowest;
    QString m_exportPath;
    QString m_exportError;
};
