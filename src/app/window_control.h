#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

// Desktop window control of the one program window: set-up at start, bringing it to the front,
// minimising, and keeping its close button from closing it.
class WindowControl : public QObject {
    Q_OBJECT
public:
    static WindowControl &instance();

    // No title bar, shown, maximised, focused, not resizable, close button ignored.
    void setUp(QWindow *window);
    QWindow *window() const { return m_window; }

    Q_INVOKABLE void bringToFront();
    Q_INVOKABLE void minimize();
    // The only way the program ends.
    Q_INVOKABLE void exitApp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowControl() = default;
    void fixSize();

    QPointer<QWindow> m_window;
};
