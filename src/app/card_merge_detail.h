#pragma once

#include "kitchen/kds_card.h"
#include "kitchen/kds_enums.h"

#include <QObject>
#include <functional>

// The open merge detail dialog: the card's lines grouped by dish line, what it shows (the units still
// waiting at the current stage, the finish-all label), kept live against the grid that shows its card:
// whenever the grid's cards change it is handed the grid's card with its merge key, or none, and closes.
class CardMergeDetail : public QObject {
    Q_OBJECT
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(QString finishTitleKey READ finishTitleKey NOTIFY changed)
    Q_PROPERTY(KitchenEnums::KdsCardDisplayTemplateType cardTemplate READ cardTemplate CONSTANT)
public:
    // The view state read at every refresh.
    struct Inputs {
        std::function<bool()> differentOrderSwitch;
        std::function<bool()> mergeComboItemsSwitch;
        std::function<KdsWorkModeType()> currentWorkMode;
    };

    CardMergeDetail(Inputs inputs, KdsCardDisplayTemplateType cardTemplate, const KdsCard &lines,
                    QObject *parent = nullptr);

    const KdsCard &lines() const { return m_lines; }
    const KdsCardList &groups() const { return m_groups; }
    KdsCardDisplayTemplateType cardTemplate() const { return m_template; }
    int total() const;
    QString finishTitleKey() const;

    // The grid's cards changed: it shows `count` cards, `cardAt(i)` the i-th in order. The dialog takes
    // the first whose first line has its merge key; with none it is gone and follows nothing more.
    void follow(qsizetype count, const std::function<KdsCard(qsizetype)> &cardAt);

    // The lines grouped by itemId, groups in first-seen order.
    static KdsCardList groupByLine(const KdsCard &lines);

signals:
    void changed();
    // Its card is no longer shown (or nothing is): the dialog closes without a choice.
    void gone();

private:
    Inputs m_inputs;
    KdsCardDisplayTemplateType m_template;
    KdsCard m_lines;
    KdsCardList m_groups;
    bool m_gone = false;
};
