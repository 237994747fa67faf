/*
 * Works on one work mode's settings held in two objects: a provider with the edited state and old
 * setting, and a notifier with the applied model. visit() picks the pair for the mode and passes
 * it to a generic lambda. Edits touch only the edited state; a successful save puts the sent
 * snapshot into the old setting, passes that to the notifier, then shows a toast.
 */
#include "cloud/special_setup_sync.h"

#include "cloud/network_repository.h"
#include "device/ui_seams.h"

#include <QPointer>

SpecialSetupSync::SpecialSetupSync(SetupTargets targets, KdsWorkModeType mode, QObject *parent)
    : QObject(parent), m_t(std::move(targets)), m_mode(mode) {}

// Calls f(editedProvider, appliedNotifier) for this sync's work mode.
template <typename F> void SpecialSetupSync::visit(F &&f) const {
    switch (m_mode) {
    case KdsWorkModeType::sideIngredients: f(*m_t.side, *m_t.useSide); break;
    case KdsWorkModeType::cooking: f(*m_t.make, *m_t.useMake); break;
    case KdsWorkModeType::foodDelivery: f(*m_t.pass, *m_t.usePass); break;
    case KdsWorkModeType::done: break;
    }
}

void SpecialSetupSync::setKdsSpecialConfig(std::function<void(bool)> done) {
    QPointer<SpecialSetupSync> self(this);
    visit([&](auto &provider, auto &) {
        // Captured by value below, so the model stored on success is the one that was sent,
        // without later edits.
        const auto edited = provider.state();
        NetworkRepository::instance().setKdsSpecialConfig(edited, [self, edited, done](bool ok) {
            if (self && ok) {
                self->visit([&](auto &p, auto &applied) {
                    // The inner lambda is compiled for all three pairs, while edited has a single
                    // model type; this drops the body where the two differ. decay_t strips const
                    // and references so that equal models compare as the same type.
                    if constexpr (std::is_same_v<std::decay_t<decltype(p.state())>, std::decay_t<decltype(edited)>>) {
                        p.setOldSetting(edited);
                        applied.setState(p.oldSetting());
                    }
                });
                ToastUtils::showToastCenter(QStringLiteral("kds_set_save_success"));
            }
            // On success this follows the stored values and the toast; on failure it is the only
            // notice given here.
            if (done) done(ok);
        });
    });
}

// Passing "1" for batchCheckOff builds a model with just that field set; copyWith() is relied on
// to keep the others.
#define KDS_SPECIAL_EDIT(method, field)                                                                        \
    void SpecialSetupSync::method(const QString &code) {                                                       \
        visit([&](auto &provider, auto &) {                                                                    \
            using Model = std::decay_t<decltype(provider.state())>;                                            \
            Model changes;                                                                                     \
            changes.field = code;                                                                              \
            provider.setState(provider.state().copyWith(changes));                                             \
        });                                                                                                    \
    }

KDS_SPECIAL_EDIT(changedishDisplayTemplate, dishDisplayTemplate)
KDS_SPECIAL_EDIT(changBatchCheckOff, batchCheckOff)
KDS_SPECIAL_EDIT(changMergeSameInOrder, mergeSameInOrder)
KDS_SPECIAL_EDIT(changMergeSameAcrossOrders, mergeSameAcrossOrders)
KDS_SPECIAL_EDIT(changMergeComboItems, mergeComboItems)
#undef KDS_SPECIAL_EDIT

void SpecialSetupSync::changePrintOrderSlip(const QString &code) {
    visit([&](auto &provider, auto &) {
        using Model = std::decay_t<decltype(provider.state())>;
        // Asks the model itself whether it has the field, so a model that gains printOrderSlip is
        // handled with no change here. Without the field the call does nothing.
        if constexpr (requires(Model m) { m.printOrderSlip; }) {
            Model changes;
            changes.printOrderSlip = code;
            provider.setState(provider.state().copyWith(changes));
        }
    });
}

void SpecialSetupSync::changNonMergeSpuList(const NonMergeSpuLists &lists) {
    visit([&](auto &provider, auto &) {
        using Model = std::decay_t<decltype(provider.state())>;
        Model changes;
        changes.nonMergeSpuList = lists;
        provider.setState(provider.state().copyWith(changes));
    });
}

bool SpecialSetupSync::isCurrentPageChange() const {
    // Stays false for done, where visit() calls nothing.
    bool changed = false;
    visit([&](auto &provider, auto &) { changed = !(provider.state() == provider.oldSetting()); });
    return changed;
}

void SpecialSetupSync::resetOldSetting() {
    // The applied notifier needs no reset, because edits don't reach it before a save.
    visit([&](auto &provider, auto &) { provider.setState(provider.oldSetting()); });
}

QString SpecialSetupSync::mergeSameInOrder() const {
    // Remains empty when the field is unset or the mode is done.
    QString v;
    visit([&](auto &provider, auto &) { v = provider.state().mergeSameInOrder.value_or(QString()); });
    return v;
}
