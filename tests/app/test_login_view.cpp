// The sign-in form, the get-code countdown and the link dialogs, driven as the screens drive them.

#include "app/connect_mian_cashier_dialog.h"
#include "app/login_view_controller.h"
#include "app/select_work_style_dialog.h"
#include "app/verify_code_button.h"
#include "device/aes_gcm_protector.h"
#include "device/secret_box.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "device/ui_seams.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Stands in for the toast display while it is in scope: the constructor installs it and the
// destructor takes it out again, so no call can reach a destroyed object. Both kinds of toast go
// into one list in order of arrival, and a test compares that list with untranslated keys.
class Toasts : public ToastSink {
public:
    QStringList texts;
    Toasts() { ToastUtils::setSink(this); }
    ~Toasts() override { ToastUtils::setSink(nullptr); }
    void toast(const QString &text) override { texts << text; }
    void showToastCenter(const QString &text) override { texts << text; }
};

// The sign-in services as each test says; it records what the form asked of them.
struct FakeSteps {
    // The arguments of one login request, kept so that a test can check what the form sent after
    // the call has returned.
    struct Call {
        bool remember;
        QString phone, type, secret, shopId;
    };
    QList<Call> logins;
    // Empty stands for a refused sign-in and is the default; a test sets it to let the form go on
    // to the answer's retCode.
    std::optional<LoginResponseEntity> answer;
    bool bound = true;
    int kept = 0;
    int binds = 0;
    QList<LoginViewShowType> views;
    // Holds the form's callback while holdLogin is set. The test calls it later to end a sign-in
    // that is still running.
    std::function<void(std::optional<LoginResponseEntity>)> pending;
    bool holdLogin = false;

    // The returned functions capture this, so the FakeSteps object must outlive the controller.
    // The tests declare it first for that reason, since locals are destroyed in reverse order.
    LoginViewController::Steps steps() {
        LoginViewController::Steps s;
        s.login = [this](bool remember, const QString &phone, const QString &type, const QString &secret,
                         const QString &shopId,
                         std::function<void(std::optional<LoginResponseEntity>)> then) {
            // Recorded before the answer is given, so a held request is counted too. Without
            // holdLogin the callback runs inside signIn() itself, and the results can be checked
            // without an event loop.
            logins << Call{remember, phone, type, secret, shopId};
            if (holdLogin)
                pending = then;
            else
                then(answer);
        };
        // Counts the call and reports success in one expression, as the incremented counter is
        // above 0.
        s.keepSignedInUser = [this](const LoginResponseEntity &) { return ++kept > 0; };
        s.addDevice = [this](std::function<void(bool)> then) {
            ++binds;
            then(bound);
        };
        s.setLoginView = [this](LoginViewShowType v) { views << v; };
        // Unlike the other steps this one works on the real preference store, which lets
        // unbindForgetsTheAccount() check that the shop id has gone.
        s.cleanShopData = [] { return SpUtil::instance().remove(SpKeys::shopId); };
        return s;
    }
};

LoginResponseEntity user(const QString &retCode) {
    LoginResponseEntity e;
    e.retCode = retCode;
    return e;
}
} // namespace

