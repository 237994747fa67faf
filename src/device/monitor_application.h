#pragma once

#include <QGuiApplication>

// The application object of the program: an exception that escapes an event handler is handed to
// the error monitor instead of ending the program, and the event counts as not handled.
class MonitorApplication : public QGuiApplication {
    Q_OBJECT
public:
    MonitorApplication(int &argc, char **argv) : QGuiApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;
};
