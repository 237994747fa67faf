/*
 * Routes each announcement request to one player. A hook, when set, takes the request before
 * anything else is consulted; otherwise the stored switch and then the predicate decide. The
 * choice is made afresh on every call, so a replaced predicate or player applies from the next
 * request.
 */
#include "device/voice_play_handle.h"

#include "device/device_info_util.h"
#include "device/log_work.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "device/voice_play_manager.h"
#include "device/voice_play_win7_manager.h"

namespace {
bool deviceIsWin7OrWin8OrUnknown() {
    return DeviceInfoUtil::instance().isWin7OrWin8OrUnKnowPC();
}

std::function<bool()> g_isWin7 = deviceIsWin7OrWin8OrUnknown;
std::function<void(VoicePlayOrderType)> g_hook;
// Not owned: a player set here must outlive its use. Null selects the process-wide instance, which
// is then created no earlier than its first announcement.
VoicePlayer *g_standard = nullptr;
VoicePlayer *g_win7 = nullptr;
} // namespace

void VoicePlayHandle::orderVoicePlay(VoicePlayOrderType type) {
    if (g_hook) {
        g_hook(type);
        return;
    }
    const bool forced = SpUtil::instance().getBool(SpKeys::win7VoicePlaySwitch);
    if (forced) LogWork::instance().writeLog(QStringLiteral("已开启win7播报流程"), LogErrorType::voicePlay);
    // A forced switch short-circuits the test, so the predicate is not run.
    if (forced || g_isWin7()) {
        (g_win7 ? *g_win7 : VoicePlayWin7Manager::instance()).orderVoicePlay(type);
    } else {
        (g_standard ? *g_standard : VoicePlayManager::instance()).orderVoicePlay(type);
    }
}

void VoicePlayHandle::setWin7Predicate(std::function<bool()> isWin7OrWin8OrUnknown) {
    // The predicate is never left empty, because calling an empty std::function throws.
    g_isWin7 = isWin7OrWin8OrUnknown ? std::move(isWin7OrWin8OrUnknown) : deviceIsWin7OrWin8OrUnknown;
}

void VoicePlayHandle::setPlayerForTest(std::function<void(VoicePlayOrderType)> hook) {
    g_hook = std::move(hook);
}

void VoicePlayHandle::setPlayersForTest(VoicePlayer *standard, VoicePlayer *win7) {
    g_standard = standard;
    g_win7 = win7;
}
