#pragma once

#include <boost/json.hpp>
#include <string>

// The demo shop's back-office data.
namespace cloud_demo_data {
boost::json::array stalls();
// Goods groups of one catalogue ("" in-store, "8" Meituan, "7" Eleme, "9" JD).
boost::json::array goodsGroups(const std::string &source);
// The in-store catalogue's spuId of a dish named so, "" when the catalogue has no such dish (the
// simulated cashier's lines carry it, so that a dish chosen in the goods browser matches them).
std::string inStoreSpuId(const std::string &name);
boost::json::array countries();
boost::json::object signedInUser(const std::string &accessToken, const std::string &phone);
} // namespace cloud_demo_data
