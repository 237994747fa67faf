#pragma once

#include "config/base_set_up_model.h"
#include "config/special_set_up_models.h"

#include <boost/json.hpp>

// The bodies of the configuration saves, built from the edited models, fields in the order sent.
namespace config_bodies {
boost::json::object baseConfig(const BaseSetUpModel &model, const QString &deviceId);
boost::json::object specialConfig(const SideGoogsModel &model, const QString &deviceId);
boost::json::object specialConfig(const MakeSetUpModel &model, const QString &deviceId);
boost::json::object specialConfig(const PassGoodsSetUpModel &model, const QString &deviceId);
} // namespace config_bodies
