/*
 * Turns an announcement into a queued task and plays its files as one playlist. A request is
 * converted to sound names, checked against the assets and added to the queue, which calls back
 * into play() when its turn comes. The audio player's state and error reports then end the task
 * through finishCurrent(), which lets the queue go on to the next one. m_finish holds the running
 * task's callback and is empty between tasks.
 */
#include "device/voice_play_manager.h"

#include "device/asset_paths.h"
#include "device/log_work.h"
#include "device/media_voice_audio_player.h"
#include "device/voice_play_sound_convert.h"

#include <exception>

namespace {
void logFailure(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::exceptionError);
}
} // namespace

VoicePlayManager &VoicePlayManager::instance() {
    // Allocated once and never deleted, so the audio player and its callbacks are not torn down
    // during static destruction at exit.
    static VoicePlayManager *manager =
        new VoicePlayManager(std::make_unique<MediaVoiceAudioPlayer>(), VoicePlayTaskQueue::instance());
    return *manager;
}

VoicePlayManager::VoicePlayManager(std::unique_ptr<VoiceAudioPlayer> player, VoicePlayTaskQueue &queue)
    : m_player(std::move(player)), m_queue(queue) {
    try {
        const QString volumeError = m_player->setVolume(1.0);
        if (!volumeError.isEmpty()) logFailure(QStringLiteral("语音播报,_internal:") + volumeError);
        // A desktop has no audio session to declare spoken audio on; the output plays as it is.
        const QString listenError = m_player->setListener(
            {[this](VoiceAudioPlayer::ProcessingState state, bool playing) { onState(state, playing); },
             [this](const QString &error) { onError(error); }});
        if (!listenError.isEmpty())
            logFailure(QStringLiteral("语音播报，播放异常,playerStateStream:") + listenError);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("语音播报,_internal:") + QString::fromUtf8(e.what()));
    }
}

QString VoicePlayManager::soundAsset(const QString &sound) {
    return QStringLiteral("assets/sound/zh/") + sound + QStringLiteral(".mp3");
}

void VoicePlayManager::orderVoicePlay(VoicePlayOrderType type) {
    LogWork::instance().writeLog(QStringLiteral("已执行orderVoicePlay()"), LogErrorType::voicePlay);
    // A loaded but silent player means the task at the head of the queue has stalled. It is
    // started again before the new request is added, so the older announcement still sounds first;
    // with an empty queue the restart does nothing.
    if (m_player->processingState() == VoiceAudioPlayer::ProcessingState::ready && !m_player->playing()) {
        m_queue.restartLoop(); // the last playback was interrupted
    }
    const QStringList sounds =
        VoicePlaySoundConvert::soundKeyTextToSoundName(VoicePlaySoundConvert::orderToSoundKeyText(type));
    // One missing file drops the whole announcement before it reaches the queue, so no partial
    // message is played.
    for (const QString &sound : sounds) {
        if (!AssetPaths::exists(soundAsset(sound))) return; // not in the voice bag: nothing to say
    }
    m_queue.add({this, [this](const QStringList &s,
                              const VoicePlayTaskQueue::FinishCallback &finish) { play(s, finish); }},
                sounds);
    m_queue.startLoop();
}

void VoicePlayManager::play(const QStringList &sounds, const VoicePlayTaskQueue::FinishCallback &finish) {
    // Both fields are set before the player is touched, because onState() reads them to judge a
    // report that arrives while the playlist loads.
    m_finish = finish;
    m_started = false;
    try {
        QList<QUrl> sources;
        for (const QString &sound : sounds)
            sources << QUrl::fromLocalFile(AssetPaths::path(soundAsset(sound)));
        const QString sourceError = m_player->setPlaylist(sources);
        if (!sourceError.isEmpty()) {
            logFailure(QStringLiteral("语音播报,setAudioSource:") + sourceError);
            finishCurrent(); // nothing will play, so nothing would ever end this task
            return;
        }
        const QString playError = m_player->play();
        if (!playError.isEmpty()) {
            logFailure(QStringLiteral("语音播报,Error playing audio:") + playError);
            finishCurrent();
            return;
        }
        m_started = true;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("语音播报,voicePlay:") + QString::fromUtf8(e.what()));
        finishCurrent();
    }
}

// Completion ends the task. A report of ready and not playing starts playback only while a task is
// waiting, that is, m_finish is set and m_started is false. With m_started true the same report is
// ignored, and the task goes on until completed or an error arrives.
void VoicePlayManager::onState(VoiceAudioPlayer::ProcessingState state, bool playing) {
    if (state == VoiceAudioPlayer::ProcessingState::completed) {
        finishCurrent();
    } else if (state == VoiceAudioPlayer::ProcessingState::ready && !playing && m_finish && !m_started) {
        const QString playError = m_player->play();
        if (!playError.isEmpty())
            logFailure(QStringLiteral("语音播报,Error playing audio:") + playError);
        else
            m_started = true;
    }
}

void VoicePlayManager::onError(const QString &error) {
    logFailure(QStringLiteral("语音播报，播放失败,playerStateStream:") + error);
    finishCurrent();
}

void VoicePlayManager::finishCurrent() {
    m_started = false;
    // The callback is taken out of the member before it is called: finish(true) can start the next
    // task at once, and its play() stores a new m_finish that clearing afterwards would erase. A
    // second completion or error for the same task finds it empty and does nothing.
    const auto finish = std::exchange(m_finish, {});
    if (finish) finish(true);
}
