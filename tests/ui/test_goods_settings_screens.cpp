/*
 * Drives the work-mode settings tab, its dialogs and the template page with simulated clicks and
 * keys, then compares what is shown with the edited make-setup model. Clicks go to items found by
 * object name or text; edited() reads the result from the shared provider container. initTestCase
 * brings up the simulated cloud, the wiring, the window and the tab, in that order. The tests
 * share one window and one edited model and run in declaration order, so settings left by one are
 * the starting point of the next. QML warnings are collected throughout and checked at the end.
 */
#include "cloud/cloud_test_support.h"
#include "screen_test_support.h"

#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/app_wiring.h"
#include "app/localization_service.h"
#include "cloud/special_set_up_sync.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The QML module is linked in statically, so its plugin has to be imported by name for the engine
// to find it.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// QML warnings while the screens run are faults.
} // namespace

// A work-mode settings tab (loaded by itself, as the settings screen's tab view loads it), its dialogs and
// the card template page, offscreen over the program's own wiring and the simulated cloud service.
class TestGoodsSettingsScreens : public QObject {
    Q_OBJECT

    SimCloud m_sim;
    TempPreferences m_prefs;
    // Members are destroyed in reverse order, so the engine goes before the preferences and the
    // simulated cloud that its QML objects may still use.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    // Created by initTestCase and owned by this class: a visual parent does not own an item, so
    // cleanupTestCase deletes it.
    QQuickItem *m_tab = nullptr;

