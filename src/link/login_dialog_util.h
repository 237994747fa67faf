#pragma once

#include <QString>
#include <functional>

// The link's dialogs, shown through the shell's dialog seam. `onClosed` gets true when the user
// acknowledged the dialog with its one button.
class LoginDialogUtil {
public:
    static void socketDiscountedDialog(const QString &message, std::function<void(bool)> onClosed = {});
};
