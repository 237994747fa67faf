/*
 * Moves the base configuration between the cloud, the edited model, the saved copy (oldSetting)
 * and the applied model (useBase). A load fills these models and then puts unsaved edits back on
 * top; a save sends the edited model and, on success, makes what was sent the saved copy. Page
 * changes pass through edit(), and the unsaved-changes check compares the edited model with the
 * saved copy. Cloud answers arrive later, so their callbacks hold a guarded pointer to this
 * object.
 */
#include "cloud/base_set_up_sync.h"

#include "cloud/network_repository.h"

#include <QPointer>

namespace {
// Two absent lists are equal and one absent list is a change. Only when both are present is
// storage compared, so dereferencing b is valid there. Plain QList copies share storage until one
// is modified, which is why an untouched copy does not count as changed.
template <typename L> bool replaced(const std::optional<L> &a, const std::optional<L> &b) {
    // Lists count as changed once an edit replaced them, even by equal content.
    return a.has_value() != b.has_value() || (a && !a->isSharedWith(*b));
}

// The list an edit puts in the model: one of its own, also when empty. Empty lists share no storage,
// so without it a source picked and removed again (an empty list replacing an empty one) would look
// like the loaded list and leaving would skip the unsaved-changes prompt.
template <typename L> L editedList(const L &from) {
    // Reserving room for at least one element gives even an empty list its own block. Appending
    // copies the elements, where an assignment would share the storage of the source list and hide
    // the edit from replaced().
    L own;
    own.reserve(qMax<qsizetype>(from.size(), 1));
    own.append(from);
    return own;
}
} // namespace

BaseSetUpSync::BaseSetUpSync(SetUpTargets targets, QObject *parent)
    : QObject(parent), m_t(std::move(targets)) {}

void BaseSetUpSync::listKdsAllConfig(std::function<void()> done) {
    QPointer<BaseSetUpSync> self(this);
    NetworkRepository::instance().listKdsAllConfig([self,
                                                    done](std::optional<ListKdsAllConfigEntity> answer) {
        if (!self) return;
        // An edit made while the load was on its way is not dropped: it stays on top of what
        // arrived and still counts as unsaved.
        const BaseSetUpModel pending = pendingEdits(self->m_t.base->state(), self->m_t.base->oldSetting());
        self->apply(answer);
        self->keep(pending);
        if (done) done();
    });
}

// Without an answer the edited and saved models stay as they are. An answer without rows empties
// both, and otherwise only the first row is used.
void BaseSetUpSync::apply(const std::optional<ListKdsAllConfigEntity> &answer) {
    if (answer) {
        const QList<Rows> rows = answer->rows.value_or(QList<Rows>());
        if (rows.isEmpty()) {
            // Both models are cleared together so that an empty configuration does not look like
            // an unsaved change.
            m_t.base->setState(BaseSetUpModel{});
            m_t.base->setOldSetting(BaseSetUpModel{});
        } else {
            const Rows &row = rows.first();
            m_t.base->setkdsBaseConfig(row.kdsBaseConfig);
            QList<KdsWorkModeType> modes;
            // A row without a base configuration or mode list gives an empty list, which is still
            // passed to changeWorkMode.
            const QStringList codes =
                row.kdsBaseConfig ? row.kdsBaseConfig->workModeList.value_or(QStringList()) : QStringList();
            for (const QString &code : codes)
                modes << BaseSetupProvider::kdsWorkModeTypeFromValue(code);
            if (m_t.changeWorkMode) m_t.changeWorkMode(modes);
            for (const KdsSpecialConfigList &special :
                 row.kdsSpecialConfigList.value_or(QList<KdsSpecialConfigList>())) {
                // Each mode takes only the rows of its own work mode.
                for (SpecialSetUp *setUp : m_t.specialSetUps()) {
                    setUp->updateConfig(special);
                    setUp->changeAppliedModel(special);
                }
            }
        }
    }
    // Runs before keep() puts the pending edits back on the edited model.
    m_t.useBase->setState(m_t.base->state());
}

