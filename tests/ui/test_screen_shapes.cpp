/*
 * Opens the home and login screens in a window, feeds them fixed cards at a fixed clock and
 * compares item rectangles in scene coordinates at five window sizes. Data enters through the
 * provider container; results are read back from the item tree by object name and property.
 * Window, providers and card list are shared and keep their state between tests, so the order of
 * the slots matters: the first test needs a screen that has had no list yet, and the last two use
 * the login screen. A test that changes the template, scroll position or notice puts it back
 * before it ends.
 */
#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/card_dialog_bridge.h"
#include "device/local_repository.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/mqtt_kds_content.h"
#include "screen_test_support.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"
#include "ui/models/home_card_model.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The QML module is linked statically; this reference keeps the linker from dropping its plugin,
// without which the module would not be found.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// Stands for the present in the whole fixture: creation times are set back from it and the card
// model's clock returns it, so waiting times come out the same on every run.
constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

// Status changes end here: the gesture controller and the notices get this link, so nothing a test
// sets off through it is sent on.
struct NoLink : DishStatusTransLink {
    void dishStatusTrans(const DishStatusTrans &) override {}
};

ItemList line(const ItemList::Changes &c) {
    return ItemList().copyWith(c);
}

// Merging within an order is on, which folds the three fried rice lines of O4 into one card;
// merging across orders is off, which keeps the rice lines of the many P orders apart.
KdsSpecialConfigList sideConfig(const QString &cardTemplate) {
    KdsSpecialConfigList r;
    r.workMode = QStringLiteral("1");
    r.batchCheckOff = QStringLiteral("1");
    r.dishDisplayTemplate = cardTemplate;
    r.mergeSameInOrder = QStringLiteral("1");
    r.mergeSameAcrossOrders = QStringLiteral("0");
    return r;
}

// The kitchen's hardest cards: long names, every tag with a remark, joined tables, a take-away pickup
// number, hours of waiting, a partial quantity box; and enough plain cards to fill a large screen.
QList<ItemList> hardCards() {
    QList<ItemList> lines{
        line({.itemId = "1",
              .busiOrderId = "O1",
              .goodsNum = 3.0,
              .spuName = "澳洲进口M9和牛西冷牛排配黑椒汁双人套餐",
              .preparingNum = 3.0,
              .tableDesc = "VIP贵宾包厢888",
              .unitName = "份",
              .propertyValue = "七分熟",
              .method = "铁板",
              .attach = "加蛋",
              .orderSource = "1",
              .isPackageSubGoods = "1",
              .isBox = "1",
              .isAdd = "1",
              .remark = "多放黑胡椒，少放盐，酱汁分开装",
              .createTime = kNow - 65 * kMin,
              .version = 1,
              .urgentFlag = "1"}),
        line({.itemId = "2",
              .busiOrderId = "O2",
              .spuName = "宫保鸡丁",
              .preparingNum = 1.0,
              .pickupNum = "1234",
              .orderSource = "7",
              .createTime = kNow - 12 * kMin,
              .version = 1}),
        line({.itemId = "3",
              .busiOrderId = "O3",
              .goodsNum = 1.5,
              .spuName = "清蒸东星斑",
              .itemGoodsType = "2",
              .preparingNum = 1.0,
              .tableDesc = "A12",
              .unitName = "斤",
              .orderSource = "1",
              .createTime = kNow - 3 * kMin,
              .version = 1,
              .waitFlag = "2",
              .openTime = kNow - kMin}),
    };
    // One order at two joined tables with three units of one fried rice: a box of "3份".
    for (const char *id : {"4", "5", "6"})
        lines << line({.itemId = id,
                       .busiOrderId = "O4",
                       .goodsNum = 1.0,
                       .spuName = "扬州炒饭",
                       .preparingNum = 1.0,
                       .tableDesc = QString::fromLatin1(id) == "4" ? "B21" : "B22",
                       .unitName = "份",
                       .orderSource = "1",
                       .createTime = kNow - 25 * kMin,
                       .version = 1});
    for (int i = 0; i < 100; ++i)
        lines << line({.itemId = QString::number(100 + i),
                       .busiOrderId = QStringLiteral("P%1").arg(i),
                       .spuName = i % 3 == 0 ? QStringLiteral("干锅花菜%1").arg(i) : QStringLiteral("米饭"),
                       .preparingNum = 1.0,
                       .tableDesc = QStringLiteral("C%1").arg(i),
                       .orderSource = "1",
                       .isAdd = i % 4 == 0 ? std::optional<QString>("1") : std::nullopt,
                       .createTime = kNow - (i + 1) * 20'000,
                       .version = 1});
    return lines;
}

