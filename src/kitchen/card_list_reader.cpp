/*
 * Reads a card list straight from the parser's events, without building a JSON tree first. Reader
 * follows its place in the text with a small state machine, collects each line in LineFields and
 * turns it into an ItemList when its object closes; wrong values are remembered, not thrown at
 * once, and result() reports them after the parse. NestedReader wraps it for a list inside a
 * larger message: it keeps the scalars around the list and forwards the list's events to a Reader.
 * read() and readNested() run the parser, and a syntax error comes before any complaint about the
 * content.
 */
#include "kitchen/card_list_reader.h"

#include "device/json_fields.h"
#include "kitchen/line_field_limits.h"
#include "kitchen/read_line_checks.h"

#include <boost/json/basic_parser_impl.hpp>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace bj = boost::json;

namespace {

// Numbers the fields in the order of KDS_ITEM_LIST_FIELDS. kNames is made from the same list, so a
// Field value is also the index of its name.
enum class Field : int {
#define KDS_ENUM(type, name, kind) name,
    KDS_ITEM_LIST_FIELDS(KDS_ENUM)
#undef KDS_ENUM
        count
};
constexpr int kFields = int(Field::count);

constexpr const char *kNames[] = {
#define KDS_NAME(type, name, kind) #name,
    KDS_ITEM_LIST_FIELDS(KDS_NAME)
#undef KDS_NAME
};

int fieldOf(std::string_view key) {
    // Built once, on first use. The keys are views into kNames, which lives as long as the
    // program.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = 0; i < kFields; ++i)
            m.emplace(kNames[i], i);
        return m;
    }();
    const auto it = index.find(key);
    // -1 stands for a key that is no field of a line; its value is then ignored.
    return it == index.end() ? -1 : it->second;
}

// One JSON value that is not a container, as the parser hands it over.
struct Scalar {
    // The handlers fill this struct by position, as in {uint64, 0, u}, so the order of the members
    // must stay.
    enum Kind { null, text, int64, uint64, real, other } kind = null;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    // Points into the parser's input or the reader's buffer and holds only during the event;
    // whoever keeps the text must copy it.
    std::string_view s{};
};

// One QString per distinct text of a read, so lines that repeat a text share it.
class SharedTexts {
public:
    const QString &get(std::string_view s) {
        auto it = m_texts.find(s);
        // The text is converted only the first time it is met; later calls hand out the same
        // QString, whose copies share one buffer.
        if (it == m_texts.end()) it = m_texts.emplace(std::string(s), json_fields::toQString(s)).first;
        return it->second;
    }

private:
    // With the transparent hash and equal_to<> a string_view can be looked up directly, without
    // making a std::string for every value read.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};

// Readers by the field's kind, as json_fields reads them: the value (null and absent alike) or, for a
// value of the wrong kind, the kind expected.
namespace put {
const char *text(std::optional<QString> &out, const Scalar &v, SharedTexts &texts, bool shared) {
    // Reset first, so that a repeated key with null or a wrong value does not leave the earlier
    // value in place.
    out.reset();
    if (v.kind == Scalar::null) return nullptr;
    // The word returned is the kind expected, for the error message; nullptr means the value was
    // taken.
    if (v.kind != Scalar::text) return "text";
    out = shared ? texts.get(v.s) : json_fields::toQString(v.s);
    return nullptr;
}
const char *real(std::optional<double> &out, const Scalar &v, SharedTexts &, bool) {
    out.reset();
    switch (v.kind) {
    case Scalar::null:
        return nullptr;
    case Scalar::real:
        out = v.d;
        return nullptr;
    // Whole numbers are welcome in a decimal field: 2 is read as 2.0.
    case Scalar::int64:
        out = double(v.i);
        return nullptr;
    case Scalar::uint64:
        out = double(v.u);
        return nullptr;
    default:
        return "number";
    }
}
// `out` must be empty on entry, because the result is simply whether it holds a value afterwards.
// An unsigned number above INT64_MAX is left out rather than wrapped to a negative one.
bool integer(std::optional<qint64> &out, const Scalar &v) {
    if (v.kind == Scalar::int64) out = qint64(v.i);
    if (v.kind == Scalar::uint64 && v.u <= std::uint64_t(INT64_MAX)) out = qint64(v.u);
    return out.has_value();
}
// Takes no decimals at all: even 2.0 arrives as a real and is refused.
const char *whole(std::optional<qint64> &out, const Scalar &v, SharedTexts &, bool) {
    out.reset();
    if (v.kind == Scalar::null || integer(out, v)) return nullptr;
    return "whole number";
}
// Like whole(), but a decimal is cut toward zero: 12.9 gives 12 and -3.7 gives -3.
const char *realToWhole(std::optional<qint64> &out, const Scalar &v, SharedTexts &, bool) {
    out.reset();
    if (v.kind == Scalar::null || integer(out, v)) return nullptr;
    if (v.kind == Scalar::real) {
        const double d = std::trunc(v.d);
        // Converting a double outside the range of qint64 is undefined, so the bounds stay a
        // little inside it; infinity and NaN are refused as well.
        if (std::isfinite(d) && d >= -9.2e18 && d <= 9.2e18) {
            out = qint64(d);
            return nullptr;
        }
    }
    return "number";
}
} // namespace put

// The KDS's own annotations, as a card list may carry them.
struct Annotations {
// Kept apart from ItemList::Data because they are not part of it; finishLine() adds them with
// copyWith().
#define KDS_DECLARE_FIELD(type, name, kind) std::optional<type> name;
    KDS_ITEM_LIST_FIELDS_XA(KDS_IGNORE_FIELD, KDS_DECLARE_FIELD)
#undef KDS_DECLARE_FIELD
};

// The fields of the line being read, with the kind expected for each field whose last value was wrong.
struct LineFields {
    ItemList::Data data;
    Annotations notes;
    // One entry per field, nullptr while the field is absent or its last value was right.
    std::array<const char *, kFields> wrong{};

