#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// Keeps a second copy of the KDS of the same user from running: the second copy asks the first to
// come to the front and learns its answer.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Outcome { First, AlreadyRunning, CheckFailed };

    explicit SingleInstanceGuard(QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // Per user: derived from the user's application data folder.
    static QString serverNameForUser();
    void setServerName(const QString &name) { m_name = name; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // Checks for a running copy. First: this copy now listens. AlreadyRunning: `answer()` holds the
    // running copy's reply. CheckFailed: `error()` says why; the caller goes on as the first copy.
    Outcome check();
    QString answer() const { return m_answer; }
    QString error() const { return m_error; }

    // The whole start-up rule: logs the outcome; true when this process must end (exit code 0).
    bool runCheckAndLog();

signals:
    // A second copy asked this one to show its window.
    void activationRequested();

private:
    enum class Probe { Answered, NotRunning, Failed };
    Probe probe();
    bool listen();
    void onConnection();

    QString m_name;
    int m_timeoutMs = 1000;
    QString m_answer;
    QString m_error;
    QLocalServer m_server;
};
