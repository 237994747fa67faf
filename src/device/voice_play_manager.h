#pragma once

#include "device/voice_audio_player.h"
#include "device/voice_play_task_queue.h"
#include "device/voice_player.h"

#include <memory>

// The standard voice player: an audio player that plays the queued announcement's files in order.
class VoicePlayManager : public VoicePlayer {
public:
    // The process-wide player on this machine's audio output, created on first use.
    static VoicePlayManager &instance();
    VoicePlayManager(std::unique_ptr<VoiceAudioPlayer> player, VoicePlayTaskQueue &queue);

    void orderVoicePlay(VoicePlayOrderType type) override;

    static QString soundAsset(const QString &sound);

private:
    void play(const QStringList &sounds, const VoicePlayTaskQueue::FinishCallback &finish);
    void onState(VoiceAudioPlayer::ProcessingState state, bool playing);
    void onError(const QString &error);
    void finishCurrent();

    std::unique_ptr<VoiceAudioPlayer> m_player;
    VoicePlayTaskQueue &m_queue;
    VoicePlayTaskQueue::FinishCallback m_finish;
    // The task's playback has been started: "loaded, not playing" then means it is ending, not that it
    // still waits to start (the backend reports "stopped" before "end of media").
    bool m_started = false;
};