    void set(int field, const Scalar &v, SharedTexts &texts) {
        // Ids are left out of the shared texts: sharing pays only for texts that repeat from line
        // to line.
        const bool shared = field != int(Field::itemId);
        switch (Field(field)) {
#define KDS_SET(type, name, kind)                                                                            \
    case Field::name:                                                                                        \
        wrong[field] = put::kind(data.name, v, texts, shared);                                               \
        break;
#define KDS_SET_NOTE(type, name, kind)                                                                       \
    case Field::name:                                                                                        \
        wrong[field] = put::kind(notes.name, v, texts, shared);                                              \
        break;
            // The first macro handles the fields of the data, the second the annotations.
            KDS_ITEM_LIST_FIELDS_XA(KDS_SET, KDS_SET_NOTE)
#undef KDS_SET
#undef KDS_SET_NOTE
        case Field::count:
            break;
        }
    }
    // A value that is an object or a list: no field takes one.
    void setContainer(int field, SharedTexts &texts) {
        set(field, Scalar{Scalar::other}, texts);
    }
    void throwFirstWrong() const {
        // Goes by the order of the field list, not of the text: with two wrong values in a line,
        // the field declared first is the one reported.
        for (int i = 0; i < kFields; ++i)
            if (wrong[i]) json_fields::throwKind(kNames[i], wrong[i]);
    }
};

// The parser's handler: reads the root's deviceId and itemList, each line of the list into LineFields,
// and steps over every other value.
class Reader {
public:
    // basic_parser requires these four limits of its handler; they are those of the Boost.JSON
    // containers.
    static constexpr std::size_t max_object_size = bj::object::max_size();
    static constexpr std::size_t max_array_size = bj::array::max_size();
    static constexpr std::size_t max_key_size = bj::string::max_size();
    static constexpr std::size_t max_string_size = bj::string::max_size();

