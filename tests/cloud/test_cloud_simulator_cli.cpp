// The kds-sim executable's cloud options: it writes the CA the KDS must trust and serves over HTTPS.

#include "cloud_test_support.h"

#include "cloud/network_repository.h"

#include <QProcess>
#include <QTcpServer>

namespace {
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

class TestCloudSimulatorCli : public QObject {
    Q_OBJECT

private slots:
    void servesWithItsOwnCa() {
#ifndef KDS_SIM_EXE
        QSKIP("kds-sim is not built");
#else
        QTemporaryDir tls;
        const quint16 port = freePort();
        QProcess sim;
        sim.setProgram(QStringLiteral(KDS_SIM_EXE));
        sim.setArguments({QStringLiteral("--ws"), QStringLiteral("127.0.0.1:%1").arg(freePort()),
                          QStringLiteral("--https"), QStringLiteral("127.0.0.1:%1").arg(port),
                          QStringLiteral("--tls-dir"), tls.path(), QStringLiteral("--cloud-fail"),
                          QStringLiteral("/shop/busiConfig/v1/listStall=status:404")});
        sim.start();
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += sim.readAllStandardOutput()).contains("listening https://127.0.0.1:"), 15000);
        QVERIFY(QFile::exists(tls.filePath(QStringLiteral("ca.pem"))));

        DioManager::instance().setBaseUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port));
        DioManager::instance().setExtraCaFile(tls.filePath(QStringLiteral("ca.pem")));
        Awaited<std::optional<ListAvailableCountriesEntity>> countries;
        NetworkRepository::instance().listAvailableCountries(countries.sink());
        KDS_AWAIT(countries);
        QVERIFY(countries.value->has_value());
        Awaited<std::optional<ListStallEntity>> stalls;
        NetworkRepository::instance().listStall(stalls.sink());
        KDS_AWAIT(stalls);
        QVERIFY(!stalls.value->has_value()); // the 404 switch

        // Without the simulator's CA the same service is refused.
        DioManager::instance().setExtraCaFile(QString());
        Awaited<std::optional<ListAvailableCountriesEntity>> untrusted;
        NetworkRepository::instance().listAvailableCountries(untrusted.sink());
        KDS_AWAIT(untrusted);
        QVERIFY(!untrusted.value->has_value());

        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
#endif
    }

private:
    TempPreferences m_prefs;
};

QTEST_MAIN(TestCloudSimulatorCli)
#include "test_cloud_simulator_cli.moc"
