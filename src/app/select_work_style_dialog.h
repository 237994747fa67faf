#pragma once

#include "kitchen/kds_enums.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

// The work-style choice of a device's first configuration, without its look: three tiles that a tap
// toggles; confirm gives the chosen modes sorted by their codes as integers (nothing chosen: a toast and
// the dialog stays); closing it otherwise gives none.
class SelectWorkStyleDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // One flag per tile in the order side ingredients, cooking, food delivery.
    Q_PROPERTY(QList<bool> selected READ selected NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    // Opened with the current modes (the settings): the tiles start from them and cancel is offered.
    Q_PROPERTY(bool cancelShown READ cancelShown NOTIFY changed)
public:
    using Chosen = std::function<void(std::optional<QList<KdsWorkModeType>>)>;
    using QObject::QObject;

    bool shown() const { return m_shown; }
    QList<bool> selected() const { return m_selected; }
    static QStringList titles();
    static QList<KdsWorkModeType> tiles();

    bool cancelShown() const { return m_cancelShown; }
    void open(Chosen chosen, const std::optional<QList<KdsWorkModeType>> &current = std::nullopt);
    Q_INVOKABLE void toggle(int index);
    Q_INVOKABLE void confirm();
    // Closed without a choice (a tap outside, the back action).
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    void close(std::optional<QList<KdsWorkModeType>> result);

    Chosen m_chosen;
    bool m_shown = false;
    bool m_cancelShown = false;
    QList<bool> m_selected{false, false, false};
};