    bool on_document_begin(bj::error_code &) { return true; }
    bool on_document_end(bj::error_code &) { return true; }
    bool on_object_begin(bj::error_code &) { return open(true); }
    bool on_object_end(std::size_t, bj::error_code &) { return close(); }
    bool on_array_begin(bj::error_code &) { return open(false); }
    bool on_array_end(std::size_t, bj::error_code &) { return close(); }
    bool on_key_part(bj::string_view s, std::size_t, bj::error_code &) {
        // A key may arrive in pieces; they are gathered here until on_key() brings the last one.
        m_key.append(s.data(), s.size());
        return true;
    }
    bool on_key(bj::string_view s, std::size_t, bj::error_code &) {
        // The usual case, a key in one piece, is used without copying it.
        if (m_key.empty()) return key(s);
        m_key.append(s.data(), s.size());
        key(m_key);
        m_key.clear();
        return true;
    }
    bool on_string_part(bj::string_view s, std::size_t, bj::error_code &) {
        m_text.append(s.data(), s.size());
        return true;
    }
    bool on_string(bj::string_view s, std::size_t, bj::error_code &) {
        // As with keys, a string in one piece is passed on as a view and only a divided one goes
        // through m_text. Clearing m_text afterwards is what lets the next string start empty.
        Scalar v{Scalar::text};
        if (m_text.empty()) {
            v.s = s;
            return scalar(v);
        }
        m_text.append(s.data(), s.size());
        v.s = m_text;
        scalar(v);
        m_text.clear();
        return true;
    }
    // The digits are not needed, as the finished number follows in its own event.
    bool on_number_part(bj::string_view, bj::error_code &) { return true; }
    bool on_int64(std::int64_t i, bj::string_view, bj::error_code &) { return scalar({Scalar::int64, i}); }
    bool on_uint64(std::uint64_t u, bj::string_view, bj::error_code &) {
        return scalar({Scalar::uint64, 0, u});
    }
    bool on_double(double d, bj::string_view, bj::error_code &) { return scalar({Scalar::real, 0, 0, d}); }
    // No field takes a boolean, so it is passed on as `other` and refused by every reader in put.
    bool on_bool(bool, bj::error_code &) { return scalar({Scalar::other}); }
    bool on_null(bj::error_code &) { return scalar({Scalar::null}); }
    bool on_comment_part(bj::string_view, bj::error_code &) { return true; }
    bool on_comment(bj::string_view, bj::error_code &) { return true; }

    // The list once the whole text parsed; the error as KdsCardItemList::fromJson words it.
    std::optional<KdsCardItemList> result(QString *error);

private:
    // Where the next event belongs: outside the root, in the root object, in itemList, or in one
    // of its lines.
    enum class At { top, root, list, line };
    enum class RootKey { other, deviceId, itemList };
    enum class ListState { none, list, wrong };

    bool open(bool object);
    bool close();
    bool key(std::string_view key);
    bool scalar(const Scalar &v);
    void startList(ListState state);
    void elementNotObject();
    void finishLine();

    At m_at = At::top;
    int m_skip = 0; // depth inside a value that is stepped over
    bool m_rootIsObject = false;
    RootKey m_rootKey = RootKey::other;
    // The field whose value comes next, -1 for an unknown key.
    int m_field = -1;
    std::string m_key;
    std::string m_text;
    SharedTexts m_texts;

