// The theme's colours against the backgrounds they are drawn on, and the top bar's icons against the
// bar: text needs a contrast ratio of 4.5:1, icons and other marks 3:1 (WCAG 2.1 AA), so that a cook
// reads the screen from across a bright kitchen.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <cmath>

// Qt links a statically built QML plugin only when something refers to it. This macro does so by
// the plugin's class name; without it, "import Kds" in initTestCase would find no module in a
// static build.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// Undoes the sRGB curve: a coded channel from 0 to 1 becomes linear light. Very dark values lie on
// a straight piece, the rest on a power curve. A coded 0.5 gives (0.555 / 1.055) ^ 2.4, about
// 0.21, so half the code value is far less than half the light.
double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1, with green counting most. Alpha
// plays no part: a see-through colour has to go through over() first or it is judged as if it were
// solid.
double luminance(const QColor &c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top of the fraction, so the order of the arguments does not matter.
// The 0.05 keeps the divisor above zero for black. Results run from 1 for equal colours to 1.05 /
// 0.05 = 21 for white on black.
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A see-through colour as it shows over `base`.
QColor over(const QColor &top, const QColor &base) {
    // The alpha is the share of `top`: 1 gives `top`, 0 gives `base`. Black at alpha 0.5 over
    // white comes out as mid grey, 0.5 in each channel. The result is opaque, and the alpha of
    // `base` is ignored, so a see-through base must be flattened first.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + base.redF() * (1 - a),
                            top.greenF() * a + base.greenF() * (1 - a),
                            top.blueF() * a + base.blueF() * (1 - a));
}

// The colour an icon draws with: the mean of its mostly opaque pixels, over `base`.
QColor inkOf(const QImage &picture, const QColor &base) {
    // Pictures may load in various pixel formats. In this one each pixel has its own alpha, with
    // the colour not yet multiplied by it, as over() expects.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // The empty surround and the faint half of the smoothed edges are left out; counting
            // them would pull the mean towards the base and make an icon look weaker than its
            // strokes are. Alpha 127 is skipped, 128 counts.
            if (c.alpha() < 128) continue;
            const QColor shown = over(c, base);
            r += shown.redF();
            g += shown.greenF();
            b += shown.blueF();
            ++n;
        }
    // A picture without one pixel that counts gives back `base`. This avoids dividing by zero, and
    // such an icon then has a contrast of 1:1 against its background, which fails the minimum.
    return n ? QColor::fromRgbF(r / n, g / n, b / n) : base;
}

constexpr double kText = 4.5;
constexpr double kMark = 3.0;

} // namespace

class TestThemeContrast : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    // Set by initTestCase and null until then, so colour() must not be asked for a theme property
    // earlier.
    QObject *m_theme = nullptr;

    // A Theme property's colour, a literal "#RRGGBB", or "picture:<name>" for the colour a picture
    // draws with (over `base`).
    QColor colour(const QString &name, const QColor &base = Qt::white) const {
        // Text that is not a colour gives an invalid QColor, which both tests check for before
        // they compare.
        if (name.startsWith(QLatin1Char('#'))) return QColor(name);
        if (name.startsWith(QLatin1String("picture:"))) {
            // The 8 is the length of "picture:". For "picture:refresh_top_icon.png" the path
            // becomes ":/assets/images/refresh_top_icon.png", inside the program's resources.
            const QImage picture(QStringLiteral(":/assets/images/") + name.mid(8));
            return picture.isNull() ? QColor() : inkOf(picture, base);
        }
        // A name the theme does not have gives an invalid variant and so an invalid colour. A
        // renamed theme property therefore shows up as a failure of its rows instead of passing
        // unseen.
        const QVariant value = m_theme->property(name.toLatin1().constData());
        return value.isValid() ? value.value<QColor>() : QColor();
    }

