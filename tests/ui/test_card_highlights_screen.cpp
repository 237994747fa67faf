// What stands out on the cards, drawn for real (offscreen): a changed dish's frame and change tag, the
// red-framed allergen tags on every screen shape, and the detail with the change before and after and the
// allergen words in bold red. The marks come from the composition root's tracker, as in the program.

#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/app_wiring.h"
#include "kitchen/line_change_tracker.h"
#include "screen_test_support.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"
#include "ui/models/home_card_model.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

ItemList dish(const QString &id, const QString &name, const ItemList::Changes &more = {}) {
    return ItemList()
        .copyWith({.itemId = id,
                   .busiOrderId = QStringLiteral("O") + id,
                   .goodsNum = 1.0,
                   .spuName = name,
                   .preparingNum = 1.0,
                   .tableDesc = QStringLiteral("A") + id,
                   .unitName = QStringLiteral("份"),
                   .orderSource = QStringLiteral("1"),
                   .createTime = kNow - 4 * kMin,
                   .version = 1,
                   .lifeCycle = QStringLiteral(R"(["1","2"])")})
        .copyWith(more);
}

// The beef as first shown, and as the cashier changed it: a longer remark and a new add-on.
const ItemList kBeefBefore = dish(
    "1", "水煮牛肉", {.goodsNum = 3.0, .preparingNum = 3.0, .propertyValue = "中辣", .remark = "少放盐"});
const ItemList kBeefAfter =
    kBeefBefore.copyWith({.attach = "加粉丝", .remark = "少放盐，不要葱", .version = 2});

QRectF sceneRect(const QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool inside(const QRectF &inner, const QRectF &outer) {
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> *out) {
    if (!root->isVisible()) return;
    if (root->objectName() == name) out->append(root);
    for (QQuickItem *child : root->childItems())
        collect(child, name, out);
}

// Whether the pixel is the red of the allergen frame or the violet of the change mark (not white or grey).
// By hue, not by value: the board is dimmed while the link to the cashier is down, as it is here.
bool strongRed(QColor c) {
    return c.red() > c.green() + 70 && c.red() > c.blue() + 70;
}
bool violet(QColor c) {
    return c.blue() > c.red() + 40 && c.red() > c.green() + 20;
}

} // namespace

class TestCardHighlightsScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    static ProviderContainer &providers() { return ProviderContainer::instance(); }
    QQuickItem *card(const QString &dishName) const { return ScreenTest::card(m_window, dishName); }
    static QQuickItem *part(QQuickItem *root, const QString &name) { return ScreenTest::part(root, name); }
    QColor pixelAt(const QImage &image, QPointF scenePoint) const {
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        return image.pixelColor((scenePoint * ratio).toPoint());
    }