    std::optional<QString> m_deviceId;
    const char *m_deviceIdWrong = nullptr;
    ListState m_list = ListState::none;
    QList<ItemList> m_lines;
    // Position of the current element in itemList, used in the error texts.
    qsizetype m_index = 0;
    // The first error found in the list; once it is set, later elements are only stepped over.
    std::optional<QString> m_lineError;
    // Cut texts are logged once the list is known readable up to their line, as the tree reader does.
    std::vector<std::pair<std::optional<QString>, QStringList>> m_cuts;
    LineFields m_line;
};

bool Reader::open(bool object) {
    // Inside an ignored value only the depth counts: "x": [[1]] takes m_skip to 1, then 2, and the
    // two closings bring it back to 0.
    if (m_skip) {
        ++m_skip;
        return true;
    }
    // A container that is read returns from its case; one that is ignored leaves the switch by
    // break and is skipped below.
    switch (m_at) {
    case At::top:
        if (!object) break;
        m_rootIsObject = true;
        m_at = At::root;
        return true;
    case At::root:
        if (m_rootKey == RootKey::itemList && !object) {
            startList(ListState::list);
            m_at = At::list;
            return true;
        }
        // An object where the list should be is noted here and reported by result(); its content
        // is skipped.
        if (m_rootKey == RootKey::itemList) startList(ListState::wrong);
        if (m_rootKey == RootKey::deviceId)
            m_deviceIdWrong = put::text(m_deviceId, {Scalar::other}, m_texts, false);
        break;
    case At::list:
        if (object && !m_lineError) {
            // finishLine() has moved the previous data away, and a field missing from this line
            // must not inherit anything, so all starts anew.
            m_line = {};
            m_field = -1;
            m_at = At::line;
            return true;
        }
        // This is also reached by an object that follows an error, which is counted but not read.
        if (!object) elementNotObject();
        ++m_index;
        break;
    case At::line:
        // The field is marked wrong now, and the container's own content is skipped.
        if (m_field >= 0) m_line.setContainer(m_field, m_texts);
        break;
    }
    m_skip = 1;
    return true;
}

bool Reader::close() {
    if (m_skip) {
        --m_skip;
        return true;
    }
    switch (m_at) {
    case At::top:
    case At::root:
        m_at = At::top;
        break;
    case At::list:
        m_at = At::root;
        break;
    case At::line:
        // The line is finished before the index moves on, so that its errors carry its own
        // position.
        finishLine();
        ++m_index;
        m_at = At::list;
        break;
    }
    return true;
}

bool Reader::key(std::string_view key) {
    // Keys inside an ignored value must not change the field or root key that is waiting outside
    // it.
    if (m_skip) return true;
    if (m_at == At::root)
        m_rootKey = key == "deviceId"   ? RootKey::deviceId
                    : key == "itemList" ? RootKey::itemList
                                        : RootKey::other;
    else if (m_at == At::line)
        m_field = fieldOf(key);
    return true;
}

bool Reader::scalar(const Scalar &v) {
    if (m_skip) return true;
    switch (m_at) {
    case At::top:
        break;
    case At::root:
        if (m_rootKey == RootKey::deviceId) m_deviceIdWrong = put::text(m_deviceId, v, m_texts, false);
        // null counts as no list at all, as if the key were absent; any other scalar is an error.
        if (m_rootKey == RootKey::itemList)
            startList(v.kind == Scalar::null ? ListState::none : ListState::wrong);
        break;
    case At::list:
        // A number, text, boolean or null is no line: in [{...}, 5] the message names itemList[1].
        elementNotObject();
        ++m_index;
        break;
    case At::line:
        if (m_field >= 0) m_line.set(m_field, v, m_texts);
        break;
    }
    return true;
}

// A repeated itemList replaces the one before, as the last of repeated keys counts.
void Reader::startList(ListState state) {
    m_list = state;
    m_lines.clear();
    m_index = 0;
    m_lineError.reset();
    m_cuts.clear();
}

void Reader::elementNotObject() {
    // The first error wins, so the message names the earliest bad element.
    if (!m_lineError) m_lineError = QStringLiteral("itemList[%1]: ItemList: expected object").arg(m_index);
}

void Reader::finishLine() {
    if (m_lineError) return;
    try {
        // Wrong kinds come first, so checkReadLine() sees only values of the right kind.
        m_line.throwFirstWrong();
        QStringList cut;
        checkReadLine(m_line.data, &cut);
        // The id is copied here because the data is moved into the line just below.
        if (!cut.isEmpty()) m_cuts.emplace_back(m_line.data.itemId, std::move(cut));
        ItemList line(std::move(m_line.data));
        const Annotations &n = m_line.notes;
        // The copy is made only for a line that carries an annotation. A further annotation field
        // has to be added both to this test and to the copyWith() call, or its value is dropped.
        if (n.timeoutLevel || n.timeDistance || n.isRefund)
            line = line.copyWith(
                {.timeoutLevel = n.timeoutLevel, .timeDistance = n.timeDistance, .isRefund = n.isRefund});
        m_lines.append(std::move(line));
    } catch (const json_fields::JsonKindError &e) {
        // The index and type are put in front of the field error, giving a text that starts like
        // "itemList[3]: ItemList.".
        m_lineError =
            QStringLiteral("itemList[%1]: ItemList.%2").arg(m_index).arg(QString::fromStdString(e.what()));
    }
}

// Meant to be called once, after the parse, since it moves the lines and the device id out. The
// checks run from the outside in: root, deviceId, the list, then its lines.
std::optional<KdsCardItemList> Reader::result(QString *error) {
    const auto fail = [error](QString why) -> std::optional<KdsCardItemList> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!m_rootIsObject) return fail(QStringLiteral("not a JSON object"));
    if (m_deviceIdWrong)
        return fail(QStringLiteral("KdsCardItemList.deviceId: expected ") + QLatin1String(m_deviceIdWrong));
    if (m_list == ListState::wrong) return fail(QStringLiteral("KdsCardItemList.itemList: expected list"));
    // Runs before the line error is returned, so cuts in the lines ahead of the bad one are still
    // logged.
    for (const auto &[itemId, fields] : m_cuts)
        LineFieldLimits::logCut(QStringLiteral("ItemList"), itemId, fields);
    if (m_lineError) return fail(*m_lineError);
    // An absent or null list stays nullopt, while [] gives a list with no lines.
    std::optional<QList<ItemList>> lines;
    if (m_list == ListState::list) lines = std::move(m_lines);
    return KdsCardItemList(std::move(m_deviceId), std::move(lines));
}

