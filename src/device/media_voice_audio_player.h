#pragma once

#include "device/voice_audio_player.h"

#include <QObject>
#include <QTimer>

class QAudioOutput;
class QMediaPlayer;

// The standard voice player's audio player: QMediaPlayer on the default audio output, stepping
// through the playlist itself. Without an output device play() fails at once, and a playback that
// neither ends nor fails within its length plus a margin is reported as an error, so the announcement
// queue never waits forever.
class MediaVoiceAudioPlayer : public QObject, public VoiceAudioPlayer {
    Q_OBJECT
public:
    // A playback may last its length plus this margin (a length not yet known counts as 10 s).
    static constexpr int kWatchdogMarginMs = 5000;
    static constexpr int kUnknownLengthMs = 10000;

    explicit MediaVoiceAudioPlayer(QObject *parent = nullptr);
    ~MediaVoiceAudioPlayer() override;

    QString setListener(Listener listener) override;
    QString setVolume(double volume) override;
    QString setPlaylist(const QList<QUrl> &sources) override;
    QString play() override;
    ProcessingState processingState() const override;
    bool playing() const override;

    // Chooses the FFmpeg media backend on Linux unless the user chose one: the GStreamer backend
    // crashes when its base plugins are missing, and FFmpeg ships with the multimedia package.
    // Must run before the first multimedia object is made.
    static void ensureMediaBackend();

private:
    void onStatus();
    void armWatchdog();
    void report();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    Listener m_listener;
    QList<QUrl> m_sources;
    int m_index = 0;
    bool m_completed = false;
    QTimer m_watchdog;
};
