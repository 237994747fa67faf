/*
 * Plays a queued announcement file by file on a simple engine. The queue calls play(), and
 * playFrom() then loads one sound, waits out its reported length on a timer and calls itself with
 * the next index. Every path, whether success, error or time limit, ends in finishRun(), which
 * releases the queue. The run number m_run ties each delayed step to its playback.
 */
#include "device/voice_play_win7_manager.h"

#include "device/asset_paths.h"
#include "device/decoder_voice_sound_engine.h"
#include "device/log_work.h"
#include "device/media_voice_audio_player.h"
#include "device/voice_play_manager.h"
#include "device/voice_play_sound_convert.h"

#include <QTimer>
#include <exception>

VoicePlayWin7Manager &VoicePlayWin7Manager::instance() {
    static VoicePlayWin7Manager *manager =
        new VoicePlayWin7Manager(std::make_unique<DecoderVoiceSoundEngine>(), VoicePlayTaskQueue::instance());
    return *manager;
}

VoicePlayWin7Manager::VoicePlayWin7Manager(std::unique_ptr<VoiceSoundEngine> engine,
                                           VoicePlayTaskQueue &queue)
    : m_engine(std::move(engine)), m_queue(queue) {
    static_assert(kStartLimitMs ==
                  MediaVoiceAudioPlayer::kUnknownLengthMs + MediaVoiceAudioPlayer::kWatchdogMarginMs);
    m_startWatchdog.setSingleShot(true);
    // Reads m_run when the timer fires, so the timeout fails whichever playback is current at that
    // moment.
    connect(&m_startWatchdog, &QTimer::timeout, this, [this] { fail(m_run); });
    const QString error = m_engine->init();
    if (!error.isEmpty())
        LogWork::instance().writeLog(QStringLiteral("语音播报,_internal:") + error,
                                     LogErrorType::exceptionError);
    // A desktop has no audio session to declare spoken audio on.
}

void VoicePlayWin7Manager::orderVoicePlay(VoicePlayOrderType type) {
    LogWork::instance().writeLog(QStringLiteral("已执行orderVoicePlay()"), LogErrorType::voicePlay);
    const QStringList sounds =
        VoicePlaySoundConvert::soundKeyTextToSoundName(VoicePlaySoundConvert::orderToSoundKeyText(type));
    for (const QString &sound : sounds) {
        if (!AssetPaths::exists(VoicePlayManager::soundAsset(sound))) return;
    }
    m_queue.add({this, [this](const QStringList &s,
                              const VoicePlayTaskQueue::FinishCallback &finish) { play(s, finish); }},
                sounds);
    m_queue.startLoop();
}

void VoicePlayWin7Manager::play(const QStringList &sounds, const VoicePlayTaskQueue::FinishCallback &finish) {
    m_finish = finish;
    const quint64 run = ++m_run;
    // With nothing to play no engine callback would come, so the task is ended here to free the
    // queue.
    if (sounds.isEmpty()) {
        finishRun(run);
        return;
    }
    const QString error = m_engine->start();
    if (!error.isEmpty()) {
        fail(run);
        return;
    }
    playFrom(sounds, 0, run);
}

void VoicePlayWin7Manager::playFrom(const QStringList &sounds, int index, quint64 run) {
    if (run != m_run) return;
    // Reached after the last sound's wait: with two sounds, index 2 ends the run.
    if (index >= sounds.size()) {
        finishRun(run);
        return;
    }
    // Restarted for each sound and stopped once the engine reports its length, so it limits the
    // time to start, not the time to play.
    m_startWatchdog.start(m_startLimitMs);
    try {
        m_engine->loadAndPlay(
            AssetPaths::path(VoicePlayManager::soundAsset(sounds.at(index))),
            [this, sounds, index, run](qint64 durationMs) {
                if (run != m_run) return; // reported after its time limit
                m_startWatchdog.stop();
                // The engine reports a length rather than an end, so the next sound is timed from
                // it: 1200 ms means index + 1 starts about 1.2 s later. A negative length counts
                // as 0 and moves on at the next pass of the event loop.
                QTimer::singleShot(int(qMax<qint64>(durationMs, 0)), this,
                                   [this, sounds, index, run] { playFrom(sounds, index + 1, run); });
            },
            [this, run](const QString &) { fail(run); });
    } catch (const std::exception &) {
        fail(run);
    }
}

void VoicePlayWin7Manager::fail(quint64 run) {
    // Engine error, exception and watchdog can all report the same run; the first one ends it and
    // the others are neither logged nor counted.
    if (run != m_run) return;
    LogWork::instance().writeLog(QStringLiteral("语音播报,订单播报：_voicePlay 语音播放失败"),
                                 LogErrorType::exceptionError);
    finishRun(run);
}

void VoicePlayWin7Manager::finishRun(quint64 run) {
    if (run != m_run) return;
    m_startWatchdog.stop();
    // Makes the ended run's pending timers and callbacks stale. If run 1 ends, m_run becomes 2 and
    // the next play() uses 3, so a late step carrying 1 stops.
    ++m_run;
    // Emptied before the call, since finish(true) may enter play() for the next task and store its
    // callback here.
    const auto finish = std::exchange(m_finish, {});
    if (finish) finish(true);
}
