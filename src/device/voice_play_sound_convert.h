#pragma once

#include "device/voice_play_order_type.h"

#include <QStringList>

// Maps an announcement to the texts it speaks and those texts to the recorded sound files' keys.
class VoicePlaySoundConvert {
public:
    // A one-element list with the announcement's text ("" for a value outside the enumeration).
    static QStringList orderToSoundKeyText(VoicePlayOrderType type);
    // Each text replaced by its sound key; a text without a recording stays as it is.
    static QStringList soundKeyTextToSoundName(const QStringList &texts);
};