private slots:
    void initTestCase() {
        ScreenTest::useTemporaryStorage(m_support.path());
        ScreenTest::useDeliberateTaps();
        providers().homeCardData()->setClock([] { return kNow; });
        BaseSetUpModel base;
        base.firstLevelTimeout = 10;
        base.secondLevelTimeout = 30;
        providers().useBaseSetupModel()->setState(base);

        const QString opened = ScreenTest::openHome(m_engine, m_window, {1280, 800});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));

        QList<ItemList> lines{kBeefAfter, dish("2", "宫保鸡丁", {.remark = "花生过敏"}), dish("3", "米饭"),
                              dish("4", "Caesar salad", {.remark = "No croutons"})};
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        QmlInstances::wiring().lineChanges().note(kBeefBefore, kBeefAfter, false);
        QTRY_VERIFY(card(QStringLiteral("水煮牛肉")));
    }

    void theChangedCardIsFramedAndSaysWhatChanged() {
        QQuickItem *beef = card(QStringLiteral("水煮牛肉"));
        QTRY_VERIFY(part(beef, QStringLiteral("cardChangeFrame")));
        QQuickItem *tag = part(beef, QStringLiteral("cardChangeTag"));
        QVERIFY(tag);
        QCOMPARE(tag->childItems().constFirst()->property("text").toString(),
                 QStringLiteral("改单 +加粉丝 +不要葱"));
        QVERIFY(beef->property("detailsShown").toBool()); // the way to the change's before and after
        QVERIFY(!part(card(QStringLiteral("米饭")), QStringLiteral("cardChangeFrame")));
        ScreenTest::screenshot(m_window, QStringLiteral("card_highlights.png"), 200);
        const QImage image = m_window->grabWindow();
        const QRectF frame = sceneRect(beef);
        QVERIFY(violet(pixelAt(image, {frame.left() + 1, frame.center().y()})));
    }

    void theAllergenTagsAreFramedInRed() {
        QQuickItem *chicken = card(QStringLiteral("宫保鸡丁"));
        QQuickItem *tag = part(chicken, QStringLiteral("cardAllergenTag"));
        QVERIFY(tag);
        QCOMPARE(tag->childItems().constFirst()->property("text").toString(), QStringLiteral("花生过敏"));
        QVERIFY(!part(card(QStringLiteral("米饭")), QStringLiteral("cardAllergenTag")));
        // Whole, not elided: a tag is as wide as its text while the card has room.
        QQuickItem *latin = part(card(QStringLiteral("Caesar salad")), QStringLiteral("cardAllergenTag"))
                                ->childItems()
                                .constFirst();
        QCOMPARE(latin->property("text").toString(), QStringLiteral("No croutons"));
        QVERIFY(!latin->property("truncated").toBool());
        // Drawn: the tag's left edge is red, its inside white.
        const QImage image = m_window->grabWindow();
        const QRectF r = sceneRect(tag);
        bool redEdge = false;
        for (int dx = 0; dx < 3; ++dx)
            redEdge = redEdge || strongRed(pixelAt(image, {r.left() + dx, r.center().y()}));
        QVERIFY(redEdge);
        QVERIFY(!strongRed(pixelAt(image, {r.center().x(), r.top() + 3})));
        QVERIFY(chicken->property("allergenText").toString().contains(QStringLiteral("花生过敏")));
    }

    // No tag leaves its card's middle on any screen shape (the card keeps its one unit).
    void theTagsStayInTheirCards_data() {
        QTest::addColumn<QSize>("size");
        for (const QSize &s :
             {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080), QSize(2560, 1080), QSize(1080, 1920)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void theTagsStayInTheirCards() {
        QFETCH(QSize, size);
        m_window->resize(size);
        const qreal cardWidth = (size.width() - 52.0 * size.width() / 1080) / 6;
        QTRY_VERIFY(qAbs(card(QStringLiteral("水煮牛肉"))->width() - cardWidth) < 0.5);
        QTest::qWait(50);
        for (const QString &name : {QStringLiteral("水煮牛肉"), QStringLiteral("宫保鸡丁")}) {
            QQuickItem *c = card(name);
            const QRectF middle = sceneRect(part(c, QStringLiteral("cardMiddle")));
            QList<QQuickItem *> tags;
            collect(c, QStringLiteral("cardChangeTag"), &tags);
            collect(c, QStringLiteral("cardAllergenTag"), &tags);
            QVERIFY(!tags.isEmpty());
            for (QQuickItem *tag : tags) {
                // The tag line shows whole rows only: a row it cuts away is not drawn.
                QQuickItem *line = tag->parentItem();
                const QRectF shown = sceneRect(tag) & sceneRect(line);
                if (shown.isEmpty()) continue;
                QVERIFY2(inside(shown, middle), qPrintable(name));
                QQuickItem *text = tag->childItems().constFirst();
                QVERIFY(inside(sceneRect(text), sceneRect(tag).adjusted(-0.5, -0.5, 0.5, 0.5)));
            }
        }
        m_window->resize(1280, 800);
    }

    void theDetailShowsTheChangeAndTheWordsThenTheMarkGoes() {
        QQuickItem *beef = card(QStringLiteral("水煮牛肉"));
        QTRY_VERIFY(part(beef, QStringLiteral("cardDetails")));
        ScreenTest::click(m_window, part(beef, QStringLiteral("cardDetails")));
        QTRY_VERIFY(ScreenTest::named(m_window, QStringLiteral("detailChanges")));
        QQuickItem *value = ScreenTest::named(m_window, QStringLiteral("detailAllergenValue"));
        QVERIFY(value);
        QCOMPARE(value->property("text").toString(),
                 QStringLiteral("少放盐，<b><font color=\"#E02020\">不要</font></b>葱"));
        ScreenTest::screenshot(m_window, QStringLiteral("card_highlights_detail.png"), 300);
        // Seen: the card is plain again.
        QTRY_VERIFY(!part(card(QStringLiteral("水煮牛肉")), QStringLiteral("cardChangeFrame")));
        QVERIFY(!QmlInstances::wiring().lineChanges().change(QStringLiteral("1")));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!ScreenTest::named(m_window, QStringLiteral("detailChanges")));
    }
};

QTEST_MAIN(TestCardHighlightsScreen)
#include "test_card_highlights_screen.moc"
