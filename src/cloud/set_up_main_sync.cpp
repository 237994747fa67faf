/*
 * Translates a page number into the editor that handles it and forwards change checks, saves and
 * resets there. Pages are resolved afresh from the edited work-mode list, so changing that list
 * alters which editor a page reaches even before a save. A page with no editor counts as
 * unchanged.
 */
#include "cloud/set_up_main_sync.h"

SetUpMainSync::SetUpMainSync(SetUpTargets targets, BaseSetUpSync *base, SpecialSetUpSync *side,
                             SpecialSetUpSync *make, SpecialSetUpSync *pass, QObject *parent)
    : QObject(parent), m_t(std::move(targets)), m_base(base), m_side(side), m_make(make), m_pass(pass) {}

std::optional<KdsWorkModeType> SetUpMainSync::workModeOf(int page) const {
    const QList<KdsWorkModeType> modes = m_t.base->state().workStyleList.value_or(QList<KdsWorkModeType>());
    // For [cooking, done], page 1 gives cooking, page 2 gives done and page 3 nothing. The check
    // must precede at(), which requires a valid index.
    if (page < 1 || page > modes.size()) return std::nullopt;
    return modes.at(page - 1);
}

SpecialSetUpSync *SetUpMainSync::editorOf(int page) const {
    const auto mode = workModeOf(page);
    if (!mode) return nullptr;
    switch (*mode) {
    case KdsWorkModeType::sideIngredients:
        return m_side;
    case KdsWorkModeType::cooking:
        return m_make;
    case KdsWorkModeType::foodDelivery:
        return m_pass;
    case KdsWorkModeType::done:
        return nullptr;
    }
    return nullptr;
}

bool SetUpMainSync::isCurrentPageChange(int page) const {
    if (page == 0) return m_base->isCurrentPageChange();
    const SpecialSetUpSync *editor = editorOf(page);
    return editor && editor->isCurrentPageChange();
}

void SetUpMainSync::saveSettingConfig(int page, std::function<void(bool)> done) {
    if (page == 0) {
        m_base->setKdsBaseConfig(std::move(done));
        return;
    }
    if (SpecialSetUpSync *editor = editorOf(page)) {
        editor->setKdsSpecialConfig(std::move(done));
        return;
    }
    // Without an editor no request is made, so failure is reported before this method returns.
    // Calling an empty std::function would throw, hence the test.
    if (done) done(false);
}

void SetUpMainSync::cancelSaveSettingConfig(int page) {
    if (page == 0)
        m_base->resetOldSetting();
    else if (SpecialSetUpSync *editor = editorOf(page))
        editor->resetOldSetting();
}

void SetUpMainSync::dropUnsavedEdits() {
    m_base->resetOldSetting();
    // Goes by editor, not by page: a mode taken out of the edited list has no page but may still
    // hold edits.
    for (SpecialSetUpSync *editor : {m_side, m_make, m_pass})
        editor->resetOldSetting();
}

SetUpMainSync::Leave SetUpMainSync::checkLeave(int page, QString *refusal) {
    // Looks at the saved stalls and comes before the change check: with none saved but some
    // chosen, leaving is refused with the save tip instead of asking to save.
    if (page == 0 && m_t.base->oldSetting().selectStallInfoList.value_or(StallInfoList()).isEmpty()) {
        const bool chosen = !m_t.base->state().selectStallInfoList.value_or(StallInfoList()).isEmpty();
        const QString key = chosen ? QStringLiteral("kds_select_kitchen_save_tips")
                                   : QStringLiteral("kds_set_select_kitchen_title");
        if (refusal) *refusal = key;
        emit leaveRefused(key);
        return Leave::refused;
    }
    return isCurrentPageChange(page) ? Leave::askToSave : Leave::proceed;
}
