#pragma once

#include <initializer_list>

class BaseSetUpSync;
class SetUpMainSync;
class SpecialSetUpSync;

// How the cloud layer's events reach a person: as toasts, with the texts the events carry.
namespace CloudToasts {
// The process-wide events (failed calls, the sign-in). Connected once per process, whoever calls first.
void showCloudNotices();
// The settings editors' saves and refusals; the connections end with each editor.
void showSetUpNotices(BaseSetUpSync &base, std::initializer_list<SpecialSetUpSync *> special,
                      SetUpMainSync &main);
} // namespace CloudToasts
