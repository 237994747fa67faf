#pragma once

#include <QObject>
#include <QProperty>
#include <functional>
#include <optional>

// The state cell ipNotifierProvider: this device's IP address, none until asked. getIp() reads it from
// the address source the composition root gives (the platform's own-address lookup); ipProvider is the
// derived value, the address or "" when unknown, as the manual-entry view shows it.
class IpNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ipProvider READ ipProvider NOTIFY stateChanged BINDABLE bindableIpProvider)
public:
    using Source = std::function<std::optional<QString>()>;
    explicit IpNotifier(QObject *parent = nullptr);

    void setSource(Source source) { m_source = std::move(source); }
    void getIp();

    std::optional<QString> state() const { return m_state.value(); }
    QBindable<std::optional<QString>> bindableState() { return &m_state; }
    QString ipProvider() const { return m_ipProvider.value(); }
    QBindable<QString> bindableIpProvider() { return &m_ipProvider; }

signals:
    void stateChanged();

private:
    Source m_source;
    Q_OBJECT_BINDABLE_PROPERTY(IpNotifier, std::optional<QString>, m_state, &IpNotifier::stateChanged)
    Q_OBJECT_BINDABLE_PROPERTY(IpNotifier, QString, m_ipProvider)
};
