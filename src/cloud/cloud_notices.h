#pragma once

#include <QObject>
#include <QString>

// What the cloud layer has to tell a person, as events: the application decides how each is shown. The
// HTTP layer and the sign-in are process-wide, so their events come from one process-wide object.
class CloudNotices : public QObject {
    Q_OBJECT
public:
    static CloudNotices &instance();

signals:
    // A failed call that asked for its failure to be shown: the failure's text (a key or a server's text).
    void requestFailed(const QString &text);
    // The sign-in's key exchange failed (its text), or the sign-in itself failed (its text).
    void signInKeyFailed(const QString &text);
    void signInFailed(const QString &text);

private:
    using QObject::QObject;
};
