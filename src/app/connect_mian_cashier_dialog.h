#pragma once

#include <QObject>
#include <functional>

class QTimer;

// The connecting dialog without its look: the progress runs from 0 to 0.9 over 2 s, then the whole
// configuration is loaded, the progress jumps to 1 and 200 ms later the dialog closes with true
// (whatever the load gave); cancel closes it with false at any time.
class ConnectMianCashierDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY progressChanged)
public:
    using Loader = std::function<void(std::function<void()> done)>;

    explicit ConnectMianCashierDialog(Loader loader, QObject *parent = nullptr);

    // Test seams: the rise to 0.9 (2000 ms) and the wait at 100 % (200 ms).
    void setDurations(int riseMs, int closeDelayMs);

    bool shown() const { return m_shown; }
    double progress() const { return m_progress; }
    // progress x 100 without decimals, then "%".
    QString percentText() const;

    // A second open while one is shown closes nothing: the first one's caller is told false.
    void open(std::function<void(bool)> closed);
    Q_INVOKABLE void cancel();

signals:
    void shownChanged();
    void progressChanged();

private:
    void step();
    void finish(bool loaded);
    void setProgress(double value);

    Loader m_loader;
    QTimer *m_tick;
    QTimer *m_close;
    std::function<void(bool)> m_closed;
    bool m_shown = false;
    bool m_loading = false;
    double m_progress = 0;
    qint64 m_startedMs = 0;
    int m_riseMs = 2000;
    int m_closeDelayMs = 200;
    int m_generation = 0;
};
