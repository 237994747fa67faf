#pragma once

#include <QHash>
#include <QStringList>
#include <functional>

// The one queue that both voice players put their playbacks into, so announcements never overlap
// and sound in the order they were requested. A task ends when its finish callback reports true.
class VoicePlayTaskQueue {
public:
    using FinishCallback = std::function<void(bool)>;
    // A player's play operation; `owner` identifies the player (the task id starts with its hash).
    struct PlayOperation {
        const void *owner = nullptr;
        std::function<void(const QStringList &sounds, FinishCallback finish)> run;
    };
    using StartCondition = std::function<bool()>;

    static VoicePlayTaskQueue &instance();
    VoicePlayTaskQueue();

    // Queues a task and gives its id: the play operation's hash + a random number 0..9999. A request
    // whose id is already queued merges into that task.
    QString add(const PlayOperation &play, const QStringList &sounds, const StartCondition &condition = {});
    void startLoop();
    // Starts the first task again (its playback was interrupted).
    void restartLoop();

    bool isRunning() const { return m_running; }
    QStringList taskIds() const { return m_ids; }
    // Tests make ids collide on purpose.
    void setRandomSource(std::function<int()> random) { m_random = std::move(random); }

private:
    void finish(quint64 generation, bool done);
    void drop(const QString &id);

    QStringList m_ids;
    QHash<QString, PlayOperation> m_plays;
    QHash<QString, StartCondition> m_conditions;
    QHash<QString, QStringList> m_sounds;
    bool m_running = false;
    // Each start gets a new number, so a late callback of an earlier start cannot end the current one.
    quint64 m_generation = 0;
    std::function<int()> m_random;
};
