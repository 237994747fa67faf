/*
 * Turns a JSON array of stage codes into a list of strings, all or nothing: one element that is
 * neither a string nor an integer makes the whole result none, so a caller never works with a list
 * that lacks a stage.
 */
#include "kitchen/life_cycle_stages.h"

#include "device/json_fields.h"

#include <boost/json.hpp>

std::optional<QStringList> decodeLifeCycleStages(const std::optional<QString> &lifeCycle) {
    if (!lifeCycle || lifeCycle->isEmpty()) return std::nullopt;
    boost::system::error_code ec;
    const boost::json::value v = boost::json::parse(lifeCycle->toStdString(), ec);
    if (ec || !v.is_array() || v.get_array().empty()) return std::nullopt;
    QStringList stages;
    for (const boost::json::value &e : v.get_array()) {
        if (e.is_string())
            stages << json_fields::toQString(e.get_string());
        else if (e.is_int64())
            stages << QString::number(e.get_int64());
        else if (e.is_uint64())
            stages << QString::number(e.get_uint64());
        else
            return std::nullopt;
    }
    return stages;
}
