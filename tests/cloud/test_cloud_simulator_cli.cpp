// The kds-sim executable's cloud options: it writes the CA the KDS must trust and serves over HTTPS.

#include "cloud_test_support.h"

#include "cloud/network_repository.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

namespace {
// A port for the cashier side, which the simulator insists on being told; the cloud side listens on
// a port the system chooses and reports it.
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
        QProcess sim;
        sim.setProgram(QStringLiteral(KDS_SIM_EXE));
        sim.setArguments({QStringLiteral("--ws"), QStringLiteral("127.0.0.1:%1").arg(freePort()),
                          QStringLiteral("--https"), QStringLiteral("127.0.0.1:0"),
                          QStringLiteral("--tls-dir"), tls.path(), QStringLiteral("--cloud-fail"),
                          QStringLiteral("/shop/busiConfig/v1/listStall=status:404")});
        sim.start();
        QByteArray out;
        const QRegularExpression listening(QStringLiteral("listening https://127\\.0\\.0\\.1:(\\d+)\\n"));
        QTRY_VERIFY_WITH_TIMEOUT(
            listening.match(QString::fromUtf8(out += sim.readAllStandardOutput())).hasMatch(), 15000);
        const quint16 port = quint16(listening.match(QString::fromUtf8(out)).captured(1).toUInt());
        QVERIFY(port != 0);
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