// Maps through the item's ancestors, so scrolling and scaling are included and rectangles of items
// from different parents can be compared.
QRectF sceneRect(const QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What a text item paints: its box, grown to its content where the content is larger, cut by the
// clipping items between it and `top`.
QRectF paintedRect(QQuickItem *text, QQuickItem *top) {
    QRectF r(0, 0, std::max(text->width(), text->property("contentWidth").toReal()),
             std::max(text->height(), text->property("contentHeight").toReal()));
    // Spreads the excess evenly above and below: a 30 high content in a 20 high item starts at -5
    // and ends at 25.
    if (r.height() > text->height()) r.moveTop((text->height() - r.height()) / 2);
    r = text->mapRectToScene(r);
    // Clips from the parent up to, but not including, `top`: the grid's viewport stays out of it,
    // so a card half scrolled away is still measured in full. A text cut away entirely comes back
    // empty.
    for (QQuickItem *p = text->parentItem(); p && p != top; p = p->parentItem())
        if (p->clip()) r &= sceneRect(p);
    return r;
}

// More than half a pixel must be shared in both directions, since scaled sizes end on fractions
// and neighbours that just touch are no overlap.
bool overlaps(const QRectF &a, const QRectF &b) {
    const QRectF i = a.intersected(b);
    return i.width() > 0.5 && i.height() > 0.5;
}

bool inside(const QRectF &inner, const QRectF &outer) {
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

QString describe(const QRectF &r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Walks depth first, parent before children. A hidden item ends the walk for its whole subtree, a
// match does not, and a null root adds nothing, so callers may pass the result of a failed lookup.
void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> *out) {
    if (!root || !root->isVisible()) return;
    if (match(root)) out->append(root);
    for (QQuickItem *child : root->childItems())
        collect(child, match, out);
}

// Goes by class name because Qt keeps these classes private; inherits() also accepts QML types
// derived from them.
bool isText(QQuickItem *i) {
    return i->inherits("QQuickText") || i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit");
}

} // namespace

// The home screen on the screens kitchens have, from 4:3 to 21:9 and upright: every card whole, the page
// buttons and the undo notice over no control, no text too small to read.
class TestScreenShapes : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    // Built before the controller and the notices that get its address and, by the reverse order
    // of destruction, gone after them; the same holds for m_dialogs and the controller.
    NoLink m_link;
    CardDialogBridge m_dialogs;
    std::unique_ptr<DishStatusTransController> m_gestures;
    std::unique_ptr<CardCountDownNotices> m_notices;

    static ProviderContainer &providers() { return ProviderContainer::instance(); }
    // Looks the name up again on every call, as items come and go between checks; null means that
    // the item is not there, which several tests use as their condition.
    QQuickItem *named(const QString &name) const { return ScreenTest::named(m_window, name); }
    static QQuickItem *part(QQuickItem *root, const QString &name) { return ScreenTest::part(root, name); }

    // A card is known by having a cardOpacity property, whatever its value. Cards that the grid
    // has not created as items are not in the list.
    QList<QQuickItem *> visibleCards(QQuickItem *root) const {
        QList<QQuickItem *> cards;
        collect(
            root, [](QQuickItem *i) { return i->property("cardOpacity").isValid(); }, &cards);
        return cards;
    }

    // Resizes the window and waits until the grid has laid its cards out for the new width.
    void showAt(const QSize &size) {
        // Fills the grid if it holds no cards, so a single test can also run by itself.
        if (visibleCards(named(QStringLiteral("homeGrid"))).isEmpty())
            providers().homeCardSourceData()->setState(KdsCardItemList("D1", hardCards()));
        m_window->resize(size);
        // Six cards share a row, and 52 of 1080 units of width go to the space around them. At
        // 1024 that is 49.3 pixels, which leaves 974.7 / 6 = 162.4 for a card.
        const qreal cardWidth = (size.width() - 52.0 * size.width() / 1080) / 6;
        QTRY_VERIFY(!visibleCards(named(QStringLiteral("cardGrid"))).isEmpty());
        QTRY_VERIFY(qAbs(visibleCards(named(QStringLiteral("cardGrid"))).constFirst()->width() - cardWidth) <
                    0.5);
        QTest::qWait(50);
    }

    // The part of each card's tap areas that the grid shows (its viewport clips the rest).
    QList<std::pair<QString, QRectF>> tapAreas(QQuickItem *gridItem) const {
        QList<std::pair<QString, QRectF>> areas;
        const QRectF viewport = sceneRect(gridItem);
        for (QQuickItem *card : visibleCards(gridItem))
            for (const char *name : {"cardMiddle", "cardBottom", "cardDetails"})
                if (QQuickItem *area = part(card, QString::fromLatin1(name))) {
                    // Without the cut, a part scrolled out of the grid would count as covered by a
                    // button although nobody can see or tap it there.
                    const QRectF shown = sceneRect(area) & viewport;
                    if (!shown.isEmpty())
                        areas.append({card->property("dishName").toString() + QLatin1Char('/') +
                                          QString::fromLatin1(name),
                                      shown});
                }
        return areas;
    }

    // The first text of a visible card that leaves its card or its part of it, or overlaps another text
    // of the card; empty when every card is whole.
    QString cardsWholeFault(const QString &where) {
        // Gives the fault back as text instead of failing, which lets the caller ask again until
        // the layout has settled.
        const QList<QQuickItem *> cards = visibleCards(named(QStringLiteral("cardGrid")));
        // Fewer than six cards is less than one full row; without this an empty grid would pass as
        // whole.
        if (cards.size() < 6) return where + QStringLiteral(": only %1 card(s) visible").arg(cards.size());
        for (QQuickItem *card : cards) {
            const QString name = card->property("dishName").toString();
            const QRectF cardRect = sceneRect(card);
            QList<QQuickItem *> texts;
            collect(
                card, [](QQuickItem *i) { return isText(i) && !i->property("text").toString().isEmpty(); },
                &texts);
            QList<std::pair<QQuickItem *, QRectF>> painted;
            for (QQuickItem *text : texts) {
                const QRectF r = paintedRect(text, card);
                if (r.isEmpty()) continue; // cut away by the tag line's rows
                const QString what = where + QLatin1Char(' ') + name + QStringLiteral(": \"") +
                                     text->property("text").toString() + QStringLiteral("\" ") + describe(r);
                if (!inside(r, cardRect))
                    return what + QStringLiteral(" leaves its card ") + describe(cardRect);
                // Each text stays in its own part of the card: header, middle or bottom bar.
                for (QQuickItem *p = text->parentItem(); p && p != card; p = p->parentItem())
                    if (p->objectName() == QLatin1String("cardHeader") ||
                        p->objectName() == QLatin1String("cardMiddle") ||
                        p->objectName() == QLatin1String("cardBottom")) {
                        // The nearest of the three parts decides and ends the search; a text in
                        // none of them is held to the card alone.
                        if (!inside(r, sceneRect(p)))
                            return what + QStringLiteral(" runs out of ") + p->objectName();
                        break;
                    }
                painted.append({text, r});
            }
            for (qsizetype i = 0; i < painted.size(); ++i)
                for (qsizetype j = i + 1; j < painted.size(); ++j)
                    if (overlaps(painted.at(i).second, painted.at(j).second))
                        return where + QLatin1Char(' ') + name + QStringLiteral(": \"") +
                               painted.at(i).first->property("text").toString() +
                               QStringLiteral("\" overlaps \"") +
                               painted.at(j).first->property("text").toString() + QLatin1Char('"');
        }
        return {};
    }

    static QList<QSize> shapes() {
        return {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1080}, {1080, 1920}};
    }
    static void addShapeRows() {
        QTest::addColumn<QSize>("size");
        for (const QSize &s : shapes())
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }

    void setTemplate(const QString &cardTemplate) {
        providers().sideGoodsSetUp()->changeAppliedModel(sideConfig(cardTemplate));
    }

