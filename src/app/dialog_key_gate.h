#pragma once

#include "device/scan_key_gate.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QQuickItem;
class QQuickWindow;

// Keeps a barcode scanner's burst from pressing anything in a dialog. Key presses that go to a control
// inside one of the window's dialogs (its popups and drawers) pass the scanner gate first: a key inside a
// burst goes nowhere, a key that opens one goes to the focused control once the gap has passed with no
// other key. Text fields are left alone (the scanner listener does not count what is typed there), and
// the home screen's own keys have their own gate.
class DialogKeyGate : public QObject {
    Q_OBJECT
public:
    explicit DialogKeyGate(QQuickWindow &window, QObject *parent = nullptr);
    ~DialogKeyGate() override;

    // The listener that sees every key before the window does; none lets every key through.
    void setListener(QrScannerListener *listener) { m_gate.setListener(listener); }
    // True when the item lies inside one of the window's dialogs.
    static bool inDialog(const QQuickItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pass(int key, Qt::KeyboardModifiers modifiers);
    void deliverLate(int key, Qt::KeyboardModifiers modifiers);

    QPointer<QQuickWindow> m_window;
    ScanKeyGate m_gate;
    bool m_offering = false;
    bool m_passNow = false;
    QString m_heldText;
};
