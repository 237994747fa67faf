#pragma once

// Runs the kds-sim executable on a free loopback port for the length of a test.

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

class SimProcess {
public:
    ~SimProcess() { stop(); }

    // Starts kds-sim with `arguments` (the --ws option is added) and waits for its "listening ws://" line.
    bool start(const QStringList &arguments) {
#ifdef KDS_SIM_EXE
        QTcpServer probe;
        if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0)) return false;
        m_port = probe.serverPort();
        probe.close();
        m_process.setProgram(QStringLiteral(KDS_SIM_EXE));
        m_process.setArguments(
            QStringList{QStringLiteral("--ws"), QStringLiteral("127.0.0.1:%1").arg(m_port)} + arguments);
        m_process.start();
        return QTest::qWaitFor(
                   [&] {
                       m_output += m_process.readAllStandardOutput();
                       return m_output.contains("listening ws://") ||
                              m_process.state() == QProcess::NotRunning;
                   },
                   10000) &&
               m_process.state() == QProcess::Running;
#else
        Q_UNUSED(arguments)
        return false;
#endif
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate(); // SIGTERM: the simulator exits cleanly
        if (!m_process.waitForFinished(5000)) m_process.kill();
    }
    quint16 port() const {
        return m_port;
    }
    qint64 pid() const {
        return m_process.processId();
    }
    QByteArray output() {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }
    int exitCode() const {
        return m_process.exitCode();
    }
    QProcess::ExitStatus exitStatus() const {
        return m_process.exitStatus();
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_output;
};
