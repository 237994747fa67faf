#pragma once

#include <QString>
#include <boost/json.hpp>
#include <optional>

// The one-time public key and random number of one sign-in.
struct KeyAndRandom {
    std::optional<QString> publicKey; // Base64 DER SubjectPublicKeyInfo
    std::optional<QString> randomId;
    std::optional<QString> randomNum;

    static KeyAndRandom fromJson(const boost::json::object &json);
    bool operator==(const KeyAndRandom &) const = default;
};
