/*
 * Turns two user signals into cashier pushes through a pipe: the handler writes one byte naming
 * the signal, and a socket notifier reads it on the event loop, where ordinary Qt code may run.
 */
#include "push_on_signal.h"

#include "cashier_server.h"

#include <QSocketNotifier>
#include <csignal>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

void onSignal(int signal) {
    const char byte = signal == SIGUSR1 ? 1 : 2;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

void pushOnUserSignals(CashierServer *cashier) {
    // Without a pipe no handler is installed, and the signals keep their default action, which
    // ends the process.
    if (::pipe(g_pipe) != 0) return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, cashier);
    QObject::connect(notifier, &QSocketNotifier::activated, cashier, [cashier] {
        char byte = 0;
        if (::read(g_pipe[0], &byte, 1) != 1) return;
        if (byte == 1)
            cashier->pushNewOrder();
        else
            cashier->pushRefund();
    });
    // Installed last, so the handler finds an open pipe.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
    sigaction(SIGUSR2, &action, nullptr);
}
