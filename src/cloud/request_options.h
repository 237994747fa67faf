#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// One cloud request as it passes through the interceptors.
struct RequestOptions {
    QString path;
    QString method = QStringLiteral("POST");
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order they are set
    QVariantMap extra;
    QByteArray body;
    bool retryEnabled = false;
};

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
};
