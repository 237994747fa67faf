#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Replaces the clear mail password of a deployment file by its sealed form without touching any other
// byte of the file: other sections, comments, line ends and bytes that are not UTF-8 stay as written.
namespace DeploymentFileSealer {

// The file's bytes with the value of the [mail] section's password line replaced, or nothing (and why)
// when there is no such line or its value cannot be replaced safely (an unterminated quote).
std::optional<QByteArray> withPassword(const QByteArray &file, const QByteArray &sealed, QString *why);

// Writes the sealed file next to the old one, reads it back, and renames it over the old one only when
// it reads as before with `clear` sealed. On any failure the file is left as it was.
bool sealInPlace(const QString &path, const QString &clear, const QString &sealed, QString *why);

} // namespace DeploymentFileSealer
