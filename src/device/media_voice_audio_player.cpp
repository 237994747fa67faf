/*
 * Plays a list of sources one after another on a single media player and turns its signals into
 * listener calls. setPlaylist loads the first source, play starts it, and onStatus moves on to the
 * next at each end of media. A single-shot watchdog runs beside the playback and reports an error
 * when neither an end nor a failure arrives in time. These steps share the index, the completed
 * flag and the watchdog, so setPlaylist must come before play.
 */
#include "device/media_voice_audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

void MediaVoiceAudioPlayer::ensureMediaBackend() {
#ifdef Q_OS_LINUX
    // Qt Multimedia reads this variable when it loads its backend, so it must be set before the
    // constructor makes the player.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

MediaVoiceAudioPlayer::MediaVoiceAudioPlayer(QObject *parent) : QObject(parent) {
    ensureMediaBackend();
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    m_watchdog.setSingleShot(true);
    // stop() comes before the error, so a listener that was told of a running playback hears that
    // it stopped first.
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        m_player->stop();
        if (m_listener.error) m_listener.error(QStringLiteral("playback did not finish in time"));
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this] { onStatus(); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { report(); });
    // The length may become known only after play() has armed the timer with the default. A 3 s
    // clip then gets 3000 + 5000 = 8000 ms from this moment instead of the 15000 ms set at first.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this] {
        if (m_watchdog.isActive()) armWatchdog();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        m_watchdog.stop();
        if (m_listener.error) m_listener.error(text);
    });
}

MediaVoiceAudioPlayer::~MediaVoiceAudioPlayer() = default;

QString MediaVoiceAudioPlayer::setListener(Listener listener) {
    m_listener = std::move(listener);
    return {};
}

QString MediaVoiceAudioPlayer::setVolume(double volume) {
    m_output->setVolume(float(volume));
    return {};
}

QString MediaVoiceAudioPlayer::setPlaylist(const QList<QUrl> &sources) {
    if (sources.isEmpty()) return QStringLiteral("empty playlist");
    m_watchdog.stop();
    m_sources = sources;
    // The index and the flag are reset before setSource, because its status signals lead to
    // onStatus and report, which read them.
    m_index = 0;
    m_completed = false;
    m_player->setSource(m_sources.first());
    return {};
}

QString MediaVoiceAudioPlayer::play() {
    if (m_sources.isEmpty()) return QStringLiteral("nothing to play");
    if (QMediaDevices::audioOutputs().isEmpty()) return QStringLiteral("no audio output device");
    // The default output is looked up at each play(), so a change of device since the last
    // playback is followed.
    m_output->setDevice(QMediaDevices::defaultAudioOutput());
    m_completed = false;
    m_player->play();
    armWatchdog();
    return {};
}

void MediaVoiceAudioPlayer::armWatchdog() {
    // A duration of 0 means that the length is not known yet: 10000 + 5000 = 15000 ms. Starting a
    // running timer restarts it.
    const qint64 length = m_player->duration() > 0 ? m_player->duration() : kUnknownLengthMs;
    m_watchdog.start(int(length + kWatchdogMarginMs));
}

void MediaVoiceAudioPlayer::onStatus() {
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
        // With 3 sources and m_index 1, 2 < 3 holds and index 2 is loaded; at its end 3 < 3 fails
        // and the playlist is complete.
        if (m_index + 1 < m_sources.size()) {
            m_player->setSource(m_sources.at(++m_index));
            m_player->play();
            armWatchdog();
            return;
        }
        m_watchdog.stop();
        // Set before report() below, and kept until setPlaylist or play clears it, whatever status
        // the player takes on meanwhile.
        m_completed = true;
        break;
    case QMediaPlayer::InvalidMedia:
        m_watchdog.stop();
        if (m_listener.error)
            m_listener.error(m_player->errorString().isEmpty() ? QStringLiteral("invalid media")
                                                               : m_player->errorString());
        return;
    default:
        break;
    }
    report();
}

VoiceAudioPlayer::ProcessingState MediaVoiceAudioPlayer::processingState() const {
    if (m_completed) return ProcessingState::completed;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::InvalidMedia:
        return ProcessingState::idle;
    case QMediaPlayer::LoadingMedia:
        return ProcessingState::loading;
    case QMediaPlayer::EndOfMedia:
        // A playback state change can be reported before onStatus has moved on. The end of a
        // source that has a successor therefore counts as loading, not as completed.
        return m_index + 1 < m_sources.size() ? ProcessingState::loading : ProcessingState::completed;
    default:
        return ProcessingState::ready;
    }
}

bool MediaVoiceAudioPlayer::playing() const {
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MediaVoiceAudioPlayer::report() {
    if (m_listener.state) m_listener.state(processingState(), playing());
}
