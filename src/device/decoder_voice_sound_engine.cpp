/*
 * Decodes a sound file to PCM on first use, keeps it in memory under its path and plays it through
 * an audio sink. loadAndPlay() takes the sound from the cache or from decode(), then runs stop()
 * and playSound() and reports through one of its two callbacks. m_sink and m_buffer belong
 * together and hold the one sound being played.
 */
#include "device/decoder_voice_sound_engine.h"

#include "device/media_voice_audio_player.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QUrl>

// At 48000 Hz with 4 bytes per frame a second takes 192000 bytes, so 384000 bytes give 2000 ms. An
// unset format gives 0 instead of a division by zero.
qint64 DecoderVoiceSoundEngine::Sound::durationMs() const {
    const qint64 bytesPerSecond = qint64(format.bytesPerFrame()) * format.sampleRate();
    return bytesPerSecond > 0 ? pcm.size() * 1000 / bytesPerSecond : 0;
}

DecoderVoiceSoundEngine::DecoderVoiceSoundEngine(QObject *parent) : QObject(parent) {}

DecoderVoiceSoundEngine::~DecoderVoiceSoundEngine() {
    stop();
}

QString DecoderVoiceSoundEngine::init() {
    MediaVoiceAudioPlayer::ensureMediaBackend();
    return {};
}

// An empty text means success, as in init() and playSound().
QString DecoderVoiceSoundEngine::start() {
    if (QMediaDevices::audioOutputs().isEmpty()) return QStringLiteral("no audio output device");
    return {};
}

void DecoderVoiceSoundEngine::decode(const QString &file,
                                     std::function<void(const Sound &, const QString &)> done) {
    auto *decoder = new QAudioDecoder(this);
    // Shared by the handlers below, so both outlive this function and last as long as the handlers
    // do.
    auto sound = std::make_shared<Sound>();
    auto settled = std::make_shared<bool>(false);
    auto settle = [decoder, sound, settled, done](const QString &error) {
        // The first of finished and error wins, so done runs at most once. The decoder is deleted
        // later because this runs inside one of its own signals.
        if (std::exchange(*settled, true)) return;
        decoder->deleteLater();
        done(*sound, error);
    };
    connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, sound] {
        const QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid()) return;
        if (!sound->format.isValid()) sound->format = buffer.format();
        sound->pcm.append(buffer.constData<char>(), buffer.byteCount());
    });
    connect(decoder, &QAudioDecoder::finished, decoder, [sound, settle] {
        // A file that decodes without an error but yields no samples counts as a failure.
        settle(sound->pcm.isEmpty() ? QStringLiteral("no audio in file") : QString());
    });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
            [decoder, settle](QAudioDecoder::Error) { settle(decoder->errorString()); });
    decoder->setSource(QUrl::fromLocalFile(file));
    decoder->start();
}

void DecoderVoiceSoundEngine::loadAndPlay(const QString &file, std::function<void(qint64)> started,
                                          std::function<void(const QString &)> failed) {
    auto playLoaded = [this, started, failed](const Sound &sound) {
        stop(); // in case it is still playing
        const QString error = playSound(sound);
        if (error.isEmpty())
            started(sound.durationMs());
        else
            failed(error);
    };
    const auto cached = m_loaded.constFind(file);
    if (cached != m_loaded.constEnd()) {
        // Copied, so the queued call does not depend on the iterator or on later changes to the
        // cache. Queueing keeps the callbacks from running inside loadAndPlay() for a cached
        // sound.
        const Sound sound = *cached;
        QMetaObject::invokeMethod(
            this, [playLoaded, sound] { playLoaded(sound); }, Qt::QueuedConnection);
        return;
    }
    decode(file, [this, file, playLoaded, failed](const Sound &sound, const QString &error) {
        if (!error.isEmpty()) {
            failed(error);
            return;
        }
        // Only a successful decode is kept; a file that failed is decoded again next time.
        m_loaded.insert(file, sound);
        playLoaded(sound);
    });
}

QString DecoderVoiceSoundEngine::playSound(const Sound &sound) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return QStringLiteral("no audio output device");
    // Expects stop() to have run: this assignment frees the previous buffer, which a running sink
    // would still be reading.
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(sound.pcm);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, sound.format);
    m_sink->start(m_buffer.get());
    if (m_sink->error() != QAudio::NoError)
        return QStringLiteral("audio output error %1").arg(int(m_sink->error()));
    return {};
}

void DecoderVoiceSoundEngine::stop() {
    // The sink goes first because it reads from the buffer. With nothing loaded this does nothing.
    if (m_sink) m_sink->stop();
    m_sink.reset();
    m_buffer.reset();
}
