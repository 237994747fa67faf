#pragma once

#include <QObject>
#include <QStringList>

class QTimer;

// The manual-entry address: four segments, the focused one, the keypad and the segment rules. Every
// change of a segment's text goes through the segment rules; the connect button is active only while
// the address is valid.
class InputIpModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList segments READ segments NOTIFY segmentsChanged)
    Q_PROPERTY(int focusIndex READ focusIndex WRITE setFocusIndex NOTIFY focusIndexChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY segmentsChanged)
public:
    static constexpr int segmentCount = 4;

    explicit InputIpModel(QObject *parent = nullptr);

    QStringList segments() const { return m_segments; }
    // -1 when no segment has the focus.
    int focusIndex() const { return m_focus; }
    void setFocusIndex(int index);
    bool isValid() const;
    // The four segments joined with ".".
    QString address() const { return m_segments.join(QLatin1Char('.')); }

    // The delay after which a third keypad digit moves the focus on (100 ms).
    void setFocusDelayMs(int ms) { m_focusDelayMs = ms; }
    bool focusMovePending() const;

    // A segment's text changed (typed or pasted): the segment rules apply.
    Q_INVOKABLE void setSegmentText(int index, const QString &text);
    // A keypad key: "0".."9", "00", "." or "backspace".
    Q_INVOKABLE void pressKey(const QString &key);
    // Backspace of the key or of a physical keyboard: the focused segment only.
    Q_INVOKABLE void backspace();
    // Every segment empty and the first one focused, as the view opens.
    Q_INVOKABLE void reset();

signals:
    void segmentsChanged();
    void focusIndexChanged();

private:
    void applySegmentRules(int index, QString text);
    void appendDigits(int target, const QString &digits);

    QStringList m_segments{QString(), QString(), QString(), QString()};
    int m_focus = -1;
    int m_focusDelayMs = 100;
    QTimer *m_focusTimer;
    int m_delayedFocus = -1;
    // Where the focus was when the delayed move was armed; a key or tap that moves it meanwhile wins.
    int m_focusWhenArmed = -1;
};
