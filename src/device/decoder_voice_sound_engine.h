#pragma once

#include "device/voice_sound_engine.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <memory>

class QAudioDecoder;
class QAudioSink;
class QBuffer;

// The simple sound engine: decodes a sound file once into memory (QAudioDecoder) and plays it
// through an audio sink on the default output. Its length comes from the decoded frames.
class DecoderVoiceSoundEngine : public QObject, public VoiceSoundEngine {
    Q_OBJECT
public:
    explicit DecoderVoiceSoundEngine(QObject *parent = nullptr);
    ~DecoderVoiceSoundEngine() override;

    QString init() override;
    QString start() override;
    void loadAndPlay(const QString &file, std::function<void(qint64)> started,
                     std::function<void(const QString &)> failed) override;

    struct Sound {
        QAudioFormat format;
        QByteArray pcm;
        qint64 durationMs() const;
    };
    // Decodes a whole file; `done` gets the sound, or an error text when it cannot be decoded.
    void decode(const QString &file, std::function<void(const Sound &, const QString &error)> done);

private:
    QString playSound(const Sound &sound);
    void stop();

    QHash<QString, Sound> m_loaded;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
};
