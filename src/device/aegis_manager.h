#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The monitoring client: posts error reports as JSON to the collector over HTTPS (certificate and
// host verified). With no collector configured the reports are only traced on the debug console.
class AegisManager {
public:
    using Post = std::function<void(const QString &url, const QByteArray &json)>;

    static AegisManager &instance();

    // The application id and collector address come from the build (KDS_MONITOR_APP_ID,
    // KDS_MONITOR_URL) unless given; an address that is not https:// is refused.
    void init(const QString &appId, const QString &version, const QString &url, const QString &caFile = {});
    bool isConfigured() const { return !m_url.isEmpty(); }

    // Sends in the background; gives false when only traced.
    bool reportError(const QString &text);
    // Sends now and waits (at most a few seconds): for a program that is about to end.
    bool reportErrorNow(const QString &text);

    QByteArray reportJson(const QString &text) const;
    // Tests observe the posts instead of sending them.
    void setPostForTest(Post post) { m_post = std::move(post); }

    // Blocking HTTPS POST of a JSON body; gives an error text, "" on success.
    static QString postJson(const QString &url, const QByteArray &json, const QString &caFile, int timeoutMs);

private:
    AegisManager() = default;

    QString m_appId;
    QString m_version;
    QString m_url;
    QString m_caFile;
    Post m_post;
};
