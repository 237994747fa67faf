#pragma once

#include <QString>
#include <functional>
#include <optional>

// The rules of the number dialog that asks how many units to move: it opens with the maximum as its
// text, never holds a value above the maximum, and on confirm gives a whole number, nothing for a text
// with a fractional part, or stays open (with a toast) for an empty text or a value below 1. The toasts
// go to `tip`.
class KdsNumInputModel {
public:
    explicit KdsNumInputModel(int max, std::function<void(const QString &text)> tip = {})
        : m_max(max), m_text(QString::number(max)), m_tip(std::move(tip)) {}

    int max() const { return m_max; }
    QString text() const { return m_text; }

    // A typed change: taken unless its value exceeds the maximum, which keeps the previous text and
    // toasts "kds_digital_input_max_num_tips" with the maximum. Returns whether it was taken.
    bool change(const QString &newText);

    enum class Confirm { stay, close };
    struct ConfirmResult {
        Confirm action;
        std::optional<int> value; // when closing: the whole number, or none for a fractional text
    };
    // Confirm: an empty text or a value below 1 toasts "kds_digital_input_min_num_tips" and stays.
    ConfirmResult confirm() const;

private:
    int m_max;
    QString m_text;
    std::function<void(const QString &)> m_tip;
};
