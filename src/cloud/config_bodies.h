#pragma once

#include "config/base_set_up_model.h"
#include "config/special_set_up_models.h"

#include <boost/json.hpp>

// The bodies of the configuration saves, built from the edited models, fields in the order sent.
namespace config_bodies {
boost::json::object baseConfig(const BaseSetUpModel &model, const QString &deviceId);
template <KdsWorkModeType M>
boost::json::object specialConfig(const SpecialSetUpModel<M> &model, const QString &deviceId);
} // namespace config_bodies