// Walks the message around a card list: keeps its scalars, hands every event of the value at the path to
// the card list's reader, and steps over every other container.
class NestedReader {
public:
    static constexpr std::size_t max_object_size = Reader::max_object_size;
    static constexpr std::size_t max_array_size = Reader::max_array_size;
    static constexpr std::size_t max_key_size = Reader::max_key_size;
    static constexpr std::size_t max_string_size = Reader::max_string_size;

    // Neither the texts of the path nor `keep` is copied, so both must outlive the parser.
    NestedReader(std::initializer_list<std::string_view> path, const CardListReader::KeepReading &keep)
        : m_path(path), m_keep(keep) {}

    bool on_document_begin(bj::error_code &) { return true; }
    bool on_document_end(bj::error_code &) { return true; }
    bool on_object_begin(bj::error_code &ec) { return open(true, ec); }
    bool on_object_end(std::size_t n, bj::error_code &ec) {
        // While m_listDepth is above 0, every event goes to the inner Reader; at 0 it belongs to
        // the message around the list.
        return m_listDepth ? forwardClose(m_list.on_object_end(n, ec)) : close();
    }
    bool on_array_begin(bj::error_code &ec) { return open(false, ec); }
    bool on_array_end(std::size_t n, bj::error_code &ec) {
        return m_listDepth ? forwardClose(m_list.on_array_end(n, ec)) : close();
    }
    bool on_key_part(bj::string_view s, std::size_t n, bj::error_code &ec) {
        if (m_listDepth) return m_list.on_key_part(s, n, ec);
        m_key.append(s.data(), s.size());
        return true;
    }
    bool on_key(bj::string_view s, std::size_t n, bj::error_code &ec) {
        if (m_listDepth) return m_list.on_key(s, n, ec);
        // Pieces and whole keys are both appended, so m_key must be empty before each key. That is
        // why put() and each branch of open() that goes on clear it, even for ignored values.
        m_key.append(s.data(), s.size());
        return true;
    }
    bool on_string_part(bj::string_view s, std::size_t n, bj::error_code &ec) {
        if (m_listDepth) return m_list.on_string_part(s, n, ec);
        m_text.append(s.data(), s.size());
        return true;
    }
    bool on_string(bj::string_view s, std::size_t n, bj::error_code &ec) {
        if (m_listDepth) return m_list.on_string(s, n, ec);
        m_text.append(s.data(), s.size());
        const bool keep = put(bj::string(m_text));
        m_text.clear();
        return keep;
    }
    bool on_number_part(bj::string_view s, bj::error_code &ec) {
        return m_listDepth ? m_list.on_number_part(s, ec) : true;
    }
    bool on_int64(std::int64_t i, bj::string_view s, bj::error_code &ec) {
        return m_listDepth ? m_list.on_int64(i, s, ec) : put(i);
    }
    bool on_uint64(std::uint64_t u, bj::string_view s, bj::error_code &ec) {
        return m_listDepth ? m_list.on_uint64(u, s, ec) : put(u);
    }
    bool on_double(double d, bj::string_view s, bj::error_code &ec) {
        return m_listDepth ? m_list.on_double(d, s, ec) : put(d);
    }
    bool on_bool(bool b, bj::error_code &ec) { return m_listDepth ? m_list.on_bool(b, ec) : put(b); }
    bool on_null(bj::error_code &ec) { return m_listDepth ? m_list.on_null(ec) : put(nullptr); }
    bool on_comment_part(bj::string_view, bj::error_code &) { return true; }
    bool on_comment(bj::string_view, bj::error_code &) { return true; }

