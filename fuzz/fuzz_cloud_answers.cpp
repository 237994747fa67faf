// Answers of the cloud service through the readers of their records, as the HTTP layer reads them (the
// envelope and the record from one object). The first byte picks the record, the rest is the answer.
// A record that keeps a JSON form (the signed-in user in the local database, the configuration) must
// read back equal from what it writes.
#include "cloud/base_result.h"
#include "cloud/cloud_records.h"
#include "cloud/key_and_random.h"
#include "cloud/list_stall_entity.h"
#include "cloud/login_response_entity.h"
#include "config/kds_base_config.h"
#include "config/kds_special_config_list.h"
#include "config/list_kds_all_config_entity.h"
#include "fuzz_app.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

template <class T>
concept Writable = requires(const T &t) {
    t.toJson();
};

template <class T> void read(const boost::json::object &answer) {
    std::optional<T> record;
    try {
        record = BaseResult<T>::retFromJson(answer).data;
    } catch (const std::exception &) {
        return; // unreadable: the HTTP layer reports it as a failed call
    }
    if constexpr (Writable<T>) {
        const boost::json::object written = record->toJson();
        try {
            if (T::fromJson(written) == *record) return;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "a written record does not read back: %s\n", e.what());
            std::abort();
        }
        std::fprintf(stderr, "a written record reads back different: %s\n",
                     boost::json::serialize(written).c_str());
        std::abort();
    }
}

using Reader = void (*)(const boost::json::object &);
const Reader kReaders[] = {
    read<AddDeviceEntity>,     read<ListAvailableCountriesEntity>,
    read<ListGoodsInfo>,       read<TakeoutInfo>,
    read<KeyAndRandom>,        read<ListStallEntity>,
    read<LoginResponseEntity>, read<ListKdsAllConfigEntity>,
    read<KdsBaseConfig>,       read<KdsSpecialConfigList>,
    read<boost::json::object>,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    FuzzApp::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::optional<boost::json::object> answer = json_fields::parseObject(body);
    if (!answer) return 0;
    kReaders[data[0] % std::size(kReaders)](*answer);
    return 0;
}
