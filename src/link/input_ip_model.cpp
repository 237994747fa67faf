/*
 * Turns typed text and keypad keys into four address segments and moves the focus between them.
 * Keys build a candidate text from the stored segment, and applySegmentRules cuts or accepts it
 * before storing it, so typed and keyed input end up under the same rules. The focus moves at once
 * when an accepted segment has three digits, or through a single-shot timer after a third keypad
 * digit.
 */
#include "link/input_ip_model.h"

#include <QTimer>

InputIpModel::InputIpModel(QObject *parent) : QObject(parent), m_focusTimer(new QTimer(this)) {
    m_focusTimer->setSingleShot(true);
    connect(m_focusTimer, &QTimer::timeout, this, [this] {
        // After 3, 0, 0 in segment 0 the move is armed with the focus at 0; a "." pressed before
        // the timeout puts it at 1, and the timer then leaves it alone.
        if (m_focus == m_focusWhenArmed) setFocusIndex(m_delayedFocus);
    });
}

void InputIpModel::setFocusIndex(int index) {
    if (index < -1 || index >= segmentCount || index == m_focus) return;
    m_focus = index;
    emit focusIndexChanged();
}

bool InputIpModel::focusMovePending() const {
    return m_focusTimer->isActive();
}

bool InputIpModel::isValid() const {
    for (const QString &segment : m_segments) {
        bool ok = false;
        const int n = segment.toInt(&ok, 10);
        if (segment.isEmpty() || !ok || n < 0 || n > 255) return false;
    }
    return true;
}

void InputIpModel::setSegmentText(int index, const QString &text) {
    if (index < 0 || index >= segmentCount) return;
    applySegmentRules(index, text);
}

void InputIpModel::applySegmentRules(int index, QString text) {
    if (text.size() > 3) text.truncate(3);
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    // Digits only: a sign or a space would parse, but is not an address segment.
    const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    if (!text.isEmpty() && (!ok || !digits || n > 255)) {
        // Undoes the last keystroke: 256 becomes 25, and 1a becomes 1.
        text.chop(1);
    } else {
        // Drops one leading zero, so 05 becomes 5 while a lone 0 stays. It runs before the length
        // test below, so 012 becomes 12 and keeps the focus.
        if (text.size() > 1 && text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
        if (text.size() == 3 && index < segmentCount - 1) setFocusIndex(index + 1);
    }
    if (m_segments.at(index) == text) return;
    m_segments[index] = text;
    emit segmentsChanged();
}

void InputIpModel::appendDigits(int target, const QString &digits) {
    const QString result = m_segments.at(target) + digits;
    // A key that does not fit is dropped whole: "00" after 12 changes nothing, after 1 it gives
    // 100.
    if (result.size() > 3) return;
    const bool moveLater = result.size() == 3 && target < segmentCount - 1;
    applySegmentRules(target, result);
    if (moveLater) {
        // Moves on even when the rules cut the segment (3, 0, 0 leaves "30").
        m_delayedFocus = target + 1;
        // Read after the rules ran: for 192 they have already moved the focus, and the timer then
        // finds it in place.
        m_focusWhenArmed = m_focus;
        m_focusTimer->start(m_focusDelayMs);
    }
}

void InputIpModel::pressKey(const QString &key) {
    const int target = m_focus >= 0 ? m_focus : 0;
    if (key == QLatin1String("backspace")) {
        backspace();
    } else if (key == QLatin1String(".")) {
        if (target < segmentCount - 1 && !m_segments.at(target).isEmpty()) setFocusIndex(target + 1);
    } else if (key == QLatin1String("00") || (key.size() == 1 && key.at(0).isDigit())) {
        appendDigits(target, key);
    }
}

void InputIpModel::backspace() {
    if (m_focus < 0) return;
    QString text = m_segments.at(m_focus);
    if (text.isEmpty()) {
        // Only the focus moves; deleting in the previous segment takes another press.
        if (m_focus > 0) setFocusIndex(m_focus - 1);
        return;
    }
    text.chop(1);
    applySegmentRules(m_focus, text);
}

void InputIpModel::reset() {
    // Without this, a move armed in segment 0 would still match the focus and pull it to segment 1
    // after the reset.
    m_focusTimer->stop();
    m_segments = QStringList{QString(), QString(), QString(), QString()};
    emit segmentsChanged();
    setFocusIndex(0);
}
