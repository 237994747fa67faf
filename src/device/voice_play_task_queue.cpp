/*
 * Runs queued playbacks one at a time in the order of m_ids, whose first entry is the running or
 * next task. startLoop() hands that task a finish callback; when it reports true the task is
 * dropped and the next one starts. The three tables are keyed by the same ids and are cleared
 * together in drop().
 */
#include "device/voice_play_task_queue.h"

#include "device/log_work.h"

#include <QRandomGenerator>
#include <exception>

VoicePlayTaskQueue &VoicePlayTaskQueue::instance() {
    static VoicePlayTaskQueue queue;
    return queue;
}

VoicePlayTaskQueue::VoicePlayTaskQueue()
    : m_random([] { return int(QRandomGenerator::global()->bounded(10000)); }) {}

QString VoicePlayTaskQueue::add(const PlayOperation &play, const QStringList &sounds,
                                const StartCondition &condition) {
    // The two numbers are joined as text, not summed: a hash of 812 and a random 45 give "81245".
    const QString id =
        QString::number(qHash(reinterpret_cast<quintptr>(play.owner))) + QString::number(m_random());
    // On a repeated id the first request's operation, condition and sounds are kept.
    if (!m_ids.contains(id)) {
        m_ids.append(id);
        m_plays.insert(id, play);
        if (condition) m_conditions.insert(id, condition);
    }
    if (!m_sounds.contains(id)) m_sounds.insert(id, sounds);
    return id;
}

void VoicePlayTaskQueue::startLoop() {
    if (m_running || m_ids.isEmpty()) return;
    m_running = true;
    const QString id = m_ids.first();
    const auto play = m_plays.constFind(id);
    if (play == m_plays.constEnd() || !play->run) {
        drop(id);
        // Released before the recursive call, which would otherwise return at once. Each such call
        // has removed one id, so the recursion ends.
        m_running = false;
        startLoop();
        return;
    }
    const StartCondition condition = m_conditions.value(id);
    // A refused task stays at the head, holding back those behind it until startLoop() is called
    // again.
    if (condition && !condition()) {
        m_running = false;
        return;
    }
    const quint64 generation = ++m_generation;
    const auto operation = play->run; // the tables may change while it runs
    try {
        operation(m_sounds.value(id), [this, generation](bool done) { finish(generation, done); });
    } catch (const std::exception &e) {
        LogWork::instance().writeLog(QString::fromUtf8(e.what()), LogErrorType::exceptionError);
        // A play operation that throws never reports back; ending its task keeps later ones playing.
        finish(generation, true);
    } catch (...) {
        LogWork::instance().writeLog(QStringLiteral("unknown error"), LogErrorType::exceptionError);
        finish(generation, true);
    }
}

void VoicePlayTaskQueue::finish(quint64 generation, bool done) {
    // Example: the first start has generation 1, its finish raises the counter to 2 and the next
    // start gets 3, so another report carrying 1 is dropped. This also covers an operation that
    // finishes and then throws.
    if (!done || generation != m_generation || !m_running) return;
    ++m_generation; // this start is over; a second report of it is ignored
    if (!m_ids.isEmpty()) drop(QString(m_ids.first())); // a copy: drop() edits the list it refers to
    m_running = false;
    if (!m_ids.isEmpty()) startLoop();
}

void VoicePlayTaskQueue::restartLoop() {
    // The head task is still queued, so startLoop() runs it again under a new generation and the
    // interrupted start's callback goes stale.
    m_running = false;
    startLoop();
}

void VoicePlayTaskQueue::drop(const QString &id) {
    m_ids.removeAll(id);
    m_plays.remove(id);
    m_conditions.remove(id);
    m_sounds.remove(id);
}