private slots:
    void initTestCase() {
        // Comes first, before a provider is touched, so that stored settings belong to the
        // temporary directory and not to the user's own.
        ScreenTest::useTemporaryStorage(m_support.path());
        ScreenTest::useDeliberateTaps();
        providers().homeCardData()->setClock([] { return kNow; });
        setTemplate(QStringLiteral("1"));
        BaseSetUpModel base;
        base.firstLevelTimeout = 10;
        base.secondLevelTimeout = 30;
        providers().useBaseSetupModel()->setState(base);
        m_gestures =
            std::make_unique<DishStatusTransController>(providers().gestureInputs(), &m_dialogs, &m_link);
        m_notices = std::make_unique<CardCountDownNotices>(&m_link);
        m_notices->setTickInterval(60'000); // the notice stays while the test looks at it
        // The controller needs the dialogs to be built, and the dialogs need the controller: the
        // second half of the link is made once both exist.
        m_dialogs.attach(m_gestures.get(), &providers());
        // Handed over before openHome creates the screen that works with them.
        QmlInstances::useCardScreenParts(m_gestures.get(), &m_dialogs);

        // openHome reports failure as text; empty means that the window is up. No card list has
        // been set by now, and the next test depends on that.
        const QString opened = ScreenTest::openHome(m_engine, m_window, {1024, 768});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
    }

    // Until a card list has come the grid shows a spinner, not "no dishes"; an empty list then shows the
    // empty view.
    void theFirstListIsAwaitedNotReportedEmpty() {
        // Needs a run in which no list has been set yet, so it has to stay the first test.
        QTRY_VERIFY(named(QStringLiteral("firstLoadSpinner")));
        QVERIFY(!named(QStringLiteral("emptyView")));
        ScreenTest::screenshot(m_window, QStringLiteral("home_first_load.png"));
        // A list with no lines is an answer all the same: it ends the loading and turns the grid
        // to its empty view.
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", QList<ItemList>()));
        QQuickItem *homeGrid = named(QStringLiteral("homeGrid"));
        QTRY_VERIFY2(named(QStringLiteral("emptyView")),
                     qPrintable(QStringLiteral("loading %1, empty %2")
                                    .arg(homeGrid->property("loading").toBool())
                                    .arg(homeGrid->property("empty").toBool())));
        QVERIFY(!named(QStringLiteral("firstLoadSpinner")));
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", hardCards()));
    }

    void cardsStayWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("cardTemplate");
        for (const QSize &s : shapes())
            for (const QString &t : {QStringLiteral("1"), QStringLiteral("2")})
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3")
                                             .arg(s.width())
                                             .arg(s.height())
                                             .arg(t == QLatin1String("1") ? "middle" : "large")))
                    << s << t;
    }
    void cardsStayWhole() {
        QFETCH(QSize, size);
        QFETCH(QString, cardTemplate);
        setTemplate(cardTemplate);
        showAt(size);
        // Height to width of the two templates, 112 or 145 on 172: a card 162.4 wide is about 106
        // high in the middle size and about 137 in the large one.
        const qreal ratio = cardTemplate == QLatin1String("1") ? 112.0 / 172 : 145.0 / 172;
        QTRY_VERIFY(qAbs(visibleCards(named(QStringLiteral("cardGrid"))).constFirst()->height() -
                         visibleCards(named(QStringLiteral("cardGrid"))).constFirst()->width() * ratio) <
                    0.5);
        // Text sizes settle a few frames after the cards' own size on a loaded machine: a fault that is
        // real stays, so the check waits for the layout to hold still.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QTRY_VERIFY2_WITH_TIMEOUT(cardsWholeFault(tag).isEmpty(), qPrintable(cardsWholeFault(tag)), 5000);
        if (cardTemplate == QLatin1String("1") && size != QSize(2560, 1080))
            ScreenTest::screenshot(m_window,
                                   QStringLiteral("home_%1x%2.png").arg(size.width()).arg(size.height()));
        setTemplate(QStringLiteral("1"));
    }

    // At the top, in the middle and at the end of the grid no page button lies on a card's tap area.
    void pageButtonsCoverNoCard_data() { addShapeRows(); }
    void pageButtonsCoverNoCard() {
        QFETCH(QSize, size);
        showAt(size);
        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        // The farthest scroll offset: content of 2000 in a grid 600 high ends at 1400, and the
        // middle stop is 700.
        const qreal end = grid->property("contentHeight").toReal() - grid->height();
        QVERIFY2(end > 0, "the fixture fills more than one page");
        for (const qreal at : {0.0, end / 2, end}) {
            // Item views may shift their origin away from 0 as they lay out, so an offset from the
            // top is added to originY.
            grid->setProperty("contentY", grid->property("originY").toReal() + at);
            QTest::qWait(30);
            for (const char *button : {"pageUp", "pageDown"}) {
                QQuickItem *b = named(QString::fromLatin1(button));
                QVERIFY(b);
                QVERIFY(inside(sceneRect(b), QRectF(QPointF(0, 0), QSizeF(size))));
                for (const auto &[area, rect] : tapAreas(grid))
                    QVERIFY2(!overlaps(sceneRect(b), rect),
                             qPrintable(QStringLiteral("%1 at %2 covers %3").arg(button).arg(at).arg(area)));
            }
        }
        // Back to the top, as later tests look for cards in the same grid.
        grid->setProperty("contentY", grid->property("originY").toReal());
    }

    // The undo notice shows the whole pickup number, cuts only the dish name's tail, and lies over no
    // control: not on the home screen, and not over the merge detail.
    void theUndoNoticeHidesNothing_data() { addShapeRows(); }
    void theUndoNoticeHidesNothing() {
        QFETCH(QSize, size);
        showAt(size);
        // The push is about item 2 of the fixture, in a newer version (2 over 1). The two raw
        // strings join into one JSON text.
        const auto content = MqttKdsContent::fromJsonText(
            R"({"optType":"1","spuName":"澳洲进口M9和牛西冷牛排配黑椒汁双人套餐加配时令蔬菜与薯条","totalNum":2,)"
            R"("pushDTOList":[{"itemId":"2","optNum":2,"orderSource":"7","pickupNum":"1234","version":2}]})");
        QVERIFY(content);
        m_dialogs.showCountDownTimerDialog(m_notices->show(CashierPush::fromContent(*content)));
        QQuickItem *panel = nullptr;
        // The assignment inside the condition keeps the panel found by the last try; the width is
        // asked for too, since an item exists before it has been laid out.
        QTRY_VERIFY((panel = named(QStringLiteral("undoPanel"))) && panel->width() > 0);
        QTest::qWait(50);
        QQuickItem *table = named(QStringLiteral("undoTableText"));
        QCOMPARE(table->property("text").toString(), QStringLiteral("饿了么外卖#1234"));
        // undoDishName is left out of the truncation checks, as its tail may be cut.
        QVERIFY(!table->property("truncated").toBool());
        QVERIFY(!named(QStringLiteral("undoCount"))->property("truncated").toBool());
        QVERIFY(!named(QStringLiteral("undoTitle"))->property("truncated").toBool());
        for (QQuickItem *text :
             QList<QQuickItem *>{table, named(QStringLiteral("undoDishName")),
                                 named(QStringLiteral("undoCount")), named(QStringLiteral("undoTitle")),
                                 named(QStringLiteral("undoClose")), named(QStringLiteral("undoButton"))})
            QVERIFY2(inside(sceneRect(text), sceneRect(panel)), qPrintable(text->objectName()));
        const QRectF notice = sceneRect(panel);
        QVERIFY(inside(notice, QRectF(QPointF(0, 0), QSizeF(size))));
        QList<std::pair<QString, QRectF>> controls = tapAreas(named(QStringLiteral("cardGrid")));
        // Controls that the current shape does not have are skipped, so one list serves the five
        // sizes.
        for (const char *name :
             {"linkStatus", "allDayButton", "refreshButton", "searchButton", "settingsButton",
              "personalCentreButton", "topBarToggle", "sourceChips", "statusChips", "pageUp", "pageDown"})
            if (QQuickItem *control = named(QString::fromLatin1(name)))
                controls.append({QString::fromLatin1(name), sceneRect(control)});
        for (const auto &[name, rect] : controls)
            QVERIFY2(!overlaps(notice, rect), qPrintable(QStringLiteral("the undo notice covers ") + name));
        ScreenTest::screenshot(m_window,
                               QStringLiteral("undo_notice_%1x%2.png").arg(size.width()).arg(size.height()));

        // Over the merge detail of the fried rice (three lines of one order).
        QQuickItem *rice = ScreenTest::find(named(QStringLiteral("cardGrid")), [](QQuickItem *i) {
            return i->property("dishName").toString() == QStringLiteral("扬州炒饭");
        });
        QVERIFY(rice);
        // Through the card's own action: the link's loading overlay of this cashier-less test holds taps.
        QVERIFY(QMetaObject::invokeMethod(rice, "tapDetails"));
        QTRY_VERIFY(named(QStringLiteral("mergeFinishAll")));
        QTest::qWait(300);
        const QRectF over = sceneRect(named(QStringLiteral("undoPanel")));
        QList<std::pair<QString, QRectF>> mergeControls = tapAreas(named(QStringLiteral("mergeGrid")));
        for (const char *name : {"mergeClose", "mergeFinishAll", "mergeTotal"})
            mergeControls.append({QString::fromLatin1(name), sceneRect(named(QString::fromLatin1(name)))});
        for (const auto &[name, rect] : mergeControls)
            QVERIFY2(!overlaps(over, rect), qPrintable(QStringLiteral("the undo notice covers ") + name));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("mergeFinishAll")));
        // Closed and waited out, or the next row could find this row's panel and measure it for
        // the wrong size.
        m_notices->current()->close();
        QTRY_VERIFY(!named(QStringLiteral("undoPanel")));
    }

    // At 1024 pixels wide no text of the home screen, its drawer or the undo notice is drawn below 12 px.
    void noTextBelowTwelvePixels() {
        showAt({1024, 768});
        const auto content = MqttKdsContent::fromJsonText(
            R"({"optType":"1","spuName":"宫保鸡丁","totalNum":1,"pushDTOList":[{"itemId":"2","optNum":1,)"
            R"("orderSource":"1","tableDesc":"A1","version":2}]})");
        m_dialogs.showCountDownTimerDialog(m_notices->show(CashierPush::fromContent(*content)));
        QVERIFY(QMetaObject::invokeMethod(m_window->findChild<QObject *>(QStringLiteral("userInfoDrawer")),
                                          "open"));
        QTRY_VERIFY(named(QStringLiteral("logoutButton")));
        QTest::qWait(400);
        QList<QQuickItem *> texts;
        // Starts from the window's root item, so the drawer and the notice are searched along with
        // the grid; texts that are empty at the moment count too.
        collect(m_window->contentItem(), isText, &texts);
        // Shows that the walk reached a filled screen; with few or no texts the loop below would
        // prove nothing.
        QVERIFY(texts.size() > 50);
        for (QQuickItem *text : texts) {
            const QFont font = text->property("font").value<QFont>();
            // pixelSize() is -1 for a font set in points; then 96 dots per inch apply, so 9 points
            // are just the 12 pixels allowed.
            const qreal px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
            QVERIFY2(px >= 12, qPrintable(QStringLiteral("\"%1\" (%2) at %3 px")
                                              .arg(text->property("text").toString(), text->objectName())
                                              .arg(px)));
        }
        QVERIFY(QMetaObject::invokeMethod(m_window->findChild<QObject *>(QStringLiteral("userInfoDrawer")),
                                          "close"));
        m_notices->current()->close();
    }

    // Last, as it leaves the home screen: the sign-in card starts below the language pill on every shape.
    void theSignInCardStaysClearOfThePill_data() { addShapeRows(); }
    void theSignInCardStaysClearOfThePill() {
        QFETCH(QSize, size);
        if (AppNavigator::instance().currentRoute() != QLatin1String("/login"))
            AppNavigator::instance().replaceRoute(QStringLiteral("/login"));
        m_window->resize(size);
        QQuickItem *card = nullptr;
        // Waits for the window's width as well, since the card may exist from the row before at
        // the old size.
        QTRY_VERIFY((card = named(QStringLiteral("loginCard"))) &&
                    qAbs(m_window->width() - size.width()) < 1);
        QTest::qWait(100);
        const QRectF pill = sceneRect(named(QStringLiteral("languagePill")));
        QVERIFY2(!overlaps(pill, sceneRect(card)), qPrintable(describe(pill) + describe(sceneRect(card))));
        QVERIFY(inside(sceneRect(card), QRectF(QPointF(0, 0), QSizeF(size))));
        // The card keeps the design's shape, and the form stays whole inside it.
        QCOMPARE(qRound(card->height() / card->width() * 788), 506);
        for (const char *part : {"loginTitle", "phoneField", "secretField", "signInButton", "versionLine"})
            QVERIFY2(inside(sceneRect(named(QLatin1String(part))), sceneRect(card)), part);
        // Both lie inside the card by the loop above, but that alone would let them overlap.
        QVERIFY(sceneRect(named(QStringLiteral("signInButton"))).bottom() <
                sceneRect(named(QStringLiteral("versionLine"))).top());
        ScreenTest::screenshot(m_window,
                               QStringLiteral("login_%1x%2.png").arg(size.width()).arg(size.height()));
    }

    // A link that hands over to the home screen sets the account view first: the home screen slides in
    // over the link view, never over the account form.
    void theAccountFormDoesNotFlashOnTheWayHome() {
        m_window->resize(1080, 608);
        // A saved address on loopback: the link view tries it, and scans nothing.
        QVERIFY(LocalRepository::instance().saveIpAndPort(QStringLiteral("127.0.0.1")));
        if (AppNavigator::instance().currentRoute() != QLatin1String("/login"))
            AppNavigator::instance().replaceRoute(QStringLiteral("/login"));
        providers().loginViewShowIndexProvider()->setState(LoginViewShowType::loginIpView);
        QTRY_VERIFY(named(QStringLiteral("loginIpLinkView")));
        // This test does not enter the event loop between this call and the route change, so the
        // two follow each other directly.
        providers().loginViewShowIndexProvider()->setState(LoginViewShowType::loginView);
        AppNavigator::instance().replaceRoute(QStringLiteral("/home"));
        // Polls about every 10 ms for as long as the login screen is still there during the
        // change, so a form that appears midway is noticed and not just the end state.
        while (named(QStringLiteral("LoginScreen"))) {
            QVERIFY(!named(QStringLiteral("loginView")));
            QTest::qWait(10);
        }
        // The loop may end without a single round, so the arrival is checked by itself.
        QTRY_VERIFY(named(QStringLiteral("HomeScreen")));
    }
};

QTEST_MAIN(TestScreenShapes)
#include "test_screen_shapes.moc"
