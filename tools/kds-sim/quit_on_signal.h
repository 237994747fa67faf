#pragma once

// Turns SIGTERM and SIGINT into a clean QCoreApplication::quit() on the event loop.
void quitOnTerminationSignals();
