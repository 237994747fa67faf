#pragma once

#include <QObject>
#include <functional>

class QTimer;

// The get-code control: one SMS request at a time, then a 60-second countdown during which taps do
// nothing. A failed request leaves it enabled.
class VerifyCodeButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool counting READ counting NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
public:
    // Sends the SMS request (country dial code, phone) and answers true on success.
    using Sender = std::function<void(const QString &, const QString &, std::function<void(bool)>)>;

    explicit VerifyCodeButton(QObject *parent = nullptr);

    void setSender(Sender sender) { m_sender = std::move(sender); }
    // The countdown's tick (1 s).
    void setTickMs(int ms);

    bool counting() const { return m_counting; }
    int secondsLeft() const { return m_secondsLeft; }

    // A tap: an empty phone toasts its hint; while counting or while a request runs nothing happens.
    void tap(const QString &phone, const QString &countryCode, const std::function<void()> &onTap = {});
    // The button goes away: the countdown stops.
    void stop();

signals:
    void changed();

private:
    void tick();

    Sender m_sender;
    QTimer *m_timer;
    bool m_counting = false;
    bool m_requesting = false;
    int m_secondsLeft = 60;
};