class TestLoginView : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Puts the account preferences into a known state: the five keys are removed first, so values
    // from an earlier test or data row cannot leak in, and then the given ones are written. Call
    // it before reload(), which is where the form picks them up.
    void prefs(const QMap<QString, QString> &values) {
        SpUtil &sp = SpUtil::instance();
        for (const QString &key :
             {QString(SpKeys::shopId), QString(SpKeys::shopName), QString(SpKeys::shopPhone),
              QString(SpKeys::shopPassword), QString(SpKeys::selectCountry)})
            sp.remove(key);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            sp.putString(it.key(), it.value());
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The file path and the protector are set before init(), so the preferences and the key
        // file both live in the temporary directory, which is deleted with the test object.
        SpUtil::instance().setFilePathOverride(m_dir.filePath(QStringLiteral("prefs.ini")));
        SecretBox::instance().setProtector(
            std::make_unique<AesGcmProtector>(m_dir.filePath(QStringLiteral("key"))));
        QVERIFY(SpUtil::instance().init());
    }

    void signInButton_data() {
        // Mode 0 is the password form and mode 1 the code form. typed lists successive whole
        // contents of the field, not single keystrokes, and secret is what the field should hold
        // after the last of them.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("password and phone") << 0 << "13800000000" << QStringList{"x"} << "x" << true;
        QTest::newRow("no phone") << 0 << "" << QStringList{"secret"} << "secret" << false;
        QTest::newRow("no password") << 0 << "138" << QStringList{} << "" << false;
        QTest::newRow("code of 5 digits") << 1 << "138" << QStringList{"12345"} << "12345" << false;
        QTest::newRow("code of 6 digits") << 1 << "138" << QStringList{"123456"} << "123456" << true;
        // The field already holds six digits when the seventh arrives, so it stays at "123456" and
        // the button stays enabled.
        QTest::newRow("a seventh digit is refused")
            << 1 << "138" << QStringList{"123456", "1234567"} << "123456" << true;
        QTest::newRow("a letter in the code is refused")
            << 1 << "138" << QStringList{"12345", "12345a"} << "12345" << false;
        QTest::newRow("a password takes any character")
            << 0 << "138" << QStringList{"pä ss!"} << "pä ss!" << true;
    }
    void signInButton() {
        QFETCH(int, mode);
        QFETCH(QString, phone);
        QFETCH(QStringList, typed);
        QFETCH(QString, secret);
        QFETCH(bool, enabled);
        prefs({});
        FakeSteps fake;
        LoginViewController form(fake.steps());
        form.reload();
        // The mode is set before the secret because switching modes changes the secret field and
        // decides which characters it accepts.
        form.setMode(mode);
        form.setPhone(phone);
        for (const QString &t : typed)
            form.setSecret(t);
        QCOMPARE(form.secret(), secret);
        QCOMPARE(form.canSignIn(), enabled);
    }

    // An entry with a character that is not a digit leaves the field as it was: "138" followed by
    // "138a" is still "138". The shop id field treats the trailing dash the same way.
    void digitsOnlyFields() {
        prefs({});
        FakeSteps fake;
        LoginViewController form(fake.steps());
        form.setPhone(QStringLiteral("138"));
        form.setPhone(QStringLiteral("138a"));
        form.setShopIdText(QStringLiteral("10001"));
        form.setShopIdText(QStringLiteral("10001-"));
        QCOMPARE(form.phone(), QStringLiteral("138"));
        QCOMPARE(form.shopIdText(), QStringLiteral("10001"));
    }

    // The whole sequence: login with the typed shop id, keep the user, bind, show the link view.
    void signInSequence_data() {
        QTest::addColumn<QString>("retCode");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("binds");
        QTest::addColumn<bool>("linkView");
        // kept and binds count how far the sequence got. The user is kept before the device is
        // bound, so a refused binding still shows 1 and 1 but no link view, while a missing answer
        // or a code other than "00" stops before either step.
        QTest::newRow("signed in and bound") << "00" << true << true << 1 << 1 << true;
        QTest::newRow("binding refused") << "00" << true << false << 1 << 1 << false;
        QTest::newRow("sign-in refused") << "" << false << true << 0 << 0 << false;
        QTest::newRow("an answer that is not 00") << "01" << true << true << 0 << 0 << false;
    }
    void signInSequence() {
        QFETCH(QString, retCode);
        QFETCH(bool, answered);
        QFETCH(bool, bound);
        QFETCH(int, kept);
        QFETCH(int, binds);
        QFETCH(bool, linkView);
        prefs({});
        FakeSteps fake;
        // Left unset, the answer stays empty and the login step reports a refusal.
        if (answered) fake.answer = user(retCode);
        fake.bound = bound;
        LoginViewController form(fake.steps());
        form.reload();
        form.setShopIdText(QStringLiteral(" 10001"));
        form.setShopIdText(QStringLiteral("10001"));
        form.setPhone(QStringLiteral("13800000000"));
        form.setSecret(QStringLiteral("kds123456"));
        form.setRemember(true);
        // Each fake step answers at once, so the whole sequence has finished when signIn()
        // returns.
        form.signIn();
        QCOMPARE(fake.logins.size(), 1);
        QCOMPARE(fake.logins.first().type, QStringLiteral("1"));
        QCOMPARE(fake.logins.first().shopId, QStringLiteral("10001"));
        QVERIFY(fake.logins.first().remember);
        QCOMPARE(fake.kept, kept);
        QCOMPARE(fake.binds, binds);
        // Comparing the complete list also catches a view that is requested twice.
        QCOMPARE(fake.views, linkView ? QList<LoginViewShowType>{LoginViewShowType::loginIpView}
                                      : QList<LoginViewShowType>{});
        QVERIFY(form.canSignIn()); // the view keeps its fields for another try
    }

    void signInNeedsAShop() {
        prefs({});
        Toasts toasts;
        FakeSteps fake;
        LoginViewController form(fake.steps());
        form.reload();
        form.setPhone(QStringLiteral("138"));
        form.setSecret(QStringLiteral("pw"));
        // With neither a bound shop nor a typed id the form shows a toast and stops before the
        // login step, although phone and password are filled in.
        form.signIn();
        QCOMPARE(toasts.texts, QStringList{QStringLiteral("kds_login_input_shop_id_title")});
        QVERIFY(fake.logins.isEmpty());
        // A bound shop is used as it is, by SMS code with login type 2; no second sign-in while one runs.
        prefs({{SpKeys::shopId, QStringLiteral("777")}});
        // The shop id was written after the first reload(), so the form has to read the
        // preferences again to see it.
        form.reload();
        form.setMode(LoginViewController::smsMode);
        form.setPhone(QStringLiteral("138"));
        form.setSecret(QStringLiteral("123456"));
        fake.holdLogin = true;
        form.signIn();
        // The first request is still held, so this call must be dropped; otherwise logins would
        // hold two entries.
        form.signIn();
        QCOMPARE(fake.logins.size(), 1);
        QCOMPARE(fake.logins.first().shopId, QStringLiteral("777"));
        QCOMPARE(fake.logins.first().type, QStringLiteral("2"));
        QVERIFY(!form.canSignIn());
        // Even an empty answer ends the running sign-in. The fields were kept, so the button is
        // enabled again.
        fake.pending(std::nullopt);
        QVERIFY(form.canSignIn());
    }

    // The remembered password fills the field and returns when the mode comes back to the password,
    // unless the user typed into the field or shows the password.
    void rememberedPassword_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("afterSwitch");
        // afterSwitch is the secret after going to the code form and back. Two typed characters
        // count as an edit and drop the remembered password, whereas after a single "a" the switch
        // still restores "secret1".
        QTest::newRow("untouched") << "" << false << "secret1";
        QTest::newRow("edited") << "ab" << false << "";
        QTest::newRow("one character is no edit") << "a" << false << "secret1";
        QTest::newRow("shown") << "" << true << "";
    }
    void rememberedPassword() {
        QFETCH(QString, typed);
        QFETCH(bool, visible);
        QFETCH(QString, afterSwitch);
        prefs({{SpKeys::shopPassword, QStringLiteral("secret1")},
               {SpKeys::shopPhone, QStringLiteral("138")},
               {SpKeys::selectCountry, QStringLiteral("852")}});
        FakeSteps fake;
        LoginViewController form(fake.steps());
        form.reload();
        QCOMPARE(form.secret(), QStringLiteral("secret1"));
        QVERIFY(form.remember());
        QCOMPARE(form.phone(), QStringLiteral("138"));
        QCOMPARE(form.countryCode(), QStringLiteral("852"));
        // An empty row value means that the user typed nothing; passing it on would be an entry of
        // its own.
        if (!typed.isEmpty()) form.setSecret(typed);
        form.setPasswordVisible(visible);
        form.setMode(LoginViewController::smsMode);
        // Leaving the password form empties the field, so the final comparison shows what the form
        // restored and not what was left over.
        QCOMPARE(form.secret(), QString());
        form.setMode(LoginViewController::passwordMode);
        QCOMPARE(form.secret(), afterSwitch);
    }

    void unbindForgetsTheAccount() {
        prefs({{SpKeys::shopId, QStringLiteral("777")},
               {SpKeys::shopPassword, QStringLiteral("pw")},
               {SpKeys::shopPhone, QStringLiteral("138")}});
        FakeSteps fake;
        LoginViewController form(fake.steps());
        form.reload();
        QCOMPARE(form.boundShopId(), QStringLiteral("777"));
        form.unbindShop();
        QCOMPARE(form.boundShopId(), QString());
        QCOMPARE(form.phone(), QString());
        QCOMPARE(form.secret(), QString());
        QVERIFY(!form.remember());
        // An empty field alone would not prove that the password is forgotten. Switching modes and
        // back is what restores a remembered one, so this round trip has to come back empty.
        form.setMode(LoginViewController::smsMode);
        form.setMode(LoginViewController::passwordMode);
        QCOMPARE(form.secret(), QString());
        QCOMPARE(SpUtil::instance().getString(SpKeys::shopId), QString());
    }

    // Get-code: an empty phone toasts, a failed request keeps it enabled, a sent one counts 60 s down
    // and refuses taps until the tick that finds 0.
    void codeCountdown() {
        Toasts toasts;
        VerifyCodeButton button;
        // The count still takes 60 steps, but at 1 ms a step it ends quickly.
        button.setTickMs(1);
        QStringList sent;
        bool answer = false;
        // The sender answers synchronously with the current value of answer, so the tests can turn
        // a failing request into a successful one between taps.
        button.setSender([&](const QString &country, const QString &phone, std::function<void(bool)> done) {
            sent << country + QLatin1Char(' ') + phone;
            done(answer);
        });
        // tap() takes the phone first and the country second, while the sender receives the
        // country first; hence the recorded "86 138".
        button.tap(QString(), QStringLiteral("86"));
        QCOMPARE(toasts.texts, QStringList{QStringLiteral("kds_login_input_phone_title")});
        QVERIFY(sent.isEmpty());
        button.tap(QStringLiteral("138"), QStringLiteral("86"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(!button.counting());
        answer = true;
        button.tap(QStringLiteral("138"), QStringLiteral("852"));
        QCOMPARE(sent, (QStringList{"86 138", "852 138"}));
        QVERIFY(button.counting());
        QCOMPARE(button.secondsLeft(), 60);
        // Attached after the countdown has started, so the signals of the start are not counted.
        // The refused tap below must not add one either, or the total would exceed 61.
        QSignalSpy ticks(&button, &VerifyCodeButton::changed);
        button.tap(QStringLiteral("138"), QStringLiteral("86"));
        QCOMPARE(sent.size(), 2);
        QTRY_VERIFY(!button.counting());
        QCOMPARE(button.secondsLeft(), 0);
        QCOMPARE(ticks.size(), 61); // 60 steps down, then the tick that finds 0 ends it
        button.tap(QStringLiteral("138"), QStringLiteral("86"));
        QCOMPARE(sent.size(), 3);
    }

    // The connecting dialog loads the configuration at 90 %, shows 100 % and closes with true; a cancel
    // during the load closes it with false and the late load changes nothing.
    void connectingDialog() {
        std::function<void()> loaded;
        // The loader only stores its completion callback, which leaves the test to decide when the
        // configuration has arrived. A non-empty loaded therefore also shows that the dialog has
        // asked for it.
        ConnectMianCashierDialog dialog([&](std::function<void()> done) { loaded = done; });
        dialog.setDurations(30, 10);
        // Empty means that the dialog has not reported yet, which a plain bool could not tell
        // apart from a cancel.
        std::optional<bool> result;
        dialog.open([&](bool ok) { result = ok; });
        QVERIFY(dialog.shown());
        QCOMPARE(dialog.percentText(), QStringLiteral("0%"));
        QTRY_VERIFY(loaded);
        QCOMPARE(dialog.percentText(), QStringLiteral("90%"));
        QVERIFY(!result);
        loaded();
        QCOMPARE(dialog.percentText(), QStringLiteral("100%"));
        QTRY_COMPARE(result, std::optional<bool>(true));
        QVERIFY(!dialog.shown());

        // Both are cleared so that the second round cannot pass on values left from the first.
        loaded = {};
        result.reset();
        dialog.open([&](bool ok) { result = ok; });
        QTRY_VERIFY(loaded);
        dialog.cancel();
        QCOMPARE(result, std::optional<bool>(false));
        // The callback of the cancelled round is still callable. Progress must stay at 0.9 instead
        // of jumping to full, and the dialog must not reappear.
        loaded();
        QCOMPARE(dialog.progress(), 0.9);
        QVERIFY(!dialog.shown());
    }

    void workStyleChoice_data() {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("codes");
        // The result follows tile order, not tap order: tiles 2 and 0 are tapped, yet side
        // ingredients from tile 0 comes first.
        QTest::newRow("food delivery then side ingredients")
            << QList<int>{2, 0}
            << QStringList{value(KdsWorkModeType::sideIngredients), value(KdsWorkModeType::foodDelivery)};
        // Tile 1 is switched on and off again, which leaves only tile 2.
        QTest::newRow("a tile tapped twice is off")
            << QList<int>{1, 1, 2} << QStringList{value(KdsWorkModeType::foodDelivery)};
    }
    void workStyleChoice() {
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, codes);
        SelectWorkStyleDialog dialog;
        // Two levels tell three outcomes apart: outer empty means no report yet, inner empty means
        // closed without a choice, and both set means a list of modes.
        std::optional<std::optional<QList<KdsWorkModeType>>> result;
        dialog.open([&](std::optional<QList<KdsWorkModeType>> modes) { result = modes; });
        for (int i : taps)
            dialog.toggle(i);
        dialog.confirm();
        QVERIFY(result && *result);
        QStringList got;
        for (KdsWorkModeType m : **result)
            got << value(m);
        QCOMPARE(got, codes);
        QVERIFY(!dialog.shown());
    }

    void workStyleNeedsAChoice() {
        Toasts toasts;
        SelectWorkStyleDialog dialog;
        std::optional<std::optional<QList<KdsWorkModeType>>> result;
        dialog.open([&](std::optional<QList<KdsWorkModeType>> modes) { result = modes; });
        // Confirming with nothing selected shows a toast, reports nothing and leaves the dialog
        // open; only dismiss() then ends it, with an empty inner value.
        dialog.confirm();
        QCOMPARE(toasts.texts, QStringList{QStringLiteral("kds_set_select_work_mode_tip_title")});
        QVERIFY(!result && dialog.shown());
        dialog.dismiss();
        QVERIFY(result && !*result);
    }
};

// Creates a core application without a GUI, which is enough for the timers and signals used here.
QTEST_GUILESS_MAIN(TestLoginView)
#include "test_login_view.moc"
