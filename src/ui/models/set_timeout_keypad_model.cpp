/*
 * Edits a minutes text key by key and checks its range only in confirm(), so a text such as "999"
 * can stand until then. start() sets m_fresh, which makes the next accepted key replace the shown
 * value; every edit ends that state.
 */
#include "ui/models/set_timeout_keypad_model.h"

#include "device/ui_seams.h"

#include <QRegularExpression>
#include <utility>

void SetTimeoutKeypadModel::setText(const QString &text) {
    if (m_text == text) return;
    m_text = text;
    emit textChanged();
}

void SetTimeoutKeypadModel::start(const QString &current) {
    m_fresh = true;
    setText(current);
}

void SetTimeoutKeypadModel::press(const QString &key) {
    static const QRegularExpression digits(QStringLiteral("^(\\d|00)$"));
    if (!digits.match(key).hasMatch()) return;
    // The flag is used up even by a zero: after start("30"), "0" empties the text, while "5" gives
    // "5".
    const QString base = std::exchange(m_fresh, false) ? QString() : m_text;
    // A number does not start with zeros.
    if (base.isEmpty() && key.startsWith(QLatin1Char('0'))) {
        setText(base);
        return;
    }
    // Three digits are more than the largest timeout already; more would only overflow.
    setText((base + key).left(4));
}

void SetTimeoutKeypadModel::backspace() {
    // The shown value is now being edited: "30" becomes "3", and a following "5" gives "35"
    // instead of replacing it.
    m_fresh = false;
    setText(m_text.left(qMax<qsizetype>(0, m_text.size() - 1)));
}

void SetTimeoutKeypadModel::clear() {
    m_fresh = false;
    setText(QString());
}

int SetTimeoutKeypadModel::confirm() const {
    bool ok = false;
    const int minutes = m_text.toInt(&ok);
    if (!ok || minutes < kMin || minutes > kMax) {
        ToastUtils::toast(QStringLiteral("kds_set_time_limit_title"));
        return -1;
    }
    return minutes;
}
