#pragma once

#include "kitchen/kds_enums.h"

#include <QString>
#include <QVariantMap>

// The fixed texts and pictures of a work mode's settings tab, its batch check-off dialog and its card
// template page. Keys are translation keys (shown through qsTrId); other texts are shown as they are.
namespace WorkModeTexts {

struct Row {
    QString title;
    QString description;
};

// The keys of the tab's rows; the print slip row is empty for side ingredients, which prints no slip.
struct TabTexts {
    QString tabTitle;
    Row mergeSameDishes;
    QString dishesNeverMerged;
    Row batchCheckOff;
    Row printSlip;
    QString printSlipLink;
    QString interfaceSection;
    Row displayTemplate;
    QString save;
};
TabTexts tab(KdsWorkModeType mode);
bool hasPrintSlip(KdsWorkModeType mode);

// The batch check-off dialog: its title and its picture for a choice ("1", "2" or "3"; other codes show
// the picture of "1").
QString batchCheckOffTitle(KdsWorkModeType mode);
QString batchCheckOffPicture(KdsWorkModeType mode, const QString &code);

// The card template route names a mode by these ("sideGoods", "make", "passGoods").
QString showTemplateType(KdsWorkModeType mode);
// The mode a template route names; food delivery for an unknown name.
KdsWorkModeType modeOfShowTemplateType(const QString &type);

// The template row's value: "1" is the middle card, any other code the large one.
QString templateValue(const QString &code);
// The template page's texts and pictures for a code: keys preview, previewName, previewDescription,
// previewPicture and cardSize.
QVariantMap templatePage(const QString &code);

} // namespace WorkModeTexts
