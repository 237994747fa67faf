// Frames of the main cashier, as the link receives them, through the client's reader, the session, the
// card source store and the display pipeline. After every frame that changed the store, the container's
// derived values must equal a from-scratch run of the pipeline (the equivalence test's comparison).
//
// Input: a first line that chooses the settings and the clock ("<settings seed> <now in ms>"; anything
// else picks from its hash), then one frame per line.
#include "fuzz_app.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "link/cashier_session.h"
#include "link/web_socket_client.h"
#include "state/pipeline_comparison.h"

#include <cstdio>
#include <cstdlib>

using namespace PipelineComparison;

namespace {

constexpr qint64 kDefaultNow = 1'700'000'000'000;

struct Header {
    unsigned seed = 0;
    qint64 now = kDefaultNow;
};

Header readHeader(const QByteArray &line) {
    Header h;
    const QList<QByteArray> parts = line.trimmed().split(' ');
    bool ok = false;
    h.seed = parts.value(0).toUInt(&ok);
    if (!ok) h.seed = unsigned(qHash(line));
    const qint64 now = parts.value(1).toLongLong(&ok);
    if (ok) h.now = now;
    return h;
}

[[noreturn]] void fail(const QString &what) {
    std::fprintf(stderr, "pipeline outputs differ: %s\n", qPrintable(what));
    std::abort();
}

// One for the run: each capture keeps a folder of log files, and the log keeps what it knows of each.
LogCapture &logCapture() {
    static LogCapture capture;
    return capture;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    FuzzApp::start(argc, argv);
    logCapture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    const Header header = readHeader(lines.value(0));
    const qint64 now = header.now;

    ProviderContainer c;
    HomeCardDataProviders *h = c.homeCardData();
    h->setClock([now] { return now; });
    int announcedByContainer = 0;
    int announcedFromScratch = 0;
    h->setTimeoutAnnouncementPlayer([&] { ++announcedByContainer; });
    TimeoutAnnouncer scratchAnnouncer;
    scratchAnnouncer.setPlayer([&] { ++announcedFromScratch; });
    Random r(header.seed);
    const Settings settings = Settings::random(r);
    settings.apply(c);
    LogCapture &log = logCapture();

    WebSocketClient client;
    CashierSession session(&client);
    CardSourceApplier applier(c.homeCardSourceData(), &EventBusUtil::instance());
    QObject::connect(&session, &CashierSession::answered, &applier, &CardSourceApplier::applyAnswer);
    QObject::connect(&session, &CashierSession::pushed, &applier, &CardSourceApplier::applyPush);

    quint64 revision = c.homeCardSourceData()->state().revision();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        client.handleFrame(lines.at(i));
        const quint64 sets = c.homeCardSourceData()->state().revision() - revision;
        if (sets == 0) continue;
        revision = c.homeCardSourceData()->state().revision();

        Outputs container = fromContainer(c, log, log.take());
        Outputs scratch = fromScratch(c.homeCardSourceDataProvider(), settings.config, viewChoice(c), now,
                                      &scratchAnnouncer, log);
        // A push of several lines sets the state once per line, and an observer may read in between.
        if (sets > 1) container.logs = scratch.logs = {};
        if (!(container == scratch))
            fail(QStringLiteral("frame %1: %2").arg(i).arg(difference(container, scratch)));
        if (announcedByContainer != announcedFromScratch)
            fail(QStringLiteral("frame %1: announcements").arg(i));
    }
    return 0;
}
