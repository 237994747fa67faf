/*
 * Builds an alert that has to be answered and hands it to the dialog seam, joining confirm and
 * cancel into one callback with true or false.
 */
#include "app/login_dialog_util.h"

#include "device/ui_seams.h"

int LoginDialogUtil::socketDiscountedDialog(const QString &message, std::function<void(bool)> onClosed) {
    AlertDialogRequest request;
    request.content = message;
    request.confirmText = QStringLiteral("kds_know");
    request.dismissible = false;
    // `onClosed` is empty by default, and calling an empty std::function throws.
    request.onConfirm = [onClosed] {
        if (onClosed) onClosed(true);
    };
    request.onCancel = [onClosed] {
        if (onClosed) onClosed(false);
    };
    return DialogUtils::showAlertDialog(request);
}
