/*
 * Checks how key presses become actions, with the defaults and with the entries of a [keyMap]
 * section. Each table row writes a preferences file, has SpUtil load it, builds a KeyMap from it
 * and looks up one key press; the log lines made on the way are compared as well. The preferences
 * are one shared object, so they are unloaded and pointed to the file again before each load. A
 * last test checks the built-in table itself, without any preferences.
 */
#include "app/key_map.h"
#include "device/sp_util.h"
#include "kitchen/log_capture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Writes the preferences file with the given [keyMap] lines and reads the map from it.
class TestKeyMap : public QObject {
    Q_OBJECT

    KeyMap mapFrom(const QStringList &lines) {
        // The same path serves every row, so the file is truncated when opened and no entry of an
        // earlier row is left. If the file cannot be written or loaded, a map with the defaults is
        // returned.
        const QString path = m_dir.filePath(QStringLiteral("preferences.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        // A group with another setting comes first, so the entries are read from a section in the
        // middle of an ordinary preferences file.
        file.write("[General]\nshopId=42\n\n[keyMap]\n");
        for (const QString &line : lines)
            file.write(line.toUtf8() + '\n');
        // Closed before the load, so that the buffered lines are in the file when init() reads it.
        file.close();
        // Unloaded first, because the singleton may still hold the values of the row before.
        SpUtil::instance().unload();
        SpUtil::instance().setFilePathOverride(path);
        if (!SpUtil::instance().init()) return {};
        return KeyMap::fromPreferences(SpUtil::instance());
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }
    // The singleton outlives this object, so it must not keep the path of a directory that is
    // about to be removed.
    void cleanupTestCase() {
        SpUtil::instance().unload();
        SpUtil::instance().setFilePathOverride({});
    }

    // The [keyMap] lines, a key press, the action it gives ("" for none) and the log lines expected.
    void actions_data() {
        QTest::addColumn<QStringList>("prefs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("logged");
        const QStringList none;
        // Held as plain numbers to fit the int columns; actionFor() takes the modifiers in that
        // form too.
        const int shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
        QTest::newRow("default arrow") << none << int(Qt::Key_Left) << 0 << "left" << none;
        QTest::newRow("default page") << none << int(Qt::Key_PageDown) << 0 << "pageDown" << none;
        QTest::newRow("default Enter") << none << int(Qt::Key_Return) << 0 << "finish" << none;
        QTest::newRow("keypad Enter") << none << int(Qt::Key_Enter) << keypad << "finish" << none;
        QTest::newRow("default Space") << none << int(Qt::Key_Space) << 0 << "partial" << none;
        // Shift may be needed to type the character at all, so it does not block the key, while
        // Ctrl does in a row further down.
        QTest::newRow("plus typed with Shift") << none << int(Qt::Key_Plus) << shift << "partial" << none;
        QTest::newRow("default D") << none << int(Qt::Key_D) << 0 << "details" << none;
        QTest::newRow("default Backspace") << none << int(Qt::Key_Backspace) << 0 << "undo" << none;
        QTest::newRow("default F5") << none << int(Qt::Key_F5) << 0 << "refresh" << none;
        QTest::newRow("default 3") << none << int(Qt::Key_3) << 0 << "workMode3" << none;
        QTest::newRow("default Tab") << none << int(Qt::Key_Tab) << 0 << "subView" << none;
        QTest::newRow("default slash") << none << int(Qt::Key_Slash) << 0 << "search" << none;
        QTest::newRow("default F6") << none << int(Qt::Key_F6) << 0 << "undoPanel" << none;
        QTest::newRow("Ctrl keeps a key free")
            << none << int(Qt::Key_D) << int(Qt::ControlModifier) << "" << none;
        QTest::newRow("unmapped key") << none << int(Qt::Key_Q) << 0 << "" << none;
        // A bump bar sending F-keys: the entry replaces the action's defaults.
        const QStringList bump{"finish=F1, F2", "details=f"};
        // The keys of an entry may be separated by a comma and a blank, as here, or by a blank
        // alone, as in "D F5".
        QTest::newRow("override maps its keys") << bump << int(Qt::Key_F2) << 0 << "finish" << none;
        QTest::newRow("override drops the defaults") << bump << int(Qt::Key_Return) << 0 << "" << none;
        QTest::newRow("override with one character") << bump << int(Qt::Key_F) << 0 << "details" << none;
        // D belongs to details by default. Once refresh claims it, a press has to give refresh and
        // nothing else.
        QTest::newRow("a key moves to its new action")
            << QStringList{"refresh=D F5"} << int(Qt::Key_D) << 0 << "refresh" << none;
        QTest::newRow("a key taken is gone from the old action")
            << QStringList{"refresh=D F5"} << int(Qt::Key_R) << 0 << "" << none;
        // One unreadable name rejects the entire entry, not just that name. Enter proves it: it is
        // not in the entry, yet it still finishes.
        const QStringList badKey{"finish=Return Bogus"};
        QTest::newRow("a bad key name keeps the defaults")
            << badKey << int(Qt::Key_Enter) << 0 << "finish"
            << QStringList{"key map: cannot read the keys of finish (\"Return Bogus\"), defaults kept"};
        // The rejected entry leaves undo its default key U.
        QTest::newRow("a chord is not a bump bar key")
            << QStringList{"undo=Ctrl+Z"} << int(Qt::Key_U) << 0 << "undo"
            << QStringList{"key map: cannot read the keys of undo (\"Ctrl+Z\"), defaults kept"};
        QTest::newRow("an empty entry keeps the defaults")
            << QStringList{"search="} << int(Qt::Key_S) << 0 << "search"
            << QStringList{"key map: cannot read the keys of search (\"\"), defaults kept"};
        // The unknown entry must not stop the reading: the undo entry after it still takes effect,
        // so Z gives undo and one line is logged.
        QTest::newRow("an unknown action is ignored")
            << QStringList{"bump=D", "undo=Z"} << int(Qt::Key_Z) << 0 << "undo"
            << QStringList{"key map: unknown action bump, entry ignored"};
    }
    void actions() {
        QFETCH(QStringList, prefs);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        QFETCH(QStringList, logged);
        // Has to exist before the map is read, because the complaints are logged during the
        // reading and not at the key press.
        LogCapture logs;
        const KeyMap map = mapFrom(prefs);
        const std::optional<KeyMap::Action> got = map.actionFor(key, modifiers);
        // No action is compared as an empty string, which is how the table writes it.
        QCOMPARE(got ? KeyMap::nameOf(*got) : QString(), action);
        QStringList lines;
        // Other messages may land in the same log, so just those of the key map are counted.
        for (const QString &entry : logs.take(QStringLiteral("normal")))
            if (entry.contains(QStringLiteral("key map"))) lines << entry;
        // The counts are compared first; this also keeps the index in the loop below within both
        // lists.
        QCOMPARE(lines.size(), logged.size());
        for (int i = 0; i < logged.size(); ++i)
            QVERIFY2(lines.at(i).contains(logged.at(i)), qPrintable(lines.at(i)));
    }

    // Every action has a name that reads back and at least one default key.
    void everyActionHasANameAndAKey() {
        // Built without preferences, so it holds the defaults.
        const KeyMap map;
        for (const KeyMap::Action action : KeyMap::allActions()) {
            // The name is what a preferences entry uses, so it has to lead back to the same
            // action; two actions sharing a name would fail here.
            QCOMPARE(KeyMap::actionNamed(KeyMap::nameOf(action)), std::optional<KeyMap::Action>(action));
            QVERIFY2(!map.keysOf(action).isEmpty(), qPrintable(KeyMap::nameOf(action)));
        }
    }

private:
    // One directory for the whole run, removed together with its file when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestKeyMap)
#include "test_key_map.moc"
