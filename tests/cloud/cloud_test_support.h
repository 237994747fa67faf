#pragma once

// Shared set-up of the cloud tests: the simulated cloud service over real HTTPS on loopback, fake
// toast/spinner seams, and preferences in a temporary directory.

#include "app/cloud_toasts.h"
#include "cloud/cloud_server.h"
#include "cloud/cloud_service.h"
#include "cloud/dio_manager.h"
#include "cloud/token_manager.h"
#include "cloud/user_info_manager.h"
#include "device/aes_gcm_protector.h"
#include "device/file_utils.h"
#include "device/secret_box.h"
#include "device/sp_util.h"
#include "device/ui_seams.h"

#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Shows the cloud's events as the program does, as toasts.
struct FakeToasts : ToastSink {
    FakeToasts() { CloudToasts::showCloudNotices(); }
    QStringList toasts;
    QStringList centre;
    void toast(const QString &text) override { toasts << text; }
    void showToastCenter(const QString &text) override { centre << text; }
};

struct FakeLoading : LoadingSink {
    int shown = 0;
    int dismissed = 0;
    void show() override { ++shown; }
    void dismiss() override { ++dismissed; }
};

// One simulated cloud service on an ephemeral loopback port, trusted through its own CA file.
class SimCloud {
public:
    SimCloud() : m_tls(SimTls::generate()) {
        SimTls::writeTo(m_tls, m_dir.path());
        m_service.setConsole([this](const QString &line) { console << line; });
        m_server =
            std::make_unique<CloudServer>(m_tls, [this](const SimRequest &r) { return m_service.handle(r); });
        m_server->listen(QHostAddress::LocalHost, 0);
    }
    bool ready() const { return !m_tls.caPem.isEmpty() && m_server->isListening(); }
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1/").arg(m_server->serverPort()); }
    QString caFile() const { return QDir(m_dir.path()).filePath(QStringLiteral("ca.pem")); }
    CloudService &service() { return m_service; }
    CloudServer &server() { return *m_server; }
    // Points the process-wide client at this service with short limits.
    void useForClient(const HttpTimeouts &timeouts = {}) {
        DioManager &dio = DioManager::instance();
        dio.setBaseUrl(baseUrl());
        dio.setExtraCaFile(caFile());
        dio.setTimeouts(timeouts);
    }
    QStringList console;

private:
    QTemporaryDir m_dir;
    SimTlsMaterial m_tls;
    CloudService m_service;
    std::unique_ptr<CloudServer> m_server;
};

// Preferences, secrets and the support directory in a fresh temporary directory.
class TempPreferences {
public:
    TempPreferences() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().unload();
        SpUtil::instance().setFilePathOverride(m_dir.filePath(QStringLiteral("config/preferences.ini")));
        SecretBox::instance().setProtector(
            std::make_unique<AesGcmProtector>(m_dir.filePath(QStringLiteral("config/secret.key"))));
        FileUtils::instance().setSupportDirOverride(m_dir.filePath(QStringLiteral("support")));
        SpUtil::instance().init();
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Waits for an asynchronous answer delivered to a callback.
template <class T> struct Awaited {
    std::optional<T> value;
    auto sink() {
        return [this](T v) { value = std::move(v); };
    }
};

#define KDS_AWAIT(awaited) QTRY_VERIFY_WITH_TIMEOUT((awaited).value.has_value(), 15000)