    static QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
        return ScreenTest::find(root, match);
    }
    // Looks through the window and its popups' layer (a child of the content item).
    QQuickItem *named(const QString &name) const { return ScreenTest::named(m_window, name); }
    // Only plain text items match, so a control with a text property of its own is not mistaken
    // for the label drawn inside it.
    QQuickItem *text(const QString &shown) const {
        return find(m_window->contentItem(), [&](QQuickItem *i) {
            return i->property("text").toString() == shown && i->inherits("QQuickText");
        });
    }
    void click(QQuickItem *item) { ScreenTest::click(m_window, item); }
    void screenshot(const QString &name) {
        ScreenTest::screenshot(m_window, name, 300);
    } // let the popup transitions end
    // Changes a cooking setting without going through the dialogs, for tests that need a certain
    // setting first.
    SpecialSetUpSync &makeSync() { return QmlInstances::wiring().specialSetUpSync(KdsWorkModeType::cooking); }
    // Returns a copy of the current state, so call it again after each click; a kept copy would
    // not show later changes.
    MakeSetUpModel edited() const { return ProviderContainer::instance().makeSetup()->state(); }

    // The names of the shop's categories (after the dialog's own first one) and dishes.
    QStringList shopGoods() const {
        // Reads the models behind the two lists of the goods dialog, so the dialog has to be open
        // when this is called.
        QStringList names;
        for (const char *list : {"goodsCategories", "goodsDishes"}) {
            auto *model = qvariant_cast<QAbstractItemModel *>(named(QLatin1String(list))->property("model"));
            // Role numbers are private to each model, so the role is looked up by its QML name.
            const int role = model->roleNames().key("name");
            // Row 0 of the categories is the dialog's own entry and must still be translated, so
            // it is left out of the shop's names; dishes count from row 0.
            for (int row = list == QLatin1String("goodsCategories") ? 1 : 0; row < model->rowCount(); ++row)
                names << model->index(row, 0).data(role).toString();
        }
        return names;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_sim.ready());
        ScreenTest::useLanguageStore(m_prefs.path());
        ScreenTest::startCollectingQmlWarnings();
        QmlInstances::wiring(); // the program's objects first: they set the client's base URL
        m_sim.service().setRequireToken(false);
        // Has to come after the wiring, which would otherwise set the base URL again and lead the
        // client away from the simulated service.
        m_sim.useForClient();

        const QString opened = ScreenTest::openMainWindow(m_engine, m_window, {1080, 608});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        // A first route that stays (the splash, held), so that the template page can close over it.
        AppNavigator::instance().setSplashDelay(24 * 3600 * 1000);
        // The delay has to be set before this call. 24 * 3600 * 1000 = 86,400,000 ms is a full
        // day, so the first route "/" is still there when later tests wait to return to it.
        AppNavigator::instance().start();

        // The cooking tab, as the settings screen's tab view would load it (below the route pages).
        QQmlComponent host(m_engine.get());
        // The Loader fills a plain Item, which has no size of its own, so the size set below is
        // what gives the tab its area. The work mode is set once the view is loaded.
        host.setData("import QtQuick\nimport Kds\nItem { Loader { anchors.fill: parent; "
                     "source: \"qrc:/Kds/qml/settings/WorkModeSetUpView.qml\"; "
                     "onLoaded: item.workMode = Kitchen.KdsWorkModeType.cooking } }",
                     QUrl(QStringLiteral("qrc:/test/TabHost.qml")));
        m_tab = qobject_cast<QQuickItem *>(host.create());
        QVERIFY2(m_tab, qPrintable(host.errorString()));
        m_tab->setParentItem(m_window->contentItem());
        m_tab->setSize(m_window->contentItem()->size());
        // The host can exist before the view inside its Loader does, so this waits until the view
        // can be found.
        QTRY_VERIFY(named(QStringLiteral("WorkModeSetUpView")));
    }

    void cleanupTestCase() {
        // Collecting stops before the tab is deleted, so only warnings from the running screens
        // are judged.
        const QStringList qmlWarnings = ScreenTest::stopCollectingQmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
        delete m_tab;
    }

    void theTabShowsTheCookingRows() {
        QQuickItem *view = named(QStringLiteral("WorkModeSetUpView"));
        QCOMPARE(view->property("workMode").toInt(), int(KdsWorkModeType::cooking));
        QCOMPARE(named(QStringLiteral("tabTitle"))->property("text").toString(),
                 qtTrId("kds_set_make_setting_title"));
        QVERIFY(named(QStringLiteral("printRow")));
        QCOMPARE(named(QStringLiteral("templateRow"))->property("value").toString(),
                 qtTrId("kds_set_goods_show_template_middle_title"));
        // The print slip switch turns the edited model's code on.
        click(named(QStringLiteral("rowSwitch")));
        QCOMPARE(edited().printOrderSlip, QStringLiteral("1"));
        screenshot(QStringLiteral("work_mode_tab_cooking.png"));
    }

    void mergeDialogCascades() {
        // The two merge settings and batch check-off depend on each other. Merging within an order
        // raises batchCheckOff to "2"; switching it off again also clears merging across orders
        // and puts batchCheckOff back to "1".
        click(named(QStringLiteral("mergeRow")));
        QTRY_VERIFY(named(QStringLiteral("MergeGoodsSetupDialog")));
        QQuickItem *inOrder = named(QStringLiteral("mergeInOrder"));
        // Several rows have a switch with this same object name, so the search starts at the row
        // meant and not at the window.
        click(find(inOrder, [](QQuickItem *i) { return i->objectName() == QLatin1String("rowSwitch"); }));
        QCOMPARE(edited().mergeSameInOrder, QStringLiteral("1"));
        QCOMPARE(edited().batchCheckOff, QStringLiteral("2"));
        QQuickItem *across = named(QStringLiteral("mergeAcrossOrders"));
        click(find(across, [](QQuickItem *i) { return i->objectName() == QLatin1String("rowSwitch"); }));
        QCOMPARE(edited().mergeSameAcrossOrders, QStringLiteral("1"));
        screenshot(QStringLiteral("merge_goods_setup_dialog.png"));
        // Only the first switch is clicked here; the across-orders setting has to fall back to "0"
        // by itself.
        click(find(inOrder, [](QQuickItem *i) { return i->objectName() == QLatin1String("rowSwitch"); }));
        QCOMPARE(edited().mergeSameAcrossOrders, QStringLiteral("0"));
        QCOMPARE(edited().batchCheckOff, QStringLiteral("1"));
        click(named(QStringLiteral("dialogClose")));
        QTRY_VERIFY(!named(QStringLiteral("MergeGoodsSetupDialog")));
    }

    // Relies on the previous test having left merging within an order off. Option 3 is then
    // refused, which shows in the picture staying at make01; once merging is on, the same click
    // changes it to make03 and confirming stores "3".
    void batchDialogRefusesWithoutMerging() {
        click(named(QStringLiteral("batchRow")));
        QTRY_VERIFY(named(QStringLiteral("BatchCheckOffDialog")));
        QTRY_VERIFY(text(QStringLiteral("分批制作设置(单选)")));
        click(named(QStringLiteral("batchOption3")));
        QQuickItem *picture = named(QStringLiteral("batchPicture"));
        QCOMPARE(picture->property("name").toString(), QStringLiteral("batchCheckOff_make01_icon.png"));
        screenshot(QStringLiteral("batch_check_off_dialog.png"));
        click(named(QStringLiteral("batchCancel")));
        QTRY_VERIFY(!named(QStringLiteral("BatchCheckOffDialog")));

        // Switched on directly in the model while the dialog is closed, so the dialog opened next
        // starts with merging allowed.
        makeSync().changMergeSameInOrder(QStringLiteral("1"));
        click(named(QStringLiteral("batchRow")));
        QTRY_VERIFY(named(QStringLiteral("batchOption3")));
        click(named(QStringLiteral("batchOption3")));
        QCOMPARE(named(QStringLiteral("batchPicture"))->property("name").toString(),
                 QStringLiteral("batchCheckOff_make03_icon.png"));
        click(named(QStringLiteral("batchConfirm")));
        QTRY_VERIFY(!named(QStringLiteral("BatchCheckOffDialog")));
        QCOMPARE(edited().batchCheckOff, QStringLiteral("3"));
    }

    void goodsDialogFindsByInitials() {
        click(named(QStringLiteral("nonMergeRow")));
        QTRY_VERIFY(named(QStringLiteral("SelectGoodsDialog")));
        // The dishes are fetched from the simulated service after the dialog opens, hence a longer
        // wait than the default.
        QTRY_VERIFY_WITH_TIMEOUT(text(QStringLiteral("宫保鸡丁")), 15000);
        QVERIFY(text(QStringLiteral("全部")));
        click(named(QStringLiteral("goodsSearch")));
        // G, B, J, D are the pinyin initials of 宫保鸡丁 (gong bao ji ding). The keys go to the window
        // and reach the search field because the click above gave it the focus.
        for (char c : {'G', 'B', 'J', 'D'})
            QTest::keyClick(m_window, c);
        QTRY_COMPARE(named(QStringLiteral("goodsDishes"))->property("count").toInt(), 1);
        click(text(QStringLiteral("宫保鸡丁")));
        QTRY_COMPARE(named(QStringLiteral("goodsSummary"))->property("text").toString(),
                     QStringLiteral("已选: 店内(1)"));
        screenshot(QStringLiteral("select_goods_dialog.png"));
        click(named(QStringLiteral("goodsConfirm")));
        QTRY_VERIFY(!named(QStringLiteral("SelectGoodsDialog")));
        // The list is optional in the model, so its presence is checked before it is dereferenced
        // below.
        QVERIFY(edited().nonMergeSpuList.has_value());
        QCOMPARE(edited().nonMergeSpuList->size(), 1);
        QCOMPARE(edited().nonMergeSpuList->first().spuIdList(), QStringList{"G101"});
        QCOMPARE(named(QStringLiteral("nonMergeRow"))->property("value").toString(),
                 qtTrId("kds_set_instore_title") + QStringLiteral("(1)"));
    }

    void passTipsDialog() {
        click(named(QStringLiteral("rowLink")));
        QTRY_VERIFY(named(QStringLiteral("PassGoodsTipsDialog")));
        screenshot(QStringLiteral("pass_goods_tips_dialog.png"));
        click(named(QStringLiteral("dialogClose")));
        QTRY_VERIFY(!named(QStringLiteral("PassGoodsTipsDialog")));
    }

    // The preview draws the home grid's six columns with the template's card shape.
    void theTemplatePreviewHasTheGridsColumns() {
        // The click comes before the tab is hidden because the row is part of the tab. The page is
        // measured only after it has slid in to x = 0.
        click(named(QStringLiteral("templateRow")));
        m_tab->setVisible(false);
        QTRY_VERIFY(named(QStringLiteral("GoodsShowTemplate")));
        QTRY_COMPARE(named(QStringLiteral("GoodsShowTemplate"))->mapToScene(QPointF(0, 0)).x(), 0.0);
        // The numbers are card heights for a width of 172. The middle card comes first because it
        // is the stored template; the big one has to be chosen in the dialog before the second
        // round.
        for (const int ratio : {112, 145}) {
            if (ratio == 145) {
                click(named(QStringLiteral("cardSizeRow")));
                QTRY_VERIFY(named(QStringLiteral("templateChoices")));
                click(find(named(QStringLiteral("templateChoices")), [](QQuickItem *i) {
                    return i->inherits("QQuickText") &&
                           i->property("text").toString() == qtTrId("kds_set_big_card_title");
                }));
                QTRY_COMPARE(named(QStringLiteral("previewName"))->property("text").toString(),
                             qtTrId("kds_set_big_card"));
            }
            QQuickItem *grid = named(QStringLiteral("previewGrid"));
            QVERIFY(grid);
            QTest::qWait(50);
            QList<QQuickItem *> firstRow;
            // Cards whose y is within half a pixel of the grid's top form the first row, so small
            // rounding in the layout does not drop one.
            for (QQuickItem *card : grid->childItems())
                if (card->objectName() == QLatin1String("previewCard") && qAbs(card->y()) < 0.5)
                    firstRow << card;
            QCOMPARE(firstRow.size(), 6);
            // Scales the drawn card to a width of 172: one 86 wide and 56 high gives 56 / 86 * 172
            // = 112. Rounding absorbs fractions of a pixel.
            QCOMPARE(qRound(firstRow.first()->height() / firstRow.first()->width() * 172), ratio);
            screenshot(QStringLiteral("goods_show_template_preview_%1.png").arg(ratio));
        }
        // Leaves without saving, so the big card chosen here must not reach the edited model; the
        // next test starts from the middle card again.
        click(named(QStringLiteral("templateBack")));
        QTRY_COMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/"));
        m_tab->setVisible(true);
    }

    void templatePageSavesIntoTheEditedModel() {
        click(named(QStringLiteral("templateRow")));
        QCOMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/goodsShowTemplate"));
        m_tab->setVisible(false); // the route page is drawn below this test's tab
        QTRY_VERIFY(named(QStringLiteral("GoodsShowTemplate")));
        // The page slides in: tap it once it is in place.
        QTRY_COMPARE(named(QStringLiteral("GoodsShowTemplate"))->mapToScene(QPointF(0, 0)).x(), 0.0);
        QTRY_COMPARE(named(QStringLiteral("previewName"))->property("text").toString(),
                     qtTrId("kds_set_middle_card"));
        click(named(QStringLiteral("cardSizeRow")));
        screenshot(QStringLiteral("select_dish_display_template_dialog.png"));
        QTRY_VERIFY(named(QStringLiteral("templateChoices")));
        click(find(named(QStringLiteral("templateChoices")), [](QQuickItem *i) {
            return i->inherits("QQuickText") &&
                   i->property("text").toString() == qtTrId("kds_set_big_card_title");
        }));
        QTRY_COMPARE(named(QStringLiteral("previewName"))->property("text").toString(),
                     qtTrId("kds_set_big_card"));
        screenshot(QStringLiteral("goods_show_template.png"));
        QVERIFY(edited().dishDisplayTemplate != QStringLiteral("2")); // nothing saved yet
        click(named(QStringLiteral("templateSave")));
        QTRY_COMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/"));
        QCOMPARE(edited().dishDisplayTemplate, QStringLiteral("2"));
        // The row to be read and the tests that follow need the tab visible again.
        m_tab->setVisible(true);
        QTRY_COMPARE(named(QStringLiteral("templateRow"))->property("value").toString(),
                     qtTrId("kds_set_goods_show_template_big_title"));
    }

    // In English the food-delivery tab, its batch dialog and the goods dialog show English texts only, but
    // for the shop's own goods and categories.
    void everyTextIsEnglishInEnglish() {
        // The callback has to be in place before the language changes, as it makes the engine
        // evaluate the translated bindings of the open window again.
        LocalizationService::instance().setRetranslate([this] { m_engine->retranslate(); });
        LocalizationService::instance().changeLanguage(QStringLiteral("en_US"));
        named(QStringLiteral("WorkModeSetUpView"))
            ->setProperty("workMode", int(KdsWorkModeType::foodDelivery));
        QTRY_COMPARE(named(QStringLiteral("tabTitle"))->property("text").toString(),
                     qtTrId("kds_set_delivery_title"));
        // Texts are gathered at each stage and judged only at the end, so one failure lists every
        // untranslated text found. No exceptions are allowed here, as the tab shows no goods yet.
        QStringList untranslated = ScreenTest::untranslatedTexts(m_window->contentItem(), {});
        screenshot(QStringLiteral("work_mode_tab_delivery_english.png"));

        click(named(QStringLiteral("batchRow")));
        QTRY_VERIFY(named(QStringLiteral("BatchCheckOffDialog")));
        QTest::qWait(300);
        untranslated << ScreenTest::untranslatedTexts(m_window->contentItem(), {});
        screenshot(QStringLiteral("batch_check_off_dialog_english.png"));
        click(named(QStringLiteral("batchCancel")));
        QTRY_VERIFY(!named(QStringLiteral("BatchCheckOffDialog")));

        click(named(QStringLiteral("nonMergeRow")));
        QTRY_VERIFY(named(QStringLiteral("SelectGoodsDialog")));
        // The list is tested for null first, because this condition is evaluated repeatedly while
        // the dialog may still be building.
        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("goodsDishes")) &&
                                     named(QStringLiteral("goodsDishes"))->property("count").toInt() > 0,
                                 15000);
        // Picks the first dish, so that the texts of a made selection are checked too.
        click(find(named(QStringLiteral("goodsDishes")),
                   [](QQuickItem *i) { return i->inherits("QQuickText"); }));
        QTest::qWait(300);
        // The shop's own names are passed as exceptions; they are read now because the lists go
        // away with the dialog.
        untranslated << ScreenTest::untranslatedTexts(m_window->contentItem(), shopGoods());
        screenshot(QStringLiteral("select_goods_dialog_english.png"));
        click(named(QStringLiteral("dialogClose")));
        QTRY_VERIFY(!named(QStringLiteral("SelectGoodsDialog")));

        // Mode and language are restored before the verdict, since a failing check returns from
        // the function at once.
        named(QStringLiteral("WorkModeSetUpView"))->setProperty("workMode", int(KdsWorkModeType::cooking));
        LocalizationService::instance().changeLanguage(QStringLiteral("zh_CN"));
        // The tab behind the dialogs is searched in each pass, so the same text can turn up
        // several times.
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestGoodsSettingsScreens)
#include "test_goods_settings_screens.moc"
