/*
 * Holds the dialog's choice in memory and derives the title and picture from it and the work mode
 * on each read. start() must come first on opening, because it loads the current code and the
 * merge flag that choose() checks. One signal covers all the changing properties, so any accepted
 * change refreshes them together.
 */
#include "ui/adapters/batch_check_off_choice.h"

#include "device/ui_seams.h"
#include "ui/adapters/work_mode_texts.h"

namespace {
const QString kNeedsMerge = QStringLiteral("请先开启[同一订单，合并相同菜]");

// A mode other than the first two falls back to foodDelivery, so a number from QML can't become an
// enum value the texts don't expect.
KdsWorkModeType modeOf(int mode) {
    return mode == int(KdsWorkModeType::sideIngredients) ? KdsWorkModeType::sideIngredients
           : mode == int(KdsWorkModeType::cooking)       ? KdsWorkModeType::cooking
                                                         : KdsWorkModeType::foodDelivery;
}
} // namespace

void BatchCheckOffChoice::setWorkMode(int mode) {
    if (mode == m_workMode) return;
    m_workMode = mode;
    emit changed();
}

QString BatchCheckOffChoice::title() const {
    return WorkModeTexts::batchCheckOffTitle(modeOf(m_workMode));
}

QString BatchCheckOffChoice::picture() const {
    return WorkModeTexts::batchCheckOffPicture(modeOf(m_workMode), m_choice);
}

// The titles and descriptions are text keys, not display text, so the list stays constant.
QVariantList BatchCheckOffChoice::options() {
    auto option = [](const char *code, const char *title, const char *description) {
        return QVariantMap{{QStringLiteral("code"), QString::fromLatin1(code)},
                           {QStringLiteral("title"), QString::fromLatin1(title)},
                           {QStringLiteral("description"), QString::fromLatin1(description)}};
    };
    return {option("1", "kds_set_no_dish_batch_title", "kds_set_no_dish_batch_title_desc"),
            option("2", "kds_set_sometimes_dish_batch_title", "kds_set_sometimes_dish_batch_title_desc"),
            option("3", "kds_set_often_dish_batch_title", "kds_set_often_dish_batch_title_desc")};
}

void BatchCheckOffChoice::start(const QString &code, bool mergeSameInOrder) {
    m_choice = code.isEmpty() ? QStringLiteral("1") : code;
    m_mergeSameInOrder = mergeSameInOrder;
    emit changed();
}

QString BatchCheckOffChoice::choose(const QString &code) {
    // A refusal leaves the choice as it was and sends no signal: with merging off, choosing "3"
    // while "1" is set shows the toast, returns its text and keeps "1".
    if ((code == QLatin1String("2") || code == QLatin1String("3")) && !m_mergeSameInOrder) {
        ToastUtils::toast(kNeedsMerge);
        return kNeedsMerge;
    }
    m_choice = code;
    emit changed();
    return {};
}
