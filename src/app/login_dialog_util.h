#pragma once

#include <QString>
#include <functional>

// The link's dialogs, shown through the shell's dialog seam. `onClosed` gets true when the user
// acknowledged the dialog with its one button.
class LoginDialogUtil {
public:
    // Gives the dialog's id for DialogUtils::closeDialog (0 when no screen shows it).
    static int socketDiscountedDialog(const QString &message, std::function<void(bool)> onClosed = {});
};
