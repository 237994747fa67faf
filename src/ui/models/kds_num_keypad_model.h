#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The entry of the number dialog and its keypad: the text starts as the maximum, all selected; keys,
// typed characters and physical keys change it by the entry's rules, and it never holds a value above
// the maximum. The cursor is always at the end (the user cannot select text), so a key either replaces
// the whole selected text or is appended.
class KdsNumKeypadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY textChanged)
public:
    explicit KdsNumKeypadModel(QObject *parent = nullptr) : QObject(parent) {}

    int max() const { return m_max; }
    // Starts the entry again: the maximum as text, all selected.
    void setMax(int max);
    QString text() const { return m_text; }
    bool allSelected() const { return m_allSelected; }

    // A keypad key ("0".."9", "00") or typed characters: replaces the selection or is appended. Characters
    // other than digits and "." are dropped; a text starting with "." is refused; a second "." is
    // dropped; a third decimal is dropped; a value above the maximum is undone as a whole with the toast
    // "kds_digital_input_max_num_tips". Returns whether the text changed.
    Q_INVOKABLE bool insert(const QString &typed);
    // Drops the last character, wherever the cursor is.
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void clear();
    // A physical key: a digit or "." is typed, Backspace and Delete drop the last character, all others
    // are ignored. Returns whether the key was used.
    Q_INVOKABLE bool keyPressed(int key, const QString &text);
    // Confirm: an empty text or a value under 1 toasts "kds_digital_input_min_num_tips" and gives -2 (the
    // dialog stays); a text with a fractional part gives -1 (closes with nothing); otherwise the number.
    Q_INVOKABLE int confirm() const;

signals:
    void maxChanged();
    void textChanged();
    // The key press was undone because the value would exceed the maximum.
    void overMax();

private:
    void setText(const QString &text, bool allSelected);

    int m_max = 0;
    QString m_text = QStringLiteral("0");
    bool m_allSelected = true;
};
