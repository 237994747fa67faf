/*
 * Turns a tap into one SMS-code request and, when that succeeds, a countdown from 60. A tap passes
 * the empty-phone and busy checks before it reaches the replaceable sender. The sender's answer
 * clears the requesting flag, then either starts the timer or leaves the button ready for another
 * try.
 */
#include "app/verify_code_button.h"

#include "cloud/network_repository.h"
#include "device/ui_seams.h"

#include <QPointer>
#include <QTimer>

VerifyCodeButton::VerifyCodeButton(QObject *parent) : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &VerifyCodeButton::tick);
    m_sender = [](const QString &country, const QString &phone, std::function<void(bool)> done) {
        NetworkRepository::instance().sendSmsCode(country, phone, std::move(done));
    };
}

void VerifyCodeButton::setTickMs(int ms) {
    m_timer->setInterval(ms);
}

void VerifyCodeButton::tap(const QString &phone, const QString &countryCode,
                           const std::function<void()> &onTap) {
    if (phone.isEmpty()) {
        ToastUtils::toast(QStringLiteral("kds_login_input_phone_title"));
        return;
    }
    // A second request while one runs would send two codes; the first answer decides.
    if (m_counting || m_requesting) return;
    if (onTap) onTap();
    m_requesting = true;
    // The answer can arrive after the button is destroyed; the guarded pointer is then null and
    // the answer is dropped.
    QPointer<VerifyCodeButton> self(this);
    m_sender(countryCode, phone, [self](bool sent) {
        if (!self) return;
        self->m_requesting = false;
        if (!sent) return;
        self->m_counting = true;
        self->m_secondsLeft = 60;
        self->m_timer->start();
        emit self->changed();
    });
}

void VerifyCodeButton::tick() {
    // Ticks 1 to 60 take the count from 60 to 0; tick 61 finds 0 and ends the countdown, so 0
    // stays visible for one interval.
    if (m_secondsLeft > 0) {
        --m_secondsLeft;
    } else {
        m_timer->stop();
        m_counting = false;
    }
    emit changed();
}

void VerifyCodeButton::stop() {
    m_timer->stop();
    if (!m_counting) return;
    m_counting = false;
    m_secondsLeft = 60;
    emit changed();
}
