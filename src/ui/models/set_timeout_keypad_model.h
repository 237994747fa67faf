#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The minutes keypad of the timeout dialog: it shows the current value until the first key replaces it;
// "0" and "00" are ignored while the text is empty; backspace drops the last character, clear empties.
class SetTimeoutKeypadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    using QObject::QObject;

    static constexpr int kMin = 1;
    static constexpr int kMax = 180;

    QString text() const { return m_text; }
    // Starts again with the current value shown.
    Q_INVOKABLE void start(const QString &current);
    // A key: "0".."9" or "00".
    Q_INVOKABLE void press(const QString &key);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void clear();
    // The minutes when the text is a whole number from 1 to 180; otherwise the toast
    // "kds_set_time_limit_title" and -1.
    Q_INVOKABLE int confirm() const;

signals:
    void textChanged();

private:
    void setText(const QString &text);

    QString m_text;
    bool m_fresh = true;
};
