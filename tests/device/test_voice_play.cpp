/*
 * Tests the voice announcements from the request down to the sound output. A request enters
 * through VoicePlayHandle or directly through one of the two managers, becomes a task in a
 * VoicePlayTaskQueue, and reaches a fake player or engine whose reports the test controls. Those
 * reports end the task and let the queue start the next one, so most cases make several requests
 * and follow what was loaded, what was started and whether the queue drained. The second thing
 * checked is the log, read back from the support directory that initTestCase() redirects and
 * init() empties before each case.
 */
#include "device/asset_paths.h"
#include "device/decoder_voice_sound_engine.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "device/media_voice_audio_player.h"
#include "device/sp_util.h"
#include "device/voice_play_handle.h"
#include "device/voice_play_manager.h"
#include "device/voice_play_sound_convert.h"
#include "device/voice_play_task_queue.h"
#include "device/voice_play_win7_manager.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An audio player that the test drives: it records what it was asked to play and reports the
// states and errors the test tells it to.
class FakeAudioPlayer : public VoiceAudioPlayer {
public:
    // Keeps the callbacks so that complete(), fail() and endNaturally() can call them later. The
    // empty string returned here and by the other setters means success; a non-empty one is the
    // error text.
    QString setListener(Listener listener) override {
        listenerSet = std::move(listener);
        return {};
    }
    QString setVolume(double v) override {
        volume = v;
        return {};
    }
    // Loading ends in ready and not playing, also after a completed playback, so a new playlist
    // starts from a clean state and only a following play() marks it as running.
    QString setPlaylist(const QList<QUrl> &sources) override {
        playlists << sources;
        state = ProcessingState::ready;
        isPlaying = false;
        return {};
    }
    // A failing play() returns before the flag and the counter change, so plays counts successful
    // starts only.
    QString play() override {
        if (!playError.isEmpty()) return playError;
        isPlaying = true;
        ++plays;
        return {};
    }
    ProcessingState processingState() const override { return state; }
    bool playing() const override { return isPlaying; }

    // The state is changed before the listener is told, because the listener can load the next
    // playlist before it returns. Changing it afterwards would overwrite the state of the
    // announcement that has just begun.
    void complete() {
        state = ProcessingState::completed;
        isPlaying = false;
        listenerSet.state(state, isPlaying);
    }
    // As in complete(), isPlaying is cleared first: the queue may start the next announcement from
    // inside the error callback.
    void fail(const QString &error) {
        isPlaying = false;
        listenerSet.error(error);
    }
    void endNaturally() { // the backend reports "stopped" (loaded, not playing) before "end of media"
        isPlaying = false;
        listenerSet.state(ProcessingState::ready, false);
        complete();
    }
    void interrupt() { // the system stopped it: loaded, not playing, and no report
        state = ProcessingState::ready;
        isPlaying = false;
    }

    Listener listenerSet;
    double volume = 0;
    // One entry for each setPlaylist() call, so the outer size counts loaded announcements and the
    // inner list holds the files of one of them.
    QList<QList<QUrl>> playlists;
    int plays = 0;
    // While this is not empty each play() fails with it; the test clears it to let playback work
    // again.
    QString playError;
    ProcessingState state = ProcessingState::idle;
    bool isPlaying = false;
};

// Reports through a zero timer, so the outcome arrives from the event loop after loadAndPlay() has
// returned. Tests using it must let the loop run, which the QTRY macros do.
class FakeSoundEngine : public VoiceSoundEngine {
public:
    QString init() override { return {}; }
    QString start() override { return {}; }
    void loadAndPlay(const QString &file, std::function<void(qint64)> started,
                     std::function<void(const QString &)> failed) override {
        // Only the file name is kept, so comparisons do not depend on where the assets lie.
        played << QFileInfo(file).fileName();
        // Both flags work for one call and reset themselves. This one is looked at first, so with
        // both set the silent call leaves failNext in place for the call after it.
        if (silentNext) { // a decoder that never reports
            silentNext = false;
            return;
        }
        if (failNext) {
            failNext = false;
            // The callback is captured by copy, since the parameters are gone when the timer
            // fires.
            QTimer::singleShot(0, [failed] { failed(QStringLiteral("no device")); });
        } else {
            QTimer::singleShot(0, [started] { started(5); });
        }
    }
    QStringList played;
    bool failNext = false;
    bool silentNext = false;
};

