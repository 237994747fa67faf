/*
 * Gathers key presses into a buffer and sends the trimmed text as one scan. The filter hands each
 * press seen at a window to handleKey unless a text input has the focus; handleKey extends the
 * buffer and restarts the gap timer, and Enter or the end of the gap runs completeScan, which
 * passes the text to the bus. Each press also leaves its role behind for roleOf, where the next
 * press overwrites it.
 */
#include "device/qr_scanner_listener.h"

#include "device/log_work.h"
#include "device/scan_result_summary.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>
#include <exception>

namespace {
void log(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::qrScan);
}
} // namespace

// The bus is kept by reference and must outlive the listener.
QrScannerListener::QrScannerListener(ScanEventBus &bus, std::unique_ptr<ScanGapTimer> timer, QObject *parent)
    : QObject(parent), m_bus(bus), m_timer(timer ? std::move(timer) : std::make_unique<QtScanGapTimer>()) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        m_installError = QStringLiteral("no application object");
        log(QStringLiteral("QrScannerListener初始化失败: ") + m_installError);
        return;
    }
    app->installEventFilter(this);
    m_installed = true;
    log(QStringLiteral("QrScannerListener初始化成功，扫描间隔: %1ms").arg(kIntervalMs));
}

QrScannerListener::~QrScannerListener() {
    // The application object may already be gone when the listener is destroyed.
    if (m_installed && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

QMetaObject::Connection QrScannerListener::subscribe(const std::function<void(const QString &)> &handler) {
    // The listener is the connection's context object, so the handler is disconnected when the
    // listener is destroyed.
    return connect(&m_bus, &ScanEventBus::scanResult, this, handler);
}

bool QrScannerListener::eventFilter(QObject *watched, QEvent *event) {
    // A key press reaches its window first and is then passed on to controls inside it; counting it
    // only at the window sees each physical key once.
    if (event->type() == QEvent::KeyPress && watched && watched->isWindowType()) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        // The filter runs before the event is delivered, so a control that handles this key can
        // already ask roleOf about it.
        m_lastKey = key.key();
        m_lastRole = goesToTextInput(*static_cast<QWindow *>(watched)) ? KeyRole::NotScanned : handleKey(key);
    }
    return false; // never consumed
}

bool QrScannerListener::goesToTextInput(QWindow &window) {
    // A control that takes typed text answers the input-method query; what is typed there (a
    // password, an SMS code) is the person's, not the scanner's.
    QObject *focus = window.focusObject();
    // A window without a focused object of its own returns itself here, which does not count as a
    // text input.
    if (!focus || focus == &window) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

std::optional<QString> QrScannerListener::keyLabel(const QKeyEvent &event) {
    try {
        // Enter usually carries the text "\r" and Backspace "\b", and both leave here; the checks
        // below serve events that carry no text.
        if (!event.text().isEmpty()) return event.text();
        const int key = event.key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\n");
        const QString name = QKeySequence(key).toString();
        // Key_A is named "A" and passes; "F1" has two characters and ends with no label.
        if (name.size() == 1) return name;
        if (key == Qt::Key_Backspace) return QStringLiteral("\b");
        if (key == Qt::Key_Tab) return QStringLiteral("\t");
        return std::nullopt;
    } catch (const std::exception &e) {
        log(QStringLiteral("获取按键标签时发生错误: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The keys 6, 9 and Enter, each within 100 ms of the last, give Opening, InBurst and InBurst, and
// the Enter sends "69".
QrScannerListener::KeyRole QrScannerListener::handleKey(const QKeyEvent &event) {
    // Repeats of a key held down leave the buffer and the timer as they are.
    if (event.isAutoRepeat()) return KeyRole::NotScanned;
    try {
        const std::optional<QString> label = keyLabel(event);
        if (!label) return KeyRole::NotScanned;
        // A key within the gap of the last one, or one that meets a buffer still waiting, is part of a burst.
        const bool inBurst = m_timer->isActive() || !m_buffer.isEmpty();
        // inBurst has to be read before this call, which makes the timer inactive.
        m_timer->cancel();
        if (*label == QStringLiteral("\n") || *label == QStringLiteral("\r")) {
            completeScan();
        } else if (*label == QStringLiteral("\b")) {
            // The timer stays stopped after a Backspace, so what is left waits for the next key;
            // this is why inBurst also looks at the buffer.
            if (!m_buffer.isEmpty()) m_buffer.chop(1);
            log(QStringLiteral("退格处理，当前长度: ") + QString::number(m_buffer.size()));
        } else if (m_buffer.size() >= kMaxLength) {
            // The first 1000 characters stay in the buffer, and a following Enter still sends
            // them.
            log(QStringLiteral("扫码长度超限，忽略输入"));
        } else {
            m_buffer += *label;
            m_timer->start(kIntervalMs, [this] {
                // The scan is finished before the signal, so receivers of gapElapsed find an empty
                // buffer.
                completeScan();
                emit gapElapsed();
            });
        }
        if (inBurst) return KeyRole::InBurst;
        // Outside a burst, a running timer means that this key was just added to the buffer; Enter
        // and Backspace leave it stopped.
        return m_timer->isActive() ? KeyRole::Opening : KeyRole::Lone;
    } catch (const std::exception &e) {
        log(QStringLiteral("处理键盘事件时发生错误: ") + QString::fromUtf8(e.what()));
        return KeyRole::NotScanned;
    }
}

void QrScannerListener::completeScan() {
    try {
        const QString text = m_buffer.trimmed();
        // Emptied before the result is sent, so a key press handled during the broadcast starts a
        // new scan.
        m_buffer.clear();
        m_timer->cancel();
        // A burst of nothing but whitespace, or Enter on an empty buffer, ends here without a
        // result.
        if (text.isEmpty()) {
            log(QStringLiteral("扫码结果为空，忽略发送"));
            return;
        }
        log(QStringLiteral("扫码完成: ") + ScanResultSummary::of(text));
        m_bus.emitScanResult(text);
    } catch (const std::exception &e) {
        m_buffer.clear();
        log(QStringLiteral("完成扫码时发生错误: ") + QString::fromUtf8(e.what()));
    }
}
