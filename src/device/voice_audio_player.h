#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

// The audio player behind the standard voice player: it plays a list of sound files in order and
// reports its state (processing state + whether it is playing) and its errors as they happen.
class VoiceAudioPlayer {
public:
    enum class ProcessingState { idle, loading, ready, completed };
    struct Listener {
        std::function<void(ProcessingState state, bool playing)> state;
        std::function<void(const QString &error)> error;
    };

    virtual ~VoiceAudioPlayer() = default;
    // Each gives an error text, "" on success.
    virtual QString setListener(Listener listener) = 0;
    virtual QString setVolume(double volume) = 0;
    virtual QString setPlaylist(const QList<QUrl> &sources) = 0;
    virtual QString play() = 0;
    virtual ProcessingState processingState() const = 0;
    virtual bool playing() const = 0;
};
