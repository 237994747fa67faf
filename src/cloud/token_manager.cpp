/*
 * Creates the one token holder on first use and shares it.
 */
#include "cloud/token_manager.h"

TokenManager &TokenManager::instance() {
    static TokenManager manager;
    return manager;
}
