/*
 * Gives QML one object for the sign-in flow, passing its calls on to the link controller, the
 * address model and the country provider, and reading their state back on demand. View, country
 * and own-address changes arrive as signals from their sources and are relayed. The manual mode
 * has no such relay here, so the methods that change it emit manualModeChanged themselves.
 */
#include "ui/adapters/login_state.h"

#include "app/app_wiring.h"
#include "cloud/list_country_code_provider.h"
#include "device/package_info_util.h"
#include "link/login_ip_link_controller.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

#include <QRegularExpression>

LoginState::LoginState(ProviderContainer *providers, LoginViewController *form, LoginIpLinkController *link,
                       InputIpModel *inputIp, ConnectMianCashierDialog *connectDialog,
                       SelectWorkStyleDialog *workStyleDialog, QObject *parent)
    : QObject(parent), m_providers(providers), m_form(form), m_link(link), m_inputIp(inputIp),
      m_connectDialog(connectDialog), m_workStyleDialog(workStyleDialog) {
    connect(providers->loginViewShowIndexProvider(), &LoginViewIndexNotifier::stateChanged, this,
            &LoginState::viewChanged);
    connect(&ListCountryCodeProvider::instance(), &ListCountryCodeProvider::stateChanged, this,
            &LoginState::countriesChanged);
    connect(providers->ipNotifierProvider(), &IpNotifier::stateChanged, this, &LoginState::ownIpChanged);
}

LoginState *LoginState::create(QQmlEngine *, QJSEngine *) {
    // The lambda runs once, on the first call; later calls hand out the same object.
    static LoginState *state = [] {
        AppWiring &w = QmlInstances::wiring();
        return new LoginState(&w.providers(), &w.loginView(), &w.loginIpLink(), &w.inputIp(),
                              &w.connectDialog(), &w.workStyleDialog());
    }();
    return QmlInstances::keep(*state);
}

bool LoginState::linkViewShown() const {
    return m_providers->loginViewShowIndexProvider()->state() == LoginViewShowType::loginIpView;
}

bool LoginState::manualMode() const {
    return m_link->isManualMode();
}

QString LoginState::ownIp() const {
    return m_providers->ipNotifierProvider()->ipProvider();
}

QString LoginState::versionText() {
    const PackageInfoUtil &info = PackageInfoUtil::instance();
    // The label's translation carries its colon (full-width in Chinese, ": " in English).
    return QStringLiteral("v") + info.version() + QLatin1Char('.') + info.buildNumber();
}

QStringList LoginState::languageCodes() {
    // languageNames() is built from this list in this order, so an index from languageIndex() fits
    // both lists; an unlisted code gives -1.
    return {QStringLiteral("zh_CN"), QStringLiteral("zh_HK"), QStringLiteral("en_US")};
}

QStringList LoginState::languageNames() {
    QStringList names;
    for (const QString &code : languageCodes())
        names << localeName(code);
    return names;
}

QString LoginState::localeName(const QString &locale) {
    // Both separators are accepted, so "zh_HK" and "zh-HK" give the same name. value() returns an
    // empty string for a missing part, which lets a bare "zh" fall through to the simplified name.
    const QStringList parts = locale.split(QRegularExpression(QStringLiteral("[_-]")));
    const QString language = parts.value(0);
    if (language == QLatin1String("zh"))
        return parts.value(1) == QLatin1String("HK") ? QStringLiteral("繁體中文")
                                                     : QStringLiteral("简体中文");
    if (language == QLatin1String("en")) return QStringLiteral("English");
    return language;
}

void LoginState::showAccountView() {
    // The link is left before the view cell changes, so it has already been told to stop when
    // viewChanged reaches QML.
    m_link->leave();
    m_providers->loginViewShowIndexProvider()->setState(LoginViewShowType::loginView);
}

void LoginState::startLink() {
    // The manual mode is reset and announced before the start, so a link view opened again after
    // manual entry doesn't begin in the old mode.
    m_link->resetManualMode();
    emit manualModeChanged();
    m_link->start();
}

void LoginState::leaveLink() {
    m_link->leave();
}

void LoginState::switchToManual() {
    m_link->switchToManual();
    m_providers->ipNotifierProvider()->getIp();
    m_inputIp->reset();
    // Emitted last, so bindings that react to the mode run after the address request and the reset
    // of the input model.
    emit manualModeChanged();
}

void LoginState::connectTyped() {
    // An invalid entry is dropped silently; the caller gets no result.
    if (!m_inputIp->isValid()) return;
    m_link->handleConnect(m_inputIp->segments(), ownIp());
}

QStringList LoginState::countryLabels() const {
    QStringList labels;
    for (const CountryVoList &c : ListCountryCodeProvider::instance().state())
        labels << c.countryName.value_or(QString());
    // A country without a name still adds an empty label, which keeps row numbers equal in
    // countryLabels(), countryDialCodes() and countryCode().
    return labels;
}

QStringList LoginState::countryDialCodes() const {
    QStringList codes;
    for (const CountryVoList &c : ListCountryCodeProvider::instance().state())
        codes << QLatin1Char('+') + c.countryDialCode.value_or(QString());
    return codes;
}

void LoginState::loadCountries() {
    // Returns no list: a new one shows up through the provider's stateChanged, relayed as
    // countriesChanged.
    ListCountryCodeProvider::instance().listAvailableCountries();
}

QString LoginState::countryCode(int row) const {
    const QList<CountryVoList> list = ListCountryCodeProvider::instance().state();
    // Covers a row of -1 as well as a row left over from a longer list.
    if (row < 0 || row >= list.size()) return {};
    // Without the "+" that countryDialCodes() puts in front: "86" here is "+86" there.
    return list.at(row).countryDialCode.value_or(QString());
}
