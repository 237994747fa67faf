/*
 * Turns the order lines of the home cards into the chart series, labels and slowest-dish rows of a
 * QML page, and writes the per-dish rows to a CSV file. refresh() computes the figures into
 * m_speed, and publish() derives the displayed values from it before announcing them with one
 * signal. exportCsv() reads the same m_speed without recomputing, so it exports what the last
 * refresh() found.
 */
#include "ui/adapters/service_speed_state.h"

#include "device/sp_feature_keys.h"
#include "device/sp_util.h"
#include "state/home_card_data_providers.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

namespace {

// An index outside 0 to 2 gives an empty string, because value() does not assert as at() would.
QString stageKey(int index) {
    static const QStringList keys{QStringLiteral("kds_side_ingredients_title"),
                                  QStringLiteral("kds_cooking_title"),
                                  QStringLiteral("kds_food_delivery_title")};
    return keys.value(index);
}

double minutes(qint64 ms) {
    return double(ms) / 60'000.0;
}

// One decimal is kept, so 90,000 ms becomes "1.5".
QString minutesText(qint64 ms) {
    return QString::number(minutes(ms), 'f', 1);
}

} // namespace

ServiceSpeedState::ServiceSpeedState(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_container(container) {}

ServiceSpeedState *ServiceSpeedState::create(QQmlEngine *, QJSEngine *) {
    // Built on the first call and kept for the life of the process; it has no parent, and keep()
    // stops the engine from deleting it.
    static ServiceSpeedState *state = new ServiceSpeedState(&QmlInstances::container());
    return QmlInstances::keep(*state);
}

// A missing key counts as enabled; only a stored 0 turns the page off.
bool ServiceSpeedState::enabled() const {
    const SpUtil &sp = SpUtil::instance();
    return !sp.containsKey(SpKeys::serviceSpeed) || sp.getInt(SpKeys::serviceSpeed, 1) != 0;
}

void ServiceSpeedState::refresh() {
    const CardSourceState state = m_container->homeCardSourceDataProvider();
    // Without a source state the figures are computed over an empty list, so publish() still runs
    // and replaces the earlier results.
    const QList<ItemList> lines = state ? state->lines() : QList<ItemList>{};
    const qint64 now = m_container->homeCardData()->now();
    // Local offset from UTC at that moment, in milliseconds: UTC+8 is 28,800 s, which gives
    // 28,800,000.
    const qint64 offset = qint64(QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc()) * 1000;
    m_speed = ServiceSpeedFigures::compute(lines, now, m_container->orderDisplayRangeProvider().value_or(2),
                                           offset);
    publish();
}

void ServiceSpeedState::publish() {
    m_hourLabels.clear();
    // Largest counted 90th percentile in minutes, from which the scale below is derived: 9.2 gives
    // ceil(2.3) * 4 = 12, and 0 gives the minimum of 4.
    double top = 0;
    QList<QVariantList> medians(3), p90s(3);
    for (const HourSpeed &h : m_speed.hours) {
        m_hourLabels << QDateTime::fromMSecsSinceEpoch(h.hourStart).toString(QStringLiteral("HH:mm"));
        for (int s = 0; s < 3 && s < h.stages.size(); ++s) {
            const StageTimeFigures &f = h.stages.at(s);
            // An hour with nothing counted still adds a -1, so the later points stay under their
            // own hour labels.
            medians[s] << (f.counted > 0 ? minutes(f.medianMs) : -1.0);
            p90s[s] << (f.counted > 0 ? minutes(f.percentile90Ms) : -1.0);
            if (f.counted > 0) top = std::max(top, minutes(f.percentile90Ms));
        }
    }
    m_series.clear();
    for (int s = 0; s < 3; ++s)
        m_series << QVariantMap{{QStringLiteral("stageKey"), stageKey(s)},
                                {QStringLiteral("median"), medians[s]},
                                {QStringLiteral("p90"), p90s[s]}};
    // Four whole-minute gridlines.
    m_scaleMinutes = std::max(4, int(std::ceil(top / 4.0)) * 4);
    m_slowest.clear();
    // Takes the first five in the order compute() delivered them; mid() accepts a shorter list,
    // and m_speed.dishes stays whole for the export.
    for (const DishSpeed &d : m_speed.dishes.mid(0, 5))
        m_slowest << QVariantMap{{QStringLiteral("dish"), d.dish},
                                 {QStringLiteral("counted"), d.counted},
                                 {QStringLiteral("medianText"), minutesText(d.medianMs)},
                                 {QStringLiteral("p90Text"), minutesText(d.percentile90Ms)}};
    emit figuresChanged();
}

void ServiceSpeedState::exportCsv() {
    // Both results are cleared first, so a success never shows next to the error of an earlier
    // attempt.
    m_exportPath.clear();
    m_exportError.clear();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QDir(dir).filePath(
        QStringLiteral("kds-speed-%1.csv")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const QString text = ServiceSpeedFigures::csv(
        m_speed.dishes, {qtTrId("kds_speed_csv_dish"), qtTrId("kds_speed_csv_count"),
                         qtTrId("kds_speed_csv_median"), qtTrId("kds_speed_csv_p90")});
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves no partial CSV. The steps below are chained with &&, so the first failure skips the
    // rest, including the commit.
    QSaveFile file(path);
    // A byte order mark, so that spreadsheet programs read the Chinese dish names as UTF-8.
    const bool ok = !dir.isEmpty() && QDir().mkpath(dir) && file.open(QIODevice::WriteOnly) &&
                    file.write("\xEF\xBB\xBF") == 3 && file.write(text.toUtf8()) >= 0 && file.commit();
    if (ok)
        m_exportPath = QDir::toNativeSeparators(path);
    else
        m_exportError = file.errorString().isEmpty() ? QDir::toNativeSeparators(path) : file.errorString();
    emit exported();
}
