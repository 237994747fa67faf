#pragma once

class CashierServer;

// SIGUSR1 pushes a new order and SIGUSR2 a returned dish at once, so that a test decides when the
// kitchen sees one instead of waiting for the timers.
void pushOnUserSignals(CashierServer *cashier);