// Notes the order types it receives, so a test can tell which of two players got a request and in
// what order.
class RecordingPlayer : public VoicePlayer {
public:
    void orderVoicePlay(VoicePlayOrderType type) override { requests << type; }
    QList<VoicePlayOrderType> requests;
};

// Flushes first because log entries are queued and might not be in the file yet. The date in the
// file name has to match the clock that initTestCase() pins, otherwise nothing is found.
QString logOf(LogErrorType type) {
    LogWork::instance().flush();
    return FileUtils::instance().readString(QStringLiteral("2024-05-01") + logErrorTypeName(type) +
                                            QStringLiteral(".log"));
}

const QString kNewOrderSound = QStringLiteral("kds_new_order.mp3");
const QString kTimeoutSound = QStringLiteral("kds_timeout.mp3");

} // namespace

class TestVoicePlay : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before all cases. Test mode comes first so that whatever asks QStandardPaths for
    // a location afterwards gets the test one, and the pinned clock gives the log files the name
    // that logOf() reads.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        FileUtils::instance().setSupportDirOverride(m_dir.path() + QStringLiteral("/support"));
        LogWork::instance().setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)); });
        // Removed before init() runs, so that a switch value left by an earlier run cannot decide
        // which player is chosen.
        QFile::remove(SpUtil::instance().filePath());
        QVERIFY(SpUtil::instance().init());
    }
    // Runs before each test function and each data row. Dropping the logs lets a count taken from
    // logOf() cover one case only.
    void init() { QDir(m_dir.path() + QStringLiteral("/support")).removeRecursively(); }
    // Runs after a failed case too, so a changed asset root does not leak into the next one.
    void cleanup() { AssetPaths::setRootOverride({}); }

    // The type travels as an int so that one row can hold 7, which has no enumerator.
    void soundConvert_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("new order") << int(VoicePlayOrderType::newOrder) << QStringList{"你有新的订单"}
                                   << QStringList{"kds_new_order"};
        QTest::newRow("timeout") << int(VoicePlayOrderType::timeOut) << QStringList{"你有菜品超时了"}
                                 << QStringList{"kds_timeout"};
        QTest::newRow("order ready") << int(VoicePlayOrderType::orderReady) << QStringList{"请取餐"}
                                     << QStringList{"kds_order_ready"};
        // A type without a text gives a list holding one empty string, not an empty list, and the
        // second conversion passes that string on.
        QTest::newRow("outside the enumeration") << 7 << QStringList{""} << QStringList{""};
    }
    void soundConvert() {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sounds);
        const QStringList keyTexts =
            VoicePlaySoundConvert::orderToSoundKeyText(static_cast<VoicePlayOrderType>(type));
        QCOMPARE(keyTexts, texts);
        QCOMPARE(VoicePlaySoundConvert::soundKeyTextToSoundName(keyTexts), sounds);
        // A text without a sound is passed through unchanged and keeps its place in the list.
        QCOMPARE(VoicePlaySoundConvert::soundKeyTextToSoundName({"unmapped", "你有新的订单"}),
                 (QStringList{"unmapped", "kds_new_order"}));
    }

    // Tasks play one at a time in request order; a report other than true, or a late second report,
    // does not end a task; a throwing play operation does not stall the queue.
    void queuePlaysTasksInOrderOneAtATime() {
        VoicePlayTaskQueue queue;
        QList<QStringList> started;
        // The finish callbacks are collected instead of called, which leaves it to the test when a
        // task ends.
        QList<VoicePlayTaskQueue::FinishCallback> finishes;
        int owner = 0;
        const VoicePlayTaskQueue::PlayOperation op{&owner, [&](const QStringList &sounds, auto finish) {
                                                       started << sounds;
                                                       finishes << finish;
                                                   }};
        queue.add(op, {"a"});
        queue.startLoop();
        queue.add(op, {"b"});
        queue.startLoop();
        queue.add({&owner, [](const QStringList &, auto) { throw std::runtime_error("engine gone"); }},
                  {"c"});
        queue.add(op, {"d"});
        // The loop is asked to start three times while a is still unfinished; none of the later
        // calls may start a second task beside it.
        queue.startLoop();
        QCOMPARE(started, (QList<QStringList>{{"a"}}));
        QVERIFY(queue.isRunning());

        // A report of false leaves a running, so nothing new starts; the true that follows ends it
        // and starts b at once, inside the callback.
        finishes.last()(false);
        QCOMPARE(started.size(), 1);
        finishes.last()(true);
        QCOMPARE(started, (QList<QStringList>{{"a"}, {"b"}}));
        finishes.first()(true); // a late second report of the first task
        // The three are b, c and d: a running task stays in the list until it ends, and the late
        // report for a must not have removed b.
        QCOMPARE(queue.taskIds().size(), 3);
        finishes.last()(true); // b ends; c throws and is dropped; d starts
        QCOMPARE(started, (QList<QStringList>{{"a"}, {"b"}, {"d"}}));
        QVERIFY(logOf(LogErrorType::exceptionError).contains(QStringLiteral("engine gone")));
        finishes.last()(true);
        QVERIFY(!queue.isRunning());
        QVERIFY(queue.taskIds().isEmpty());
    }

    // With the random part pinned to 42, two adds in a row must come to the same id, which is how
    // the merge is provoked.
    void queueRulesForIdsConditionsAndRestart() {
        VoicePlayTaskQueue queue;
        queue.setRandomSource([] { return 42; });
        int owner = 0;
        QList<QStringList> started;
        const VoicePlayTaskQueue::PlayOperation op{&owner, [&](const QStringList &s, auto) { started << s; }};
        // Captured by reference in the condition, so the test can change the answer after the task
        // has been queued.
        bool allowed = false;
        const QString id = queue.add(op, {"first"}, [&] { return allowed; });
        QVERIFY(id.endsWith(QStringLiteral("42")));
        QCOMPARE(queue.add(op, {"second"}), id); // same id: merged into the queued task, sounds kept
        QCOMPARE(queue.taskIds().size(), 1);

        // A refused condition stops the loop instead of leaving it waiting, but the task stays
        // queued: the next startLoop() plays it once the condition holds.
        queue.startLoop();
        QVERIFY(started.isEmpty());
        QVERIFY(!queue.isRunning());
        allowed = true;
        queue.startLoop();
        // The play operation never calls its finish callback, so the task is still unfinished
        // here. Restarting plays the same task again, which gives the sound twice.
        queue.restartLoop();
        QCOMPARE(started, (QList<QStringList>{{"first"}, {"first"}}));
    }

    // Two requests in quick succession: two playlists of the right files, the second only after the
    // first completed; an error from the player ends the task and the next still plays.
    void standardPlayerPlaysQueuedAnnouncements() {
        VoicePlayTaskQueue queue;
        // The manager takes ownership through the unique_ptr; the raw pointer is only for driving
        // the fake and is valid as long as the manager lives. The queue is declared first so that
        // it outlives the manager.
        auto *player = new FakeAudioPlayer;
        VoicePlayManager manager(std::unique_ptr<VoiceAudioPlayer>(player), queue);
        QCOMPARE(player->volume, 1.0);

        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        manager.orderVoicePlay(VoicePlayOrderType::timeOut);
        // The same order type as the first request, still a task of its own: it is not merged, and
        // a third playlist follows below.
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        QCOMPARE(player->playlists.size(), 1);
        QCOMPARE(player->playlists[0].size(), 1);
        QCOMPARE(player->playlists[0][0].fileName(), kNewOrderSound);
        QVERIFY(QFileInfo::exists(player->playlists[0][0].toLocalFile()));

        // The error ends the first task, and the second playlist is already loaded when fail()
        // returns.
        player->fail(QStringLiteral("audio device lost"));
        QCOMPARE(player->playlists.size(), 2);
        QCOMPARE(player->playlists[1][0].fileName(), kTimeoutSound);
        player->complete();
        QCOMPARE(player->playlists.size(), 3);
        player->complete();
        QVERIFY(!queue.isRunning());

        QCOMPARE(logOf(LogErrorType::voicePlay).count(QStringLiteral("已执行orderVoicePlay()")), 3);
        QVERIFY(logOf(LogErrorType::exceptionError)
                    .contains(QStringLiteral("语音播报，播放失败,playerStateStream:audio device lost")));
    }

    // At its natural end an announcement is not started again: each plays once.
    void standardPlayerPlaysEachAnnouncementOnce() {
        VoicePlayTaskQueue queue;
        auto *player = new FakeAudioPlayer;
        VoicePlayManager manager(std::unique_ptr<VoiceAudioPlayer>(player), queue);
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        manager.orderVoicePlay(VoicePlayOrderType::timeOut);
        QCOMPARE(player->plays, 1);
        // The first of the two reports, ready and not playing, looks just like an interrupted
        // playback, which may be started again. Taking it for one would raise plays to 3 here
        // instead of 2.
        player->endNaturally();
        QCOMPARE(player->playlists.size(), 2);
        QCOMPARE(player->plays, 2);
        player->endNaturally();
        QCOMPARE(player->plays, 2);
        QVERIFY(!queue.isRunning());
        QVERIFY(queue.taskIds().isEmpty());
    }

    // Here play() refuses at once, so each task has to end without any report from the listener.
    void standardPlayerFailuresNeverStallTheQueue() {
        VoicePlayTaskQueue queue;
        auto *player = new FakeAudioPlayer;
        VoicePlayManager manager(std::unique_ptr<VoiceAudioPlayer>(player), queue);
        player->playError = QStringLiteral("no audio output device");
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        manager.orderVoicePlay(VoicePlayOrderType::timeOut);
        // The playlist is loaded before play() fails, hence two entries although nothing was
        // played.
        QCOMPARE(player->playlists.size(), 2);
        QVERIFY(!queue.isRunning());
        QVERIFY(logOf(LogErrorType::exceptionError)
                    .contains(QStringLiteral("语音播报,Error playing audio:no audio output device")));

        // An interrupted playback (loaded, not playing) is started again by the next request.
        player->playError.clear();
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        player->interrupt();
        manager.orderVoicePlay(VoicePlayOrderType::timeOut);
        QCOMPARE(player->playlists.size(), 4);
        // The second request finds the new order sound loaded but stopped and loads that one
        // again, while the timeout sound keeps waiting: two playlists from before, one for the
        // request, one for the restart.
        QCOMPARE(player->playlists[3][0].fileName(), kNewOrderSound);
    }

    // The asset root is moved to a directory whose sound/zh is empty, so the new order file does
    // not exist there, and type 7 has no sound at all. Neither request may reach the player or
    // leave a task behind.
    void soundsOutsideTheVoiceBagAreNotPlayed() {
        QTemporaryDir assets;
        QVERIFY(QDir().mkpath(assets.path() + QStringLiteral("/sound/zh")));
        AssetPaths::setRootOverride(assets.path());
        VoicePlayTaskQueue queue;
        auto *player = new FakeAudioPlayer;
        VoicePlayManager manager(std::unique_ptr<VoiceAudioPlayer>(player), queue);
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        manager.orderVoicePlay(static_cast<VoicePlayOrderType>(7));
        QVERIFY(player->playlists.isEmpty());
        QVERIFY(queue.taskIds().isEmpty());
    }

    void simplePlayerPlaysEachSoundAndSurvivesFailures() {
        VoicePlayTaskQueue queue;
        auto *engine = new FakeSoundEngine;
        VoicePlayWin7Manager manager(std::unique_ptr<VoiceSoundEngine>(engine), queue);
        engine->failNext = true;
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        manager.orderVoicePlay(VoicePlayOrderType::timeOut);
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        // The fake reports through timers, so the loop has to run before the queue can drain.
        QTRY_VERIFY(!queue.isRunning());
        // The failed first sound is neither repeated nor does it hold back the other two, and it
        // is logged once.
        QCOMPARE(engine->played, (QStringList{kNewOrderSound, kTimeoutSound, kNewOrderSound}));
        QCOMPARE(logOf(LogErrorType::exceptionError)
                     .count(QStringLiteral("语音播报,订单播报：_voicePlay 语音播放失败")),
                 1);
    }

    // A sound that never reports is given up after the time limit; the next announcement plays.
    void simplePlayerGivesUpOnASilentEngine() {
        VoicePlayTaskQueue queue;
        auto *engine = new FakeSoundEngine;
        VoicePlayWin7Manager manager(std::unique_ptr<VoiceSoundEngine>(engine), queue);
        // A short limit, so that giving up happens well within the five seconds that QTRY_VERIFY
        // waits by default.
        manager.setStartLimitMs(50);
        engine->silentNext = true;
        manager.orderVoicePlay(VoicePlayOrderType::newOrder);
        manager.orderVoicePlay(VoicePlayOrderType::timeOut);
        QTRY_VERIFY(queue.taskIds().isEmpty());
        QVERIFY(!queue.isRunning());
        QCOMPARE(engine->played, (QStringList{kNewOrderSound, kTimeoutSound}));
        QCOMPARE(logOf(LogErrorType::exceptionError)
                     .count(QStringLiteral("语音播报,订单播报：_voicePlay 语音播放失败")),
                 1);
    }

    // Either the stored switch or the predicate alone is enough for the win7 player; the standard
    // one needs both to be false.
    void handleChoosesThePlayer_data() {
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("win7Pc");
        QTest::addColumn<bool>("expectWin7");
        QTest::newRow("Windows 10") << false << false << false;
        QTest::newRow("switch on, Windows 10") << true << false << true;
        QTest::newRow("Windows 7/8 or unknown") << false << true << true;
    }
    void handleChoosesThePlayer() {
        QFETCH(bool, forced);
        QFETCH(bool, win7Pc);
        QFETCH(bool, expectWin7);
        RecordingPlayer standard, win7;
        VoicePlayHandle::setPlayersForTest(&standard, &win7);
        VoicePlayHandle::setWin7Predicate([win7Pc] { return win7Pc; });
        QVERIFY(SpUtil::instance().putBool(QStringLiteral("win7VoicePlaySwitch"), forced));

        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::newOrder);
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::timeOut);
        const QList<VoicePlayOrderType> both{VoicePlayOrderType::newOrder, VoicePlayOrderType::timeOut};
        // Both requests go to the same player in their order, and the other one receives none.
        QCOMPARE(win7.requests, expectWin7 ? both : QList<VoicePlayOrderType>{});
        QCOMPARE(standard.requests, expectWin7 ? QList<VoicePlayOrderType>{} : both);
        // The entry is written once per request, and only when the switch forces the choice. The
        // row in which the predicate decides expects 0.
        QCOMPARE(logOf(LogErrorType::voicePlay).count(QStringLiteral("已开启win7播报流程")), forced ? 2 : 0);

        QList<VoicePlayOrderType> observed;
        // This hook goes before both players: the request reaches observed, and their total stays
        // at the 2 from above.
        VoicePlayHandle::setPlayerForTest([&](VoicePlayOrderType t) { observed << t; });
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::timeOut);
        QCOMPARE(observed, QList<VoicePlayOrderType>{VoicePlayOrderType::timeOut});
        QCOMPARE(win7.requests.size() + standard.requests.size(), 2);
        // The hooks are static and would outlive this case, while they point to the local
        // recorders and to a lambda that refers to observed. They are reset before those locals go
        // out of scope.
        VoicePlayHandle::setPlayerForTest({});
        VoicePlayHandle::setPlayersForTest(nullptr, nullptr);
        VoicePlayHandle::setWin7Predicate({});
        SpUtil::instance().remove(QStringLiteral("win7VoicePlaySwitch"));
    }

    // The committed recordings decode to speech of a plausible length.
    void recordedSoundsDecode_data() {
        QTest::addColumn<QString>("sound");
        QTest::newRow("new order") << "kds_new_order";
        QTest::newRow("timeout") << "kds_timeout";
        QTest::newRow("order ready") << "kds_order_ready";
    }
    void recordedSoundsDecode() {
        QFETCH(QString, sound);
        DecoderVoiceSoundEngine engine;
        QCOMPARE(engine.init(), QString());
        const QString file = AssetPaths::path(VoicePlayManager::soundAsset(sound));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        // Decoding answers through the callback, which writes to these locals, so the case waits
        // for done before it looks at the rest.
        bool done = false;
        qint64 length = 0;
        QString error;
        engine.decode(file, [&](const DecoderVoiceSoundEngine::Sound &s, const QString &e) {
            done = true;
            length = s.durationMs();
            error = e;
        });
        QTRY_VERIFY(done);
        QCOMPARE(error, QString());
        QVERIFY2(length > 1000 && length < 5000, qPrintable(QString::number(length)));
    }

    // The real players on this machine: with or without an audio device, every announcement ends
    // and the queue drains.
    void realPlayersNeverStall() {
        // Both managers share one queue, so announcements of the two players take turns instead of
        // sounding together.
        VoicePlayTaskQueue queue;
        VoicePlayManager standard(std::make_unique<MediaVoiceAudioPlayer>(), queue);
        VoicePlayWin7Manager simple(std::make_unique<DecoderVoiceSoundEngine>(), queue);
        standard.orderVoicePlay(VoicePlayOrderType::newOrder);
        simple.orderVoicePlay(VoicePlayOrderType::timeOut);
        standard.orderVoicePlay(VoicePlayOrderType::timeOut);
        // Three announcements, each shorter than 5 seconds by the bound in recordedSoundsDecode(),
        // need less than 15 seconds of sound. The longer limit leaves room for loading and for
        // attempts that are given up.
        QTRY_VERIFY_WITH_TIMEOUT(queue.taskIds().isEmpty(), 30000);
        QVERIFY(!queue.isRunning());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestVoicePlay)
#include "test_voice_play.moc"
