#pragma once

#include "device/voice_play_order_type.h"

#include <functional>

class VoicePlayer;

// The single entry point for announcements: picks the Windows 7/8 player when the user forces it
// ("win7VoicePlaySwitch") or the PC is Windows 7/8 or unknown, the standard player otherwise.
class VoicePlayHandle {
public:
    static void orderVoicePlay(VoicePlayOrderType type);

    // Whether this PC needs the simple player; by default the device identity's Windows 7/8/unknown
    // rule (tests and other platforms replace it; empty restores it).
    static void setWin7Predicate(std::function<bool()> isWin7OrWin8OrUnknown);

    // Tests of the callers: every request goes to `hook` instead of a player (empty restores them).
    static void setPlayerForTest(std::function<void(VoicePlayOrderType)> hook);
    // Tests of the choice: the two players (nullptr restores the process-wide ones).
    static void setPlayersForTest(VoicePlayer *standard, VoicePlayer *win7);
};
