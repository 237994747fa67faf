// Card lists (the pull answer's list and the whole answer frame) and pushes through their readers. The
// list read straight from the text must agree with the tree reader (same lines or the same reason), the
// pull answer read from the frame's bytes with the tree's answer, and whatever is read must read the
// same again once written.
#include "device/json_fields.h"
#include "fuzz_app.h"
#include "kitchen/card_list_writer.h"
#include "kitchen/kds_card_item_list.h"
#include "kitchen/mqtt_kds_content.h"
#include "link/cashier_messages.h"

#include <boost/json.hpp>
#include <cstdio>
#include <cstdlib>

namespace {

// Does nothing when the condition holds. Otherwise it prints the reason and aborts, which the
// fuzzer records as a crash together with the input that caused it.
void check(bool ok, const char *what, const QString &detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail));
    std::abort();
}

QString text(const boost::json::value &v) {
    return json_fields::serialize(v);
}

// The tree is empty when the input is not a JSON object. The text reader then still runs, and must
// refuse the input too.
void cardList(std::string_view json, const std::optional<boost::json::object> &tree) {
    QString treeError;
    std::optional<KdsCardItemList> fromTree;
    if (tree) fromTree = KdsCardItemList::fromJson(*tree, &treeError);
    QString error;
    const std::optional<KdsCardItemList> streamed = KdsCardItemList::fromJsonText(json, &error);
    // Only whether a list came out is compared here. Without a tree, fromTree stays empty, so a
    // streamed list from such input fails this check.
    check(bool(streamed) == bool(fromTree),
          "streamed and tree readers disagree on readability:", error + QStringLiteral(" / ") + treeError);
    if (!tree) return; // not JSON: the two parsers word it differently
    check(error == treeError, "streamed and tree readers give different reasons:", error + " / " + treeError);
    if (!fromTree) return;
    // Both lists exist from here on: fromTree was just tested, and the first check made streamed
    // match it.
    check(streamed->sameContent(*fromTree), "streamed and tree readers read different lines");
    const QByteArray written = CardListWriter::write(*fromTree);
    check(written == QByteArray::fromStdString(boost::json::serialize(fromTree->toJson())),
          "the line-at-a-time writer differs from the tree's text");
    // Closes the circle: the written bytes go back through the text reader and must give the lines
    // the tree gave.
    const std::optional<KdsCardItemList> again = KdsCardItemList::fromJsonText(written.toStdString(), &error);
    check(again && again->sameContent(*fromTree), "a written card list does not read back:", error);
}

// The byte reader may decline a frame, which ends the test. Once it accepts one, the tree reader
// must accept it as well and give the same answer.
void pullAnswer(std::string_view frame, const std::optional<boost::json::object> &tree) {
    const std::optional<CashierMessages::PulledFrame> pulled = CashierMessages::readPulledFrame(frame);
    if (!pulled) return;
    check(tree.has_value(), "a frame that is not JSON was read as a pull answer");
    // if_contains gives a null pointer for a missing key, so the pointer is tested before the
    // value's type.
    const boost::json::value *data = tree->if_contains("data");
    check(data && data->is_object(), "a pull answer without data");
    QString error;
    const std::optional<CashierAnswer> answer = CashierMessages::readAnswer(data->get_object(), &error);
    check(answer.has_value(), "the tree cannot read a pull answer read from the bytes:", error);
    const CashierAnswer fromBytes =
        CashierMessages::pulledAnswer(pulled->envelope.at("data").as_object(), pulled->cardList);
    check(answer->api == CashierApi::pullKdsCardData && answer->succeeded, "the tree reads another answer");
    check(answer->retMsg == fromBytes.retMsg, "the pull answer's retMsg differs");
    check(answer->cardList && answer->cardList->sameContent(pulled->cardList),
          "the pull answer's list differs from the tree's");
}

// The result of readPush is dropped, since that reader only has to get through the input. The
// content reader is also held to its own written form.
void push(const std::optional<boost::json::object> &tree) {
    if (!tree) return;
    QString error;
    CashierMessages::readPush(*tree, &error);
    const std::optional<MqttKdsContent> content = MqttKdsContent::fromJson(*tree, &error);
    if (!content) return;
    // The comparison starts from the first written form, not from the input, so keys the reader
    // ignores or fills in do not count as differences.
    const boost::json::object written = content->toJson();
    const std::optional<MqttKdsContent> again = MqttKdsContent::fromJson(written, &error);
    check(again && text(again->toJson()) == text(written), "a written push does not read back:", error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    FuzzApp::start(argc, argv);
    return 0;
}

// The view covers exactly size bytes of the fuzzer's buffer, with no terminating zero, and is used
// only during this call. The input is parsed into a tree once, and the three tests share it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view json(reinterpret_cast<const char *>(data), size);
    const std::optional<boost::json::object> tree = json_fields::parseObject(json);
    cardList(json, tree);
    pullAnswer(json, tree);
    push(tree);
    return 0;
}
