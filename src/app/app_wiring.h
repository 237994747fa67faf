#pragma once

#include "cloud/set_up_targets.h"
#include "kitchen/kds_enums.h"

#include <QObject>
#include <memory>

class AppCashierLink;
class AppLoginLinkPorts;
class BoardSnapshotKeeper;
class OfflineBumpQueue;
class BaseSetUpSync;
class CardHighlightSettings;
class CardSourceApplier;
class LineChangeTracker;
class CashierSession;
class ConnectMianCashierDialog;
class InputIpModel;
class LanIpScanner;
class LinkStatus;
class LoginIpLinkController;
class LoginViewController;
class SelectWorkStyleDialog;
class CardCountDownNotices;
class CardDialogBridge;
class DishStatusTransController;
class GoodsBrowser;
class GuestBoardFeed;
class HomeCardEventHandler;
class ProviderContainer;
class SetUpMainController;
class SetUpMainSync;
class SpecialSetUpSync;
class TakeoutManagerProvider;

// The composition root: creates the program's process-wide services and makes every connection between
// the layers, so that no lower layer looks its collaborators up by itself. Start-up calls wire() once,
// after the local services are initialised (the cloud base URL is decided) and before the window.
class AppWiring : public QObject {
    Q_OBJECT
public:
    static AppWiring &instance();
    ~AppWiring() override;

    // Creates and connects everything; a second call does nothing.
    void wire();
    bool isWired() const { return m != nullptr; }

    ProviderContainer &providers() const;
    CashierSession &cashier() const;
    // The program's side of the cashier link: the store's pulls, the gestures' operations, and what the
    // screens show of the link.
    AppCashierLink &cashierLink() const;
    // Linked, reconnecting or offline: what the home screen's top bar shows of the cashier link.
    LinkStatus &linkStatus() const;
    // The dish operations kept while the cashier cannot take them (the cards' pending marks).
    OfflineBumpQueue &offlineBumps() const;
    // What stands out on the cards: the device's settings, and the changes of lines still to be seen.
    CardHighlightSettings &cardHighlights() const;
    LineChangeTracker &lineChanges() const;
    // The stored board shown, marked stale, until the cashier's first answered pull.
    BoardSnapshotKeeper &boardSnapshot() const;
    SetUpTargets setupTargets() const;
    BaseSetUpSync &baseSetUpSync() const;
    SpecialSetUpSync &specialSetUpSync(KdsWorkModeType mode) const;
    SetUpMainSync &setUpMainSync() const;
    // The settings screen's tabs: opening, tab taps and the back control.
    SetUpMainController &setUpMainController() const;
    TakeoutManagerProvider &meituan() const;
    TakeoutManagerProvider &eleme() const;
    TakeoutManagerProvider &jd() const;
    GoodsBrowser &goodsBrowser() const;
    // The guests' board: which orders are being made and which are ready to collect.
    GuestBoardFeed &guestBoard() const;
    DishStatusTransController &dishStatusTrans() const;
    CardCountDownNotices &countDownNotices() const;
    CardDialogBridge &cardDialogs() const;
    // The sign-in screens: the account form, the link, the manual entry and the link dialogs.
    LoginViewController &loginView() const;
    LoginIpLinkController &loginIpLink() const;
    InputIpModel &inputIp() const;
    ConnectMianCashierDialog &connectDialog() const;
    SelectWorkStyleDialog &workStyleDialog() const;

    // The signed-in user's name as the cashier link sends it ("" without a sign-in).
    static QString signedInUserName();

private:
    AppWiring();
    void wireCloud();
    void wireCashierLink();
    void wireOfflineBumps();
    void wireLogUpload();
    void wireConfiguration();
    void wireCardScreens();
    void wireSignIn();

    struct Parts;
    std::unique_ptr<Parts> m;
};
