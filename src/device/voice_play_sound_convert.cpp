/*
 * Converts in two steps, from announcement to spoken text and from text to sound name. For
 * example, newOrder becomes 你有新的订单 and then kds_new_order, which the players turn into an mp3
 * path.
 */
#include "device/voice_play_sound_convert.h"

namespace {
// Both steps share these constants. The second matches by exact comparison, so a text written out
// separately elsewhere could stop matching.
const QString kNewOrderText = QStringLiteral("你有新的订单");
const QString kTimeoutText = QStringLiteral("你有菜品超时了");
const QString kOrderReadyText = QStringLiteral("请取餐");
} // namespace

QStringList VoicePlaySoundConvert::orderToSoundKeyText(VoicePlayOrderType type) {
    switch (type) {
    case VoicePlayOrderType::newOrder:
        return {kNewOrderText};
    case VoicePlayOrderType::timeOut:
        return {kTimeoutText};
    case VoicePlayOrderType::orderReady:
        return {kOrderReadyText};
    }
    return {QString()};
}

QStringList VoicePlaySoundConvert::soundKeyTextToSoundName(const QStringList &texts) {
    QStringList names;
    names.reserve(texts.size());
    // Output keeps the input's order and length, one name per text.
    for (const QString &text : texts) {
        if (text == kNewOrderText)
            names << QStringLiteral("kds_new_order");
        else if (text == kTimeoutText)
            names << QStringLiteral("kds_timeout");
        else if (text == kOrderReadyText)
            names << QStringLiteral("kds_order_ready");
        else
            names << text;
    }
    return names;
}
