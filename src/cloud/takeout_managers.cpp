/*
 * Turns the store lookups for three take-away platforms into a "0" or "1" text kept per provider.
 * request calls the subclass's query, whose reply passes through isThirdShop and lands in m_state.
 */
#include "cloud/takeout_managers.h"

#include "cloud/network_repository.h"

#include <QPointer>

namespace {
// A failed call, a missing value or a missing detail yields "0", so answer runs once for every
// reply.
auto isThirdShop(std::function<void(QString)> answer) {
    return [answer = std::move(answer)](CallResult<TakeoutInfo> r) {
        if (r.isError() || !r.value() || !r.value()->detail) {
            answer(QStringLiteral("0"));
            return;
        }
        answer(r.value()->detail->isThirdShop.value_or(QStringLiteral("0")));
    };
}
} // namespace

void TakeoutManagerProvider::request(std::function<void()> done) {
    // The reply may come after the provider is gone: the cell is then skipped, but done still
    // runs.
    QPointer<TakeoutManagerProvider> self(this);
    query([self, done](const QString &bound) {
        if (self) self->m_state.setValue(bound);
        if (done) done();
    });
}

void MeituanManagerProvider::query(std::function<void(QString)> answer) {
    NetworkRepository::instance().queryThirdTakeOut(isThirdShop(std::move(answer)));
}

void ElenManagerProvider::query(std::function<void(QString)> answer) {
    NetworkRepository::instance().queryElemeTakeOut(isThirdShop(std::move(answer)));
}

void JdManagerProvider::query(std::function<void(QString)> answer) {
    NetworkRepository::instance().queryJDTakeOut(isThirdShop(std::move(answer)));
}
