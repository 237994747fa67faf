#pragma once

#include "kitchen/mqtt_kds_content.h"

#include <QString>
#include <boost/json.hpp>
#include <random>
#include <string>
#include <vector>

// A kitchen as the simulator makes it: open orders whose lines carry every field, and pushes that move one
// unit of a line chosen at random one stage on (or back), as the main cashier answers a KDS's operation.
// Seeded, so every run sees the same board and the same pushes.
class KitchenBoard {
public:
    // `lines` open lines at `now`: most placed within the last 20 minutes, a tenth up to 90 minutes ago.
    KitchenBoard(int lines, qint64 now);

    int size() const { return int(m_lines.size()); }
    // The pull answer's text (the "data" of a pull): {"deviceId":…,"itemList":[…]}.
    std::string pullAnswer() const;
    // The next push's content ("message" of an "mqttResponse"), made by another KDS at `now`.
    boost::json::object nextPushContent(qint64 now);
    // The same, read as the link reads it.
    MqttKdsContent nextPush(qint64 now);
    // The same, as the whole frame the main cashier sends.
    QString nextPushFrame(qint64 now);

private:
    struct Move {
        const char *code;
        const char *from;
        const char *to;
        const char *timeField;
    };
    std::vector<Move> movesOf(const boost::json::object &line) const;

    // Each line as its JSON text: a board of 20,000 lines held as objects would weigh more than the
    // program under measurement.
    std::vector<std::string> m_lines;
    std::mt19937 m_random{20261218u};
    long long m_nextMessage = 1;
};
