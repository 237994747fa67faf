#pragma once

#include "app/card_dialog_bridge.h"
#include "kitchen/card_count_down_timer_model.h"
#include "ui/adapters/qml_instances.h"

#include <QtQml/qqmlregistration.h>

// The card dialogs' requests and answers for QML (the screens' side of the dish gestures' dialogs).
struct CardDialogsForeign {
    Q_GADGET
    QML_FOREIGN(CardDialogBridge)
    QML_NAMED_ELEMENT(CardDialogs)
    QML_SINGLETON
public:
    static CardDialogBridge *create(QQmlEngine *, QJSEngine *) {
        return QmlInstances::keep(QmlInstances::cardDialogs());
    }
};

// The undo notice the bridge shows.
struct CardCountDownTimerForeign {
    Q_GADGET
    QML_FOREIGN(CardCountDownTimerModel)
    QML_NAMED_ELEMENT(CardCountDownTimerModel)
    QML_UNCREATABLE("Read CardDialogs.countDownNotice")
};

// The open merge detail dialog the bridge shows.
struct CardMergeDetailForeign {
    Q_GADGET
    QML_FOREIGN(CardMergeDetail)
    QML_NAMED_ELEMENT(CardMergeDetail)
    QML_UNCREATABLE("Read CardDialogs.mergeDetail")
};