    bool stopped() const { return m_stopped; }
    bool found() const { return m_found; }
    bj::object takeOutside() { return std::move(m_outside); }
    std::optional<KdsCardItemList> list(QString *error) { return m_list.result(error); }

private:
    // Whether the key just read continues the path from the objects entered so far.
    bool onPath() const { return m_objects.size() <= m_path.size() && m_key == m_path[m_objects.size() - 1]; }
    bool open(bool object, bj::error_code &ec) {
        // Containers inside the list are counted too, so that forwardClose() can tell the end of
        // the list from the end of one of its parts.
        if (m_listDepth) {
            ++m_listDepth;
            return object ? m_list.on_object_begin(ec) : m_list.on_array_begin(ec);
        }
        // Skips what lies inside a skipped container, what hangs on a key off the path, and a root
        // that is not an object.
        if (m_skip || (!m_objects.empty() && !onPath()) || (m_objects.empty() && !object)) {
            ++m_skip;
            m_key.clear();
            return true;
        }
        // The root object itself has no key and is represented by m_outside.
        if (m_objects.empty()) {
            m_objects.push_back(&m_outside);
            return true;
        }
        if (m_objects.size() == m_path.size()) {
            // A second list, or one that is not an object, is left to the tree reader's rules.
            if (m_found || !object) return stop();
            m_found = true;
            // The list's object is passed on as an opening event, so the inner Reader takes it for
            // its root. It is not added to m_objects, and the keys after it go on in the enclosing
            // object.
            m_listDepth = 1;
            m_key.clear();
            return m_list.on_object_begin(ec);
        }
        // A repeated object on the path is left to the tree reader's rule (the last one counts).
        if (m_objects.back()->contains(m_key)) return stop();
        // The object is created in the kept tree under its key, so scalars inside it are found at
        // the same place as in the message.
        bj::value &inner = (*m_objects.back())[m_key];
        inner = bj::object();
        // The pointer stays valid while the object is open, because only the innermost object gets
        // new members and its parents are not changed.
        m_objects.push_back(&inner.get_object());
        m_key.clear();
        return true;
    }
    bool close() {
        if (m_skip)
            --m_skip;
        else if (!m_objects.empty())
            m_objects.pop_back();
        return true;
    }
    bool forwardClose(bool result) {
        // The argument was evaluated before this call, so the Reader has seen the closing event by
        // the time the depth drops; at 0 the list is over.
        --m_listDepth;
        return result;
    }
    bool put(bj::value value) {
        // Scalars in skipped containers, and a message that is just one scalar, are dropped.
        if (m_skip || m_objects.empty()) {
            m_key.clear();
            return true;
        }
        (*m_objects.back())[m_key] = std::move(value);
        m_key.clear();
        // The caller is asked after each kept scalar and sees only what has been read so far, so
        // its test must cope with keys that have not come yet. An empty function keeps everything.
        return !m_keep || m_keep(m_outside) || stop();
    }
    bool stop() {
        // Returning false ends the parse but sets no error code, so the flag tells a stop from a
        // syntax error.
        m_stopped = true;
        return false;
    }

    std::vector<std::string_view> m_path;
    const CardListReader::KeepReading &m_keep;
    Reader m_list;
    bj::object m_outside;
    std::vector<bj::object *> m_objects; // the objects on the path entered so far, innermost last
    int m_skip = 0;                      // depth inside a container off the path
    int m_listDepth = 0;                 // depth inside the list's value
    bool m_found = false;
    bool m_stopped = false;
    std::string m_key;
    std::string m_text;
};

} // namespace

namespace CardListReader {

std::optional<KdsCardItemList> read(std::string_view text, QString *error) {
    bj::basic_parser<Reader> parser{bj::parse_options{}};
    bj::error_code ec;
    // `false` says that no more text follows, so a message that breaks off is an error instead of
    // a pause.
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    // The parser stops at the end of the first value; anything left after it makes the text
    // invalid.
    if (!ec && used < text.size()) ec = bj::error::extra_data;
    if (ec) {
        if (error) *error = QString::fromStdString(ec.message());
        return std::nullopt;
    }
    // Reached only for valid JSON, so the errors from here on concern the content.
    return parser.handler().result(error);
}

std::optional<Nested> readNested(std::string_view text, std::initializer_list<std::string_view> path,
                                 const KeepReading &keepReading, QString *error) {
    const auto fail = [error](QString why) -> std::optional<Nested> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    bj::basic_parser<NestedReader> parser{bj::parse_options{}, path, keepReading};
    bj::error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    // Must come before the look at `ec`, since a stop would otherwise be reported as a parse
    // failure or missed.
    if (parser.handler().stopped()) return fail(QStringLiteral("not read: stopped"));
    if (!ec && used < text.size()) ec = bj::error::extra_data;
    if (ec) return fail(QString::fromStdString(ec.message()));
    // Covers a path that is absent, leads through something other than objects, or ends in a
    // scalar.
    if (!parser.handler().found()) return fail(QStringLiteral("no card list at the path"));
    // result() has already filled `error` when the list is refused, so nullopt is returned without
    // another text.
    std::optional<KdsCardItemList> list = parser.handler().list(error);
    if (!list) return std::nullopt;
    // The kept scalars travel with the list: {"code":0,"data":{"id":"a","list":{...}}} read with
    // the path {"data", "list"} leaves {"code":0,"data":{"id":"a"}} outside.
    return Nested{parser.handler().takeOutside(), std::move(*list)};
}

} // namespace CardListReader