// apply() may just have announced the loaded work modes, so pending ones are announced again;
// otherwise the home screen would show modes that differ from the edited model.
void BaseSetUpSync::keep(const BaseSetUpModel &pending) {
    edit(pending);
    if (pending.workStyleList && m_t.changeWorkMode) m_t.changeWorkMode(*pending.workStyleList);
}

void BaseSetUpSync::initKdsAllConfig(const QList<KdsWorkModeType> &modes, std::function<void(bool)> done) {
    QStringList codes;
    for (KdsWorkModeType mode : modes)
        codes << value(mode);
    NetworkRepository::instance().initKdsAllConfig(codes, std::move(done));
}

void BaseSetUpSync::setKdsBaseConfig(std::function<void(bool)> done) {
    QPointer<BaseSetUpSync> self(this);
    // The snapshot that is sent is also the one stored as saved. An edit made while the request
    // runs is therefore not in oldSetting and still counts as unsaved.
    const BaseSetUpModel edited = m_t.base->state();
    NetworkRepository::instance().setKdsBaseConfig(edited, [self, edited, done](bool ok) {
        if (self && ok) {
            self->m_t.base->setOldSetting(edited);
            emit self->saved();
            if (self->m_t.pullKdsCardData) self->m_t.pullKdsCardData();
        }
        // Outside the check on self, so the caller hears the result even when this object is gone.
        if (done) done(ok);
    });
}

// The checks run in order and the first missing item decides the key: with neither modes nor
// stalls, the work-mode key is given. An absent list counts as empty.
QString BaseSetUpSync::saveFromPage(std::function<void()> done) {
    const BaseSetUpModel m = m_t.base->state();
    QString refusal;
    if (m.workStyleList.value_or(QList<KdsWorkModeType>()).isEmpty())
        refusal = QStringLiteral("kds_set_work_mode_tip_title");
    else if (m.selectStallInfoList.value_or(StallInfoList()).isEmpty())
        refusal = QStringLiteral("kds_set_connect_kitchen_tip_title");
    else if (m.selectSourceItemList.value_or(SourceItemList()).isEmpty())
        refusal = QStringLiteral("kds_set_order_source_tip_title");
    if (!refusal.isEmpty()) {
        emit saveRefused(refusal);
        return refusal;
    }
    QPointer<BaseSetUpSync> self(this);
    // The save result is not needed here, because the reload keeps edits that differ from
    // oldSetting, as they do after a failed save. If this object is gone by then, there is no
    // reload and done is not called.
    setKdsBaseConfig([self, done](bool) {
        if (self) self->listKdsAllConfig(done);
    });
    return {};
}

// Callers fill only the fields they change; the result replaces the edited model alone and leaves
// the saved and applied ones untouched.
void BaseSetUpSync::edit(const BaseSetUpModel &changes) {
    m_t.base->setState(m_t.base->state().copyWith(changes));
}

void BaseSetUpSync::changeKdsName(const QString &name) {
    edit(BaseSetUpModel{.kdsName = name});
}
void BaseSetUpSync::changeworkStyleList(const QList<KdsWorkModeType> &modes) {
    edit(BaseSetUpModel{.workStyleList = editedList(modes)});
    // The home screen follows at once, before any save.
    if (m_t.changeWorkMode) m_t.changeWorkMode(QList<KdsWorkModeType>(modes.cbegin(), modes.cend()));
}
void BaseSetUpSync::changeSelectStallInfoList(const StallInfoList &stalls) {
    edit(BaseSetUpModel{.selectStallInfoList = editedList(stalls)});
}
void BaseSetUpSync::changeSelectSourceItemList(const SourceItemList &items) {
    edit(BaseSetUpModel{.selectSourceItemList = editedList(items)});
}
void BaseSetUpSync::changeOrderDisplayRange(int hours) {
    edit(BaseSetUpModel{.orderDisplayRange = hours});
}
void BaseSetUpSync::changeFirstLevelTimeout(int minutes) {
    edit(BaseSetUpModel{.firstLevelTimeout = minutes});
}
void BaseSetUpSync::changeSecondLevelTimeout(int minutes) {
    edit(BaseSetUpModel{.secondLevelTimeout = minutes});
}
void BaseSetUpSync::changevoiceReminders(bool on) {
    edit(BaseSetUpModel{.voiceReminders = on});
}
void BaseSetUpSync::changenewOrderReminders(bool on) {
    edit(BaseSetUpModel{.newOrderReminders = on});
}
void BaseSetUpSync::changetimeoutReminders(bool on) {
    edit(BaseSetUpModel{.timeoutReminders = on});
}
void BaseSetUpSync::changedishReturnNotify(bool on) {
    edit(BaseSetUpModel{.dishReturnNotify = on});
}

