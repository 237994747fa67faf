/*
 * Creates the one user holder on first use; callers share it.
 */
#include "cloud/user_info_manager.h"

UserInfoManager &UserInfoManager::instance() {
    static UserInfoManager manager;
    return manager;
}
