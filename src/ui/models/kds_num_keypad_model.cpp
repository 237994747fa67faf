/*
 * Holds a number as text while it is typed. Keypad and physical input meet in insert(), which
 * builds a candidate apart from the current text and stores it only once it passes the checks;
 * backspace() and clear() skip them, since shortening cannot raise the value. setText() alone
 * writes the text and its selection flag, and confirm() only reads.
 */
#include "ui/models/kds_num_keypad_model.h"

#include "device/ui_seams.h"

#include <QCoreApplication>

namespace {

// Only digits and "."; when the previous text had no "." only the first new one stays.
QString filtered(const QString &previous, const QString &candidate) {
    QString out;
    bool dot = previous.contains(QLatin1Char('.'));
    bool firstDot = true;
    for (QChar ch : candidate) {
        // isDigit() also accepts digits of other scripts, hence the ASCII limit.
        if (ch.isDigit() && ch.unicode() < 128) {
            out += ch;
        } else if (ch == QLatin1Char('.')) {
            if (!dot || firstDot) out += ch;
            firstDot = false;
            dot = true;
        }
    }
    return out;
}

// The max toast in the chosen language with the maximum in its place.
QString maxTip(int max) {
    const QString text = qtTrId("kds_digital_input_max_num_tips");
    // Without a translation qtTrId() returns the id itself, which has no "%1" for arg() to fill.
    return text.contains(QLatin1String("%1")) ? text.arg(max) : text;
}

} // namespace

void KdsNumKeypadModel::setMax(int max) {
    const bool changed = m_max != max;
    m_max = max;
    // Runs for an unchanged maximum too, so setting it again discards what was typed.
    setText(QString::number(max), true);
    if (changed) emit maxChanged();
}

void KdsNumKeypadModel::setText(const QString &text, bool allSelected) {
    if (m_text == text && m_allSelected == allSelected) return;
    m_text = text;
    m_allSelected = allSelected && !text.isEmpty();
    emit textChanged();
}

bool KdsNumKeypadModel::insert(const QString &typed) {
    const QString previous = m_allSelected ? QString() : m_text;
    QString next = filtered(previous, previous + typed);
    if (next == previous) return false;
    if (next.startsWith(QLatin1Char('.'))) return false;
    const qsizetype dot = next.indexOf(QLatin1Char('.'));
    if (dot >= 0 && next.size() - dot - 1 > 2) next.chop(1);
    bool ok = false;
    const double value = next.toDouble(&ok);
    // Nothing is stored yet, so refusing is enough to undo: with maximum 20, "15" and then "0"
    // gives 150 and the text stays "15".
    if (ok && value > m_max) {
        ToastUtils::toast(maxTip(m_max));
        emit overMax();
        return false;
    }
    // Typing "7" after "1.25" is cut back to "1.25", which is no change; retyping a selected text
    // is one, because the selection ends.
    if (next == m_text && !m_allSelected) return false;
    setText(next, false);
    return true;
}

void KdsNumKeypadModel::backspace() {
    setText(m_text.left(qMax<qsizetype>(0, m_text.size() - 1)), false);
}

void KdsNumKeypadModel::clear() {
    setText(QString(), false);
}

bool KdsNumKeypadModel::keyPressed(int key, const QString &text) {
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        backspace();
        return true;
    }
    if (text.size() == 1 && (text.at(0).isDigit() || text.at(0) == QLatin1Char('.'))) {
        insert(text);
        return true;
    }
    return false;
}

int KdsNumKeypadModel::confirm() const {
    bool ok = false;
    const double value = m_text.toDouble(&ok);
    if (m_text.isEmpty() || !ok || value < 1) {
        ToastUtils::toast(QStringLiteral("kds_digital_input_min_num_tips"));
        return -2;
    }
    bool whole = false;
    // toInt() refuses any ".", so "2.0" gives -1 just as "2.5" does.
    const int n = m_text.toInt(&whole);
    return whole ? n : -1;
}
