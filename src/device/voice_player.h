#pragma once

#include "device/voice_play_order_type.h"

// One of the two voice players, as VoicePlayHandle sees it.
class VoicePlayer {
public:
    virtual ~VoicePlayer() = default;
    virtual void orderVoicePlay(VoicePlayOrderType type) = 0;
};