// Plain fields compare by value, so changing a timeout from 10 to 12 and back is no change. Lists
// compare by storage, so choosing the same entries again is one.
bool BaseSetUpSync::differs(const BaseSetUpModel &a, const BaseSetUpModel &b) {
    return a.kdsName != b.kdsName || a.voiceReminders != b.voiceReminders ||
           a.dishReturnNotify != b.dishReturnNotify || a.firstLevelTimeout != b.firstLevelTimeout ||
           a.secondLevelTimeout != b.secondLevelTimeout || a.newOrderReminders != b.newOrderReminders ||
           a.timeoutReminders != b.timeoutReminders || a.orderDisplayRange != b.orderDisplayRange ||
           replaced(a.selectSourceItemList, b.selectSourceItemList) ||
           replaced(a.selectStallInfoList, b.selectStallInfoList) ||
           replaced(a.workStyleList, b.workStyleList);
}

// Uses the same test for each field as differs(). A field added to one must be added to the other,
// or an edit could count as unsaved and still be lost on a reload.
BaseSetUpModel BaseSetUpSync::pendingEdits(const BaseSetUpModel &a, const BaseSetUpModel &b) {
    BaseSetUpModel m;
    const auto take = [](auto &to, const auto &edited, bool changed) {
        if (changed) to = edited;
    };
    take(m.kdsName, a.kdsName, a.kdsName != b.kdsName);
    take(m.voiceReminders, a.voiceReminders, a.voiceReminders != b.voiceReminders);
    take(m.dishReturnNotify, a.dishReturnNotify, a.dishReturnNotify != b.dishReturnNotify);
    take(m.firstLevelTimeout, a.firstLevelTimeout, a.firstLevelTimeout != b.firstLevelTimeout);
    take(m.secondLevelTimeout, a.secondLevelTimeout, a.secondLevelTimeout != b.secondLevelTimeout);
    take(m.newOrderReminders, a.newOrderReminders, a.newOrderReminders != b.newOrderReminders);
    take(m.timeoutReminders, a.timeoutReminders, a.timeoutReminders != b.timeoutReminders);
    take(m.orderDisplayRange, a.orderDisplayRange, a.orderDisplayRange != b.orderDisplayRange);
    take(m.selectSourceItemList, a.selectSourceItemList,
         replaced(a.selectSourceItemList, b.selectSourceItemList));
    take(m.selectStallInfoList, a.selectStallInfoList,
         replaced(a.selectStallInfoList, b.selectStallInfoList));
    take(m.workStyleList, a.workStyleList, replaced(a.workStyleList, b.workStyleList));
    return m;
}

bool BaseSetUpSync::isCurrentPageChange() const {
    return differs(m_t.base->state(), m_t.base->oldSetting());
}

// Copying the saved model back also brings back its list storage, so the lists stop counting as
// replaced.
void BaseSetUpSync::resetOldSetting() {
    m_t.base->setState(m_t.base->oldSetting());
}

QString BaseSetUpSync::refuseEdit(const QString &key) {
    emit editRefused(key);
    return key;
}
