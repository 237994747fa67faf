#pragma once

#include "device/voice_play_task_queue.h"
#include "device/voice_player.h"
#include "device/voice_sound_engine.h"

#include <QObject>
#include <QTimer>
#include <memory>

// The voice player for Windows 7/8 and unknown PCs (or when forced): a simple sound engine that
// plays the announcement's sounds one at a time, waiting each sound's length before the next.
class VoicePlayWin7Manager : public QObject, public VoicePlayer {
    Q_OBJECT
public:
    static VoicePlayWin7Manager &instance();
    VoicePlayWin7Manager(std::unique_ptr<VoiceSoundEngine> engine, VoicePlayTaskQueue &queue);

    void orderVoicePlay(VoicePlayOrderType type) override;

    // How long a sound may take to start: the standard player's limit for a sound of unknown length.
    static constexpr int kStartLimitMs = 15000;
    void setStartLimitMs(int ms) { m_startLimitMs = ms; }

private:
    void play(const QStringList &sounds, const VoicePlayTaskQueue::FinishCallback &finish);
    void playFrom(const QStringList &sounds, int index, quint64 run);
    void fail(quint64 run);
    void finishRun(quint64 run);

    std::unique_ptr<VoiceSoundEngine> m_engine;
    VoicePlayTaskQueue &m_queue;
    VoicePlayTaskQueue::FinishCallback m_finish;
    quint64 m_run = 0; // the playback in progress; late steps of an older one stop quietly
    // An engine that never reports would hold every later announcement: past the limit the sound
    // counts as failed.
    QTimer m_startWatchdog;
    int m_startLimitMs = kStartLimitMs;
};
