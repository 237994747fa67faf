#include "device/aes_gcm_protector.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "device/secret_box.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The hot paths (every socket message, scan key, card refresh) only enqueue a log entry.
static void BM_LogWorkEnqueue(benchmark::State &state) {
    QTemporaryDir dir;
    FileUtils::instance().setSupportDirOverride(dir.path());
    const QString text =
        QStringLiteral("收到消息 mqttResponse itemId=1234567890 version=42 ") + QString(60, QLatin1Char('x'));
    int queued = 0;
    for (auto _ : state) {
        LogWork::instance().writeLog(text, LogErrorType::kdsData);
        if (++queued == 1000) { // keep the queue at its everyday size; the file writes are not timed
            state.PauseTiming();
            LogWork::instance().flush();
            queued = 0;
            state.ResumeTiming();
        }
    }
    LogWork::instance().flush();
    FileUtils::instance().setSupportDirOverride(QString());
}
BENCHMARK(BM_LogWorkEnqueue);

// One file write of the writer: open, append, flush.
static void BM_LogWorkWriteOne(benchmark::State &state) {
    QTemporaryDir dir;
    FileUtils::instance().setSupportDirOverride(dir.path());
    for (auto _ : state) {
        LogWork::instance().writeLog(QStringLiteral("socket connected 127.0.0.1:9999"),
                                     LogErrorType::socketConnect);
        LogWork::instance().flush();
    }
    FileUtils::instance().setSupportDirOverride(QString());
}
BENCHMARK(BM_LogWorkWriteOne);

// Reading the remembered password or the stored token decrypts once.
static void BM_SecretRoundTrip(benchmark::State &state) {
    QTemporaryDir dir;
    SecretBox::instance().setProtector(
        std::make_unique<AesGcmProtector>(dir.filePath(QStringLiteral("key"))));
    const QString token = QString(600, QLatin1Char('t'));
    for (auto _ : state) {
        const auto sealed = SecretBox::instance().encrypt(token);
        benchmark::DoNotOptimize(SecretBox::instance().decrypt(*sealed));
    }
}
BENCHMARK(BM_SecretRoundTrip);
