#pragma once

#include "link/cashier_session.h"

// The cashier protocol under its long-standing name, by which the sign-in and home screens reach it.
using WebSocketHandle = CashierSession;
