#pragma once

#include <QString>
#include <functional>

// The simple sound engine behind the Windows 7/8 voice player: it plays one loaded sound at a time
// and tells how long the sound lasts, so the player waits that long before the next one.
class VoiceSoundEngine {
public:
    virtual ~VoiceSoundEngine() = default;
    // Each gives an error text, "" on success.
    virtual QString init() = 0;
    virtual QString start() = 0;
    // Loads the sound file, stops it in case it is playing and plays it. Later, on the event loop,
    // exactly one of `started` (with the sound's length in whole milliseconds) or `failed` is called.
    virtual void loadAndPlay(const QString &file, std::function<void(qint64 durationMs)> started,
                             std::function<void(const QString &error)> failed) = 0;
};
