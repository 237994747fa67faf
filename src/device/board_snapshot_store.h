#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The last card list of a shop as JSON text, with the time it was current.
struct BoardSnapshot {
    QString shopId;
    qint64 savedAtMs = 0;
    QByteArray cardList;
};

// The one stored board in the local database, so that a restarted display has something to show
// before the main cashier answers.
class BoardSnapshotStore {
public:
    // Through the program's connection (the thread that opened the database); none when there is none.
    static std::optional<BoardSnapshot> read();
    // Replaces the stored board in one statement, through a connection of the calling thread's own to
    // the database file at `dbPath`: a worker thread can write a large board while the screen goes on.
    static bool write(const QString &dbPath, const BoardSnapshot &snapshot, QString *error = nullptr);
};
