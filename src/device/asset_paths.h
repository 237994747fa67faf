#pragma once

#include <QString>

// Finds the program's asset folder ("assets/" with sound/, images/, translations/, fonts/) on disk:
// next to the executable for an installed program, else the source tree the build came from.
class AssetPaths {
public:
    // The folder that holds "assets"' contents; "" when none is found.
    static QString root();
    // An asset path as the program names it ("assets/sound/zh/kds_new_order.mp3") made absolute;
    // "" when the asset folder is not found.
    static QString path(const QString &assetKey);
    static bool exists(const QString &assetKey);

    // Tests point the asset folder elsewhere; empty restores the search.
    static void setRootOverride(const QString &dir);
};
