/*
 * Turns asset names into file paths. Every lookup goes through root(), which searches the disk
 * anew each time, so no set-up call is needed and an override takes effect at once.
 */
#include "device/asset_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString g_override;

bool isAssetFolder(const QString &dir) {
    return !dir.isEmpty() && QFileInfo(dir + QStringLiteral("/sound")).isDir();
}
} // namespace

QString AssetPaths::root() {
    // An override is returned unchecked, even if it has no sound folder.
    if (!g_override.isEmpty()) return g_override;
    QStringList candidates;
    // applicationDirPath() needs an application object; without one, only the build's own folder
    // can be tried.
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir + QStringLiteral("/assets") << exeDir + QStringLiteral("/../share/kds/assets");
    }
#ifdef KDS_ASSETS_DIR
    candidates << QStringLiteral(KDS_ASSETS_DIR); // a development build runs from its build folder
#endif
    for (const QString &dir : std::as_const(candidates)) {
        if (isAssetFolder(dir)) return QDir::cleanPath(dir);
    }
    return {};
}

QString AssetPaths::path(const QString &assetKey) {
    const QString base = root();
    if (base.isEmpty()) return {};
    QString relative = assetKey;
    // Drops the 7 characters of "assets/", as the root already stands for that folder:
    // "assets/sound/a.mp3" becomes the root plus "/sound/a.mp3".
    if (relative.startsWith(QStringLiteral("assets/"))) relative.remove(0, 7);
    return base + QLatin1Char('/') + relative;
}

bool AssetPaths::exists(const QString &assetKey) {
    const QString file = path(assetKey);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

void AssetPaths::setRootOverride(const QString &dir) {
    g_override = dir;
}
