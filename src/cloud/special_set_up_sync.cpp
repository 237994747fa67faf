/*
 * Edits, saves and resets the settings of one work mode, fixed at construction. Access to them
 * goes through visit(), which hands a generic lambda that mode's provider, so one body serves the
 * different model types. Edits write the provider's state; a successful save copies what was sent
 * into the old setting and applies it; a reset copies the old setting back over the state.
 */
#include "cloud/special_set_up_sync.h"

#include "cloud/network_repository.h"

#include <QPointer>

SpecialSetUpSync::SpecialSetUpSync(SetUpTargets targets, KdsWorkModeType mode, QObject *parent)
    : QObject(parent), m_t(std::move(targets)), m_mode(mode) {}

template <typename F> void SpecialSetUpSync::visit(F &&f) const {
    m_t.visit(m_mode, std::forward<F>(f));
}

void SpecialSetUpSync::setKdsSpecialConfig(std::function<void(bool)> done) {
    QPointer<SpecialSetUpSync> self(this);
    visit([&](auto &setUp) {
        // Snapshot of what is sent. Edits made while the request runs stay in state() and differ
        // from the new old setting, so they still count as unsaved.
        const auto edited = setUp.state();
        auto *target = &setUp;
        NetworkRepository::instance().setKdsSpecialConfig(edited, [self, target, edited, done](bool ok) {
            if (self && ok) {
                target->setOldSetting(edited);
                // Reads the old setting back, so setOldSetting() has to come first.
                target->setApplied(target->oldSetting());
                emit self->saved();
            }
            // Runs even when this object is gone, so the callback can't count on it.
            if (done) done(ok);
        });
    });
}

// Lays a model with one field filled over the current state, relying on copyWith() to keep the
// fields left unset. It is a macro because the member name itself varies.
#define KDS_SPECIAL_EDIT(method, field)                                                                      \
    void SpecialSetUpSync::method(const QString &code) {                                                     \
        visit([&](auto &provider) {                                                                          \
            using Model = std::decay_t<decltype(provider.state())>;                                          \
            Model changes;                                                                                   \
            changes.field = code;                                                                            \
            provider.setState(provider.state().copyWith(changes));                                           \
        });                                                                                                  \
    }

KDS_SPECIAL_EDIT(changedishDisplayTemplate, dishDisplayTemplate)
KDS_SPECIAL_EDIT(changBatchCheckOff, batchCheckOff)
KDS_SPECIAL_EDIT(changMergeSameInOrder, mergeSameInOrder)
KDS_SPECIAL_EDIT(changMergeSameAcrossOrders, mergeSameAcrossOrders)
KDS_SPECIAL_EDIT(changMergeComboItems, mergeComboItems)
#undef KDS_SPECIAL_EDIT

void SpecialSetUpSync::changePrintOrderSlip(const QString &code) {
    visit([&](auto &provider) {
        using Model = std::decay_t<decltype(provider.state())>;
        // Must be a compile-time test: the lambda is compiled for each mode's model, and one
        // without the field wouldn't build. For such a mode the call changes nothing.
        if constexpr (Model::hasPrintOrderSlip) {
            Model changes;
            changes.printOrderSlip = code;
            provider.setState(provider.state().copyWith(changes));
        }
    });
}

void SpecialSetUpSync::changNonMergeSpuList(const NonMergeSpuLists &lists) {
    visit([&](auto &provider) {
        using Model = std::decay_t<decltype(provider.state())>;
        Model changes;
        changes.nonMergeSpuList = lists;
        provider.setState(provider.state().copyWith(changes));
    });
}

bool SpecialSetUpSync::isCurrentPageChange() const {
    bool changed = false;
    // Compares whole models, so an edit put back to its saved value no longer counts as a change.
    visit([&](auto &provider) { changed = !(provider.state() == provider.oldSetting()); });
    return changed;
}

void SpecialSetUpSync::resetOldSetting() {
    visit([&](auto &provider) { provider.setState(provider.oldSetting()); });
}

QString SpecialSetUpSync::mergeSameInOrder() const {
    QString v;
    visit([&](auto &provider) { v = provider.state().mergeSameInOrder.value_or(QString()); });
    return v;
}

QString SpecialSetUpSync::refuseEdit(const QString &key) {
    emit editRefused(key);
    return key;
}
