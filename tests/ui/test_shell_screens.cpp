/*
 * Calls the application's C++ entry points for routes, toasts, dialogs and the loading spinner,
 * and checks what then appears in the window. One window and engine serve all cases. The splash
 * case comes first because it starts the navigator, and the dialog and spinner cases wait until
 * theirs has gone so that it does not cover the next one. The closing cases compile small pieces
 * of QML with the same engine to check single building blocks, and the last of them reads the log
 * files written to the temporary storage.
 */
#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/screen_bridge.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "device/ui_seams.h"
#include "screen_test_support.h"

#include <QAccessible>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Pulls the static Kds module into the program; the QML snippets that import Kds further down
// depend on it too.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

// The application frame loaded for real (offscreen): splash, routes, toasts, dialog, spinner.
class TestShellScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    // Destroyed before the temporary directory declared above it. It also compiles the inline
    // snippets, so it must outlive their components.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Null until openMainWindow has filled it in; item() reads it without a check.
    QQuickWindow *m_window = nullptr;

    // Searches depth first and returns the first visible item of that name. A hidden item counts
    // as not found, which is why the cases can use !item(...) to wait for something to disappear.
    static QQuickItem *find(QQuickItem *root, const QString &name) {
        if (!root) return nullptr;
        if (root->objectName() == name && root->isVisible()) return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *hit = find(child, name)) return hit;
        return nullptr;
    }
    QQuickItem *item(const QString &name) const { return find(m_window->contentItem(), name); }

    // The pictures go next to the test program. mkpath also succeeds when the directory exists, so
    // each caller may simply ask for the path.
    static QString screenshotDir() {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

private slots:
    void initTestCase() {
        // Set before the window opens, so that the log files land where the missing-picture case
        // looks for them.
        ScreenTest::useTemporaryStorage(m_support.path());

        const QString opened = ScreenTest::openMainWindow(m_engine, m_window, {1080, 608});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
    }

    void splashShowsItsTitleThenLogin() {
        // Has to come before start(). The 300 ms keep the splash up for the checks and the picture
        // below, yet end well within the wait for the login route.
        AppNavigator::instance().setSplashDelay(300);
        AppNavigator::instance().start();
        QTRY_VERIFY(item(QStringLiteral("splashTitle")));
        auto *title = item(QStringLiteral("splashTitle"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("厨房显示系统 启动中…"));
        QCOMPARE(title->property("color").value<QColor>(), QColor(0xD0, 0xD0, 0xD0));
        QCOMPARE(m_window->title(), QStringLiteral("厨房显示系统"));

        QTest::qWait(50); // let the first frame render before grabbing
        const QImage shot = m_window->grabWindow();
        // grabWindow returns a null image when it fails, and the pixel check below would then say
        // nothing about the colours.
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(screenshotDir() + QStringLiteral("/splash.png")));
        // The middle of the screen is the title, the corners the blue background (dark enough for the
        // grey title to read).
        QCOMPARE(shot.pixelColor(5, 5), QColor(0x0A, 0x4F, 0xC4));

        // Nothing is clicked here: the navigator moves on by itself once the delay is over.
        QTRY_COMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
        QTRY_VERIFY(item(QStringLiteral("LoginScreen")));
        QTRY_VERIFY(!item(QStringLiteral("splashScreen")));
    }

    void toastsTranslateKeysAndKeepServerTexts_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QString>("shown");
        // The first text is a translation key and must come out translated. The second is no known
        // key, so it must pass through unchanged.
        QTest::newRow("key, bottom") << "kds_set_save_success" << false << "保存成功";
        QTest::newRow("server text, centre") << "门店不存在" << true << "门店不存在";
    }
    void toastsTranslateKeysAndKeepServerTexts() {
        QFETCH(QString, given);
        QFETCH(bool, center);
        QFETCH(QString, shown);
        if (center)
            ToastUtils::showToastCenter(given);
        else
            ToastUtils::toast(given);
        QTRY_VERIFY(item(QStringLiteral("toastBox")));
        QQuickItem *box = item(QStringLiteral("toastBox"));
        QCOMPARE(item(QStringLiteral("toastText"))->property("text").toString(), shown);
        // Measured from the lower edge of the box: in a window 608 high, a box at y 548 with
        // height 40 leaves a gap of 20. y counts from the box's parent, so this holds as long as
        // the parent covers the window.
        const qreal bottomGap = m_window->height() - (box->y() + box->height());
        // The same box centred would be at y 284, its middle at 284 + 20 = 304, half of 608. Two
        // pixels of tolerance absorb rounding.
        if (center)
            QVERIFY(qAbs(box->y() + box->height() / 2 - m_window->height() / 2) < 2);
        else
            QVERIFY(qAbs(bottomGap - 20) < 2);
    }

    void dialogAnswersReachTheCaller() {
        int confirmed = 0;
        int cancelled = 0;
        AlertDialogRequest request;
        request.title = QStringLiteral("kds_login_tip_title");
        request.content = QStringLiteral("kds_logout_tips_title");
        request.confirmText = QStringLiteral("kds_set_confirm_title");
        request.cancelText = QStringLiteral("kds_set_cancel_title");
        // Both callbacks refer to local counters, so the dialog has to be gone before this case
        // returns; the wait for dialogConfirm to vanish sees to that.
        request.onConfirm = [&] { ++confirmed; };
        request.onCancel = [&] { ++cancelled; };
        DialogUtils::showAlertDialog(request);
        QTRY_VERIFY(item(QStringLiteral("dialogConfirm")));
        QTest::qWait(50);
        QImage shot = m_window->grabWindow();
        shot.save(screenshotDir() + QStringLiteral("/dialog.png"));
        QQuickItem *confirm = item(QStringLiteral("dialogConfirm"));
        // mouseClick wants window coordinates, so the button's centre is mapped from the item to
        // the scene first.
        QTest::mouseClick(
            m_window, Qt::LeftButton, {},
            confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)).toPoint());
        QTRY_COMPARE(confirmed, 1);
        // Closing the dialog after a confirm must not also be reported as a cancel.
        QCOMPARE(cancelled, 0);
        QTRY_VERIFY(!item(QStringLiteral("dialogConfirm")));
        // The bridge keeps its own count of open dialogs, and it has to fall back to zero along
        // with the items.
        QCOMPARE(ScreenBridge::instance().openDialogs(), 0);
    }

    // Screen readers and the end-to-end tests find the dialog's buttons by role and visible text, and
    // press them through the accessibility action.
    void dialogButtonsAreAccessibleButtons() {
        int cancelled = 0;
        AlertDialogRequest request;
        request.title = QStringLiteral("kds_login_tip_title");
        request.content = QStringLiteral("kds_logout_tips_title");
        request.confirmText = QStringLiteral("kds_set_confirm_title");
        request.cancelText = QStringLiteral("kds_set_cancel_title");
        // onConfirm stays unset because this case presses only the cancel button.
        request.onCancel = [&] { ++cancelled; };
        DialogUtils::showAlertDialog(request);
        QTRY_VERIFY(item(QStringLiteral("dialogCancel")));
        for (const QString &name : {QStringLiteral("dialogConfirm"), QStringLiteral("dialogCancel")}) {
            QQuickItem *button = item(name);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(accessible, qPrintable(name));
            QCOMPARE(accessible->role(), QAccessible::Button);
            // Checked before the comparison, since two empty names would be equal and let an
            // unnamed button pass.
            QVERIFY(!button->property("label").toString().isEmpty());
            QCOMPARE(accessible->text(QAccessible::Name), button->property("label").toString());
            QVERIFY(accessible->actionInterface());
            QVERIFY(accessible->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // Goes through the accessibility interface without any mouse event, so it proves that the
        // press action itself is connected to the button.
        QAccessible::queryAccessibleInterface(item(QStringLiteral("dialogCancel")))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(cancelled, 1);
        QTRY_VERIFY(!item(QStringLiteral("dialogCancel")));
        QCOMPARE(ScreenBridge::instance().openDialogs(), 0);
    }

    void oneSpinnerAtATime() {
        ScreenBridge &bridge = ScreenBridge::instance();
        // Counts the changes of state, which shows whether a call was ignored or merely had no
        // visible effect.
        QSignalSpy changed(&bridge, &ScreenBridge::loadingChanged);
        RequestLoading::showLoading(false);
        RequestLoading::showLoading(true); // already up: ignored, stays not dismissible
        // Two calls but one signal: the second changed neither the state nor the dismissible flag
        // given by the first.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!bridge.loadingDismissible());
        QTRY_VERIFY(item(QStringLiteral("loadingSpinner")));
        QCOMPARE(item(QStringLiteral("loadingSpinner"))->width(), 120.0); // window wider than 1024
        // A tap outside does not close a spinner that is not dismissible.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(bridge.loadingShown());
        RequestLoading::hideLoading();
        QVERIFY(!bridge.loadingShown());
        QTRY_VERIFY(!item(QStringLiteral("loadingSpinner")));
        RequestLoading::hideLoading();
        // One signal for the first show and one for the first hide. Hiding again with nothing up
        // adds none.
        QCOMPARE(changed.size(), 2);

        // A dismissible one closes on a tap outside and is marked down.
        RequestLoading::showLoading(true);
        // The tap must wait for the spinner to be on screen, or it would land on the page beneath.
        QTRY_VERIFY(item(QStringLiteral("loadingSpinner")));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(!bridge.loadingShown());
    }

    // Checks sizes against the 1080 by 608 design: the factors are computed from the actual
    // window, so the case holds at other window sizes too.
    void buildingBlocksScaleWithTheWindow() {
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport Kds\nColumn { width: 300\n"
                          "Spacer { objectName: \"gap\"; gapHeight: 24 }\n"
                          "KdsText { objectName: \"text\"; text: \"x\"; fontSize: 16 }\n"
                          "FlexRow { objectName: \"row\"; width: 300; flex: [1, 2]; Item { height: 5 } Item "
                          "{ height: 5 } } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // This sets the visual parent only. The unique_ptr still owns the item and takes it out of
        // the window when the case ends.
        qobject_cast<QQuickItem *>(root.get())
            ->setParentItem(m_window->contentItem()); // positioners lay out in a window
        // A window 1620 wide, for example, gives 1.5, and a font size of 16 becomes 24 pixels.
        const qreal scaleW = m_window->width() / 1080.0;
        const qreal scaleH = m_window->height() / 608.0;
        auto child = [&](const char *name) { return root->findChild<QQuickItem *>(QLatin1String(name)); };
        QCOMPARE(child("gap")->height(), 24 * scaleH);
        QTRY_COMPARE(child("text")->y(), 24 * scaleH); // a one-way gap still counts in a column
        // Fonts follow the width of the window, while the gap above follows its height.
        QCOMPARE(child("text")->property("font").value<QFont>().pixelSize(), qRound(16 * scaleW));
        // The cells are not direct children of the row: its first child item is the container that
        // holds them.
        const QList<QQuickItem *> cells = child("row")->childItems().constFirst()->childItems();
        QCOMPARE(cells.size(), 2);
        // 300 shared out 1 to 2 gives 100 and 200, so the second cell starts at 100.
        QCOMPARE(cells.at(0)->width(), 100.0);
        QCOMPARE(cells.at(1)->x(), 100.0);
        QCOMPARE(cells.at(1)->width(), 200.0);
    }

    // A drop-down row with a detail (the country list: name and "+code") keeps the two apart, cuts a long
    // name short instead, and a list longer than its height scrolls.
    void aDropDownKeepsItsDetailColumnApart() {
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport Kds\nItem { anchors.fill: parent\n"
                          "Item { id: anchor; x: 20; y: 20; width: 100; height: 30 }\n"
                          "AnchoredDropDown { objectName: \"list\"; anchorItem: anchor; width: Theme.w(225);"
                          " maxHeight: Theme.h(137); itemHeight: Theme.h(34);"
                          " model: [\"United Kingdom of Great Britain and Northern Ireland\", \"China\","
                          " \"Hong Kong\", \"Macau\", \"Taiwan\", \"Singapore\"];"
                          " details: [\"+44\", \"+86\", \"+852\", \"+853\", \"+886\", \"+65\"] } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The list needs a window to open in, which it gets through its anchor once the root is
        // part of the scene.
        qobject_cast<QQuickItem *>(root.get())->setParentItem(m_window->contentItem());
        QObject *list = root->findChild<QObject *>(QStringLiteral("list"));
        QVERIFY(QMetaObject::invokeMethod(list, "open"));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = ScreenTest::named(m_window, QStringLiteral("dropDownDetail"))));
        // Six rows of 34 need 204 but 137 is the limit, so the list has to stop there and let its
        // content scroll. The half pixel allows for rounding.
        QVERIFY(list->property("height").toReal() <= 137 * m_window->height() / 608.0 + 0.5);
        QQuickItem *view = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(view->property("interactive").toBool());
        int rows = 0;
        for (QQuickItem *row : view->property("contentItem").value<QQuickItem *>()->childItems()) {
            QList<QQuickItem *> texts;
            for (QQuickItem *child : row->childItems())
                if (child->inherits("QQuickText")) texts << child;
            // The view's content can hold items other than rows; a row with a detail is recognised
            // by its exactly two texts.
            if (texts.size() != 2) continue;
            ++rows;
            // The name starts at the left of its item, and the item may be wider than the text.
            // Taking the smaller of the two widths gives the right edge of what is really painted.
            const QRectF name = texts.at(0)->mapRectToScene(
                QRectF(0, 0, std::min(texts.at(0)->width(), texts.at(0)->property("contentWidth").toReal()),
                       texts.at(0)->height()));
            const qreal codeWidth = texts.at(1)->property("contentWidth").toReal();
            // The code is set against the right edge, so its painted part starts at width minus
            // text width: 30 of text in an item 60 wide covers 30 to 60.
            const QRectF code = texts.at(1)->mapRectToScene(
                QRectF(texts.at(1)->width() - codeWidth, 0, codeWidth, texts.at(1)->height()));
            QVERIFY2(name.right() < code.left(), qPrintable(texts.at(0)->property("text").toString()));
            QVERIFY(code.right() <= row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).right());
        }
        // Guards against a loop that compared nothing. Not all six rows need exist, since a list
        // view creates them as they come near its visible part; 137 / 34 leaves room for four.
        QVERIFY(rows >= 4);
        ScreenTest::screenshot(m_window, QStringLiteral("drop_down_with_details.png"));
        // Closed while the root still exists, before the unique_ptr destroys the list at the end
        // of the case.
        QVERIFY(QMetaObject::invokeMethod(list, "close"));
    }

    void aMissingPictureShowsNothingAndIsLoggedOnce() {
        QQmlComponent component(m_engine.get());
        component.setData("import Kds\nImageLoader { name: \"no_such_picture.png\" }", QUrl());
        // Two separate loaders ask for the same missing name, so a note kept by each loader on its
        // own would give two log entries.
        std::unique_ptr<QObject> first(component.create());
        std::unique_ptr<QObject> second(component.create());
        QVERIFY2(first && second, qPrintable(component.errorString()));
        QVERIFY(!first->property("visible").toBool());
        // Brings log lines that are still waiting into the files before they are read.
        LogWork::instance().flush();
        int mentions = 0;
        // There may be more than one matching log file, so the mentions are added up over all of
        // them. One in total is expected for the two loaders.
        for (const QString &file : QDir(m_support.path()).entryList({QStringLiteral("*normal.log")}))
            mentions += FileUtils::instance().readString(file).count(QStringLiteral("no_such_picture.png"));
        QCOMPARE(mentions, 1);
    }
};

QTEST_MAIN(TestShellScreens)
#include "test_shell_screens.moc"
