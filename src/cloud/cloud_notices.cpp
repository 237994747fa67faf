/*
 * Provides the one process-wide notices object, built on first use.
 */
#include "cloud/cloud_notices.h"

CloudNotices &CloudNotices::instance() {
    static CloudNotices notices;
    return notices;
}
