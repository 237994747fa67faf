#pragma once

#include "cloud/base_set_up_sync.h"
#include "cloud/special_set_up_sync.h"

#include <QObject>
#include <functional>
#include <optional>

// The settings pages: 0 is the base configuration, page p >= 1 the work mode at position p - 1 of the
// edited base model's work modes. Routes change checks, saves and resets to the page's editor.
class SetUpMainSync : public QObject {
    Q_OBJECT
public:
    SetUpMainSync(SetUpTargets targets, BaseSetUpSync *base, SpecialSetUpSync *side, SpecialSetUpSync *make,
                  SpecialSetUpSync *pass, QObject *parent = nullptr);

    bool isCurrentPageChange(int page) const;
    void saveSettingConfig(int page, std::function<void(bool)> done = {});
    void cancelSaveSettingConfig(int page);
    // Every page back to its saved values (on sign-out: unsaved edits belong to the session that made them).
    void dropUnsavedEdits();

    // What leaving the shown page needs: a refusal (its key, also told by leaveRefused), a question
    // whether to save, or nothing (go on).
    enum class Leave { refused, askToSave, proceed };
    Leave checkLeave(int page, QString *refusal = nullptr);

    // The work mode of a page; none for page 0 and pages past the list.
    std::optional<KdsWorkModeType> workModeOf(int page) const;

signals:
    void leaveRefused(const QString &key);

private:
    SpecialSetUpSync *editorOf(int page) const;

    SetUpTargets m_t;
    BaseSetUpSync *m_base;
    SpecialSetUpSync *m_side;
    SpecialSetUpSync *m_make;
    SpecialSetUpSync *m_pass;
};