private slots:
    void initTestCase() {
        // The module's files live under qrc:/Kds (the program adds the same import path).
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        // C++ cannot name Theme directly, so a small wrapper object reads it in QML and hands it
        // out through its `theme` property.
        component.setData("import QtQuick\nimport Kds\nQtObject { readonly property QtObject theme: Theme }",
                          QUrl(QStringLiteral("qrc:/contrast.qml")));
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        m_theme = holder->property("theme").value<QObject *>();
        QVERIFY(m_theme);
        // The test object takes over the wrapper, which would otherwise be deleted at the end of
        // this function. On a failed check above, the function returns early and the unique_ptr
        // still frees it.
        holder.release()->setParent(this);
    }

    // Names starting with "#" are literal colours and the others are Theme properties, both
    // resolved by colour(). A colour used on several backgrounds, such as textHint or homeTabIdle,
    // has one row for each and must pass on all of them.
    void pairs_data() {
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("minimum");
        // Text on the light screens and dialogs.
        QTest::newRow("text on white") << "textPrimary"
                                       << "background" << kText;
        QTest::newRow("secondary text on white") << "textSecondary"
                                                 << "background" << kText;
        QTest::newRow("hint text on white") << "textHint"
                                            << "background" << kText;
        QTest::newRow("hint text on a field") << "textHint"
                                              << "#F2F4F7" << kText;
        QTest::newRow("hint text on a tile") << "textHint"
                                             << "#F5F6F8" << kText;
        QTest::newRow("blue text on white") << "primary"
                                            << "background" << kText;
        QTest::newRow("blue text on a chosen tile") << "primary"
                                                    << "primaryPale" << kText;
        QTest::newRow("white on a blue button") << "#FFFFFF"
                                                << "primary" << kText;
        QTest::newRow("red text on white") << "danger"
                                           << "background" << kText;
        QTest::newRow("white on the red strip") << "#FFFFFF"
                                                << "danger" << kText;
        QTest::newRow("quantity prefix on the card's bottom") << "quantityPrefix"
                                                              << "cardBottom" << kText;
        QTest::newRow("splash text") << "splashText"
                                     << "splashBackground" << kText;
        // The home screen's bars, chips and badges.
        QTest::newRow("top bar labels") << "#FFFFFF"
                                        << "homeBar" << kText;
        QTest::newRow("idle tab on the bar") << "homeTabIdle"
                                             << "homeBar" << kText;
        QTest::newRow("idle tab on the screen") << "homeTabIdle"
                                                << "homeBackground" << kText;
        QTest::newRow("selected chip") << "#FFFFFF"
                                       << "chipSelected" << kText;
        QTest::newRow("idle chip") << "#FFFFFF"
                                   << "chipIdle" << kText;
        QTest::newRow("red badge") << "#FFFFFF"
                                   << "badgeRed" << kText;
        QTest::newRow("grey badge") << "#FFFFFF"
                                    << "badgeGrey" << kText;
        QTest::newRow("toast over white") << "#FFFFFF"
                                          << "toastBackground" << kText;
        // Marks.
        QTest::newRow("selection ring") << "selectionRing"
                                        << "homeBackground" << kMark;
        QTest::newRow("spinner on white") << "markBlue"
                                          << "background" << kMark;
        QTest::newRow("spinner on the home screen") << "markBlue"
                                                    << "homeBackground" << kMark;
    }
    void pairs() {
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(double, minimum);
        const QColor back = colour(background), fore = colour(foreground);
        // An invalid QColor reads as black. Without this check a missing foreground on a white
        // background would score 21:1 and pass.
        QVERIFY2(back.isValid() && fore.isValid(), "a colour the theme does not have");
        // See-through backgrounds are judged over white, where white text fares worst.
        const double ratio = contrast(over(fore, over(back, Qt::white)), over(back, Qt::white));
        // The comparison uses the exact ratio while the message rounds to two places, so a ratio
        // of 4.496 fails and is printed as 4.50:1.
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1, needs %4:1")
                                                  .arg(foreground, background)
                                                  .arg(ratio, 0, 'f', 2)
                                                  .arg(minimum)));
    }

    // Pictures on the home screen's bars, and what is drawn on pictures.
    void pictures_data() {
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("minimum");
        // The file name serves as the row's name too, so a failure says which picture to look at.
        for (const char *icon :
             {"all_day_icon.png", "refresh_top_icon.png", "search_top_icon.png", "setup_top_icon.png"})
            QTest::newRow(icon) << QStringLiteral("picture:") + QLatin1String(icon) << "homeBar" << kMark;
        // Both sides are pictures here: the arrow's ink is judged against the mean colour of the
        // tab picture it lies on.
        for (const char *icon : {"home_expand_up_icon.png", "home_expand_down_icon.png"})
            QTest::newRow(icon) << QStringLiteral("picture:") + QLatin1String(icon)
                                << "picture:home_expand_bg_icon.png" << kMark;
        QTest::newRow("the expand tab's label") << "#FFFFFF"
                                                << "picture:home_expand_bg_icon.png" << kText;
    }
    void pictures() {
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(double, minimum);
        const QColor back = colour(background);
        // The background has to be resolved first, because the icon's half see-through pixels are
        // blended over it. A background picture is itself blended over white, the default base.
        const QColor fore = colour(foreground, back);
        QVERIFY2(back.isValid() && fore.isValid(), "a colour or picture that is not there");
        // Colours taken from pictures are already opaque when they leave inkOf, so there is no
        // blending step here as there is in pairs().
        const double ratio = contrast(fore, back);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1, needs %4:1")
                                                  .arg(foreground, background)
                                                  .arg(ratio, 0, 'f', 2)
                                                  .arg(minimum)));
    }
};

// Creates the application object before the test object, whose QQmlEngine member needs one to
// exist.
QTEST_MAIN(TestThemeContrast)
#include "test_theme_contrast.moc"
