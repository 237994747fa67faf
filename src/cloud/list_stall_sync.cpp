/*
 * Passes the stall answer to the cell, which may be destroyed while the call runs.
 */
#include "cloud/list_stall_sync.h"

#include "cloud/network_repository.h"

#include <QPointer>

void ListStallSync::fetchListStall(ListStallProvider *cell, std::function<void()> done) {
    QPointer<ListStallProvider> target(cell);
    NetworkRepository::instance().listStall([target, done](std::optional<ListStallEntity> answer) {
        if (target) {
            const StallInfoList rows = answer && answer->rows ? *answer->rows : StallInfoList();
            target->setStalls(StallInfoList(rows.cbegin(), rows.cend()));
        }
        // Runs after the cell is filled, and also when the cell is gone or the call failed.
        if (done) done();
    });
}
