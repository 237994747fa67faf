#pragma once

#include "config/config_json.h"

#include <memory>

// Dishes of one goods catalogue that are never merged. Implicitly shared: copies share one record, so
// sameRecord() tells a kept record from a rebuilt one with equal content (the settings' change check
// treats a rebuilt list as changed).
class NonMergeSpuList {
public:
    NonMergeSpuList() : d(std::make_shared<const Data>()) {}
    NonMergeSpuList(std::optional<QString> source, std::optional<QStringList> spuIdList)
        : d(std::make_shared<const Data>(Data{std::move(source), std::move(spuIdList)})) {}

    // Goods catalogue: "1" in-store, "2" Eleme, "3" Meituan, "4" JD.
    const std::optional<QString> &source() const { return d->source; }
    const std::optional<QStringList> &spuIdList() const { return d->spuIdList; }

    static NonMergeSpuList fromJson(const boost::json::object &o); // throws JsonKindError
    // "source" always (null when absent), "spuIdList" only when present.
    boost::json::object toJson() const;
    QString toString() const;

    bool sameRecord(const NonMergeSpuList &other) const { return d == other.d; }
    bool operator==(const NonMergeSpuList &o) const {
        return d == o.d || (d->source == o.d->source && d->spuIdList == o.d->spuIdList);
    }

private:
    struct Data {
        std::optional<QString> source;
        std::optional<QStringList> spuIdList;
    };
    std::shared_ptr<const Data> d;
};

using NonMergeSpuLists = QList<NonMergeSpuList>;

namespace config_json {
// A JSON array of NonMergeSpuList objects; absent/null gives none.
void read(const bj::object &o, std::string_view key, std::optional<NonMergeSpuLists> &out);
bj::value write(const std::optional<NonMergeSpuLists> &v);
QString describe(const std::optional<NonMergeSpuLists> &v);
} // namespace config_json
