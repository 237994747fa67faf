#pragma once

#include <QList>
#include <QString>
#include <functional>

// One step of the start-up sequence. A step that `waits` holds the sequence until it calls `done`;
// the others are started and the sequence moves on at once.
struct InitStep {
    QString name;
    bool waits = false;
    std::function<void(std::function<void()> done)> run;

    // A step whose work finishes before it returns.
    static InitStep sync(const QString &name, bool waits, std::function<void()> body);
};

// Start-up and exit of the program.
class Global {
public:
    // The ordered initialisation of the local services, then `finished`.
    static void init(std::function<void()> finished);
    // The steps of init, in their order.
    static QList<InitStep> initSteps();
    // Runs steps in order, honouring `waits`; `finished` runs once after the last one.
    static void runSteps(QList<InitStep> steps, std::function<void()> finished);

    // Ends the process with exit code 0 (the log queue is written first).
    static void exitApp();
    // Tests replace how the process ends.
    static void setExitHandler(std::function<void(int)> handler);
};
