#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <functional>

// Whether the store has a take-away platform bound: "1" bound, "0" not (also before asking and after a
// failed query). One cell per platform.
class TakeoutManagerProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString state() const { return m_state.value(); }
    QBindable<QString> bindableState() { return &m_state; }
    // Asks the cloud service; done runs when the cell holds the answer.
    void request(std::function<void()> done = {});

signals:
    void stateChanged();

protected:
    virtual void query(std::function<void(QString)> answer) = 0;

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(TakeoutManagerProvider, QString, m_state, QStringLiteral("0"),
                                         &TakeoutManagerProvider::stateChanged)
};

// Meituan take-away.
class MeituanManagerProvider : public TakeoutManagerProvider {
    Q_OBJECT
public:
    using TakeoutManagerProvider::TakeoutManagerProvider;

protected:
    void query(std::function<void(QString)> answer) override;
};

// Eleme take-away.
class ElenManagerProvider : public TakeoutManagerProvider {
    Q_OBJECT
public:
    using TakeoutManagerProvider::TakeoutManagerProvider;

protected:
    void query(std::function<void(QString)> answer) override;
};

// JD take-away.
class JdManagerProvider : public TakeoutManagerProvider {
    Q_OBJECT
public:
    using TakeoutManagerProvider::TakeoutManagerProvider;

protected:
    void query(std::function<void(QString)> answer) override;
};
