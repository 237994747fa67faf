#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The stages a dish passes, from its lifeCycle text (a JSON array of stage codes such as ["1","2","3"]).
// The card store and the gestures both read stages through this one decoder, so they never disagree on
// which stage comes next. Integer codes count as their digits; none when the text is absent, not JSON,
// not an array, empty, or holds anything but codes.
std::optional<QStringList> decodeLifeCycleStages(const std::optional<QString> &lifeCycle);
