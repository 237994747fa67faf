#include "kitchen/kds_num_input_model.h"

#include <QCoreApplication>

namespace {
// The toast's text in the chosen language with the maximum in its place; the key itself while no
// translation is loaded.
QString maxTip(int max) {
    const QString text = qtTrId("kds_digital_input_max_num_tips");
    return text.contains(QLatin1String("%1")) ? text.arg(max) : text;
}
} // namespace

bool KdsNumInputModel::change(const QString &newText) {
    bool ok = false;
    const double value = newText.toDouble(&ok);
    if (ok && value > m_max) {
        if (m_tip) m_tip(maxTip(m_max));
        return false;
    }
    m_text = newText;
    return true;
}

KdsNumInputModel::ConfirmResult KdsNumInputModel::confirm() const {
    bool ok = false;
    const double value = m_text.toDouble(&ok);
    if (m_text.isEmpty() || !ok || value < 1) {
        if (m_tip) m_tip(QStringLiteral("kds_digital_input_min_num_tips"));
        return {Confirm::stay, std::nullopt};
    }
    bool whole = false;
    const int n = m_text.toInt(&whole);
    if (!whole) return {Confirm::close, std::nullopt};
    return {Confirm::close, n};
}
