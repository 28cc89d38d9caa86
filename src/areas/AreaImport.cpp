/*
 * Turns the JSON text of an export back into the records of QUARVEL.PRO and writes them in place
 * of the file. The text passes from readImportText to parseAreasJson, which first counts its
 * records and values and then hands each record to AreasReader as the parser meets it. Problems
 * are gathered with their line numbers, and a single one makes the result a failure instead of an
 * image. The preview and the import both compare the image with the file on disk; the import
 * compares again with the file held, as the file may have changed since a preview. The old version
 * is kept and the new bytes are written before the commit, so the steps of the import must stay in
 * their order.
 */
#include "areas/AreaImport.h"

#include "areas/AreaExport.h"
#include "areas/AreaFieldNames.h"
#include "areas/AreaFile.h"
#include "areas/AreaJournal.h"
#include "areas/AreaList.h"
#include "areas/OemUnicodeMap.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/ReplacingWrite.h"
#include "platform/SharedFile.h"
#include "res/Texts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>
#include <optional>
#include <span>
#include <type_traits>

namespace quarvel {

namespace fn = field_names;

namespace {

using Kind = JsonValue::Kind;

// The message that both forms of readImportText give for a text over the limit; name is a path or
// whatever the caller calls the stream. The limit is shown in whole megabytes, as the integer
// division drops any remainder.
std::string tooLarge(std::string_view name)
{
    return std::string(name) + " is larger than " + std::to_string(kMaxImportTextBytes / (1024 * 1024)) +
           " MB: it is no export of QUARVEL.PRO";
}

// A value as a message shows it: a short string or number as written, else its kind.
std::string shown(const JsonValue& value)
{
    // Text over 40 bytes is described by its length, so that a long value in the document can't
    // swell a message. Arrays and objects fall to the default and are named by their kind.
    switch (value.kind()) {
    case Kind::String:
        return value.text().size() <= 40 ? jsonString(value.text())
                                         : "a string of " + std::to_string(value.text().size()) + " bytes";
    case Kind::Number:
        return value.text().size() <= 40 ? value.text() : "a long number";
    case Kind::Boolean:
        return value.boolean() ? "true" : "false";
    case Kind::Null:
        return "null";
    default:
        return std::string(JsonValue::kindName(value.kind()));
    }
}

// The number of a code page as "codePage" writes it, or -1.
int codePageId(std::string_view text)
{
    int id = 0;
    for (char c : text) {
        // The bound is tested before the digit is added: an id of 100000 still takes one more
        // digit and becomes at most 1000009, so a long run of digits ends in -1 long before an int
        // could overflow. An empty text gives 0, which is left to OemUnicodeMap::forPage to judge,
        // like any other number.
        if (c < '0' || c > '9' || id > 100000)
            return -1;
        id = id * 10 + (c - '0');
    }
    return id;
}

// Two digits make a byte, the high one first: "1F" gives 1 * 16 + 15 = 31. An odd count of digits
// or one character that is no hex digit refuses the whole string, while an empty string is valid
// and gives no bytes.
std::optional<std::vector<std::uint8_t>> parseHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigitValue(hex[i]);
        const int low = hexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// One numeric field of a record: its key, the largest value it takes and the setter that stores
// it. store narrows without a check, so a value must have passed numberValue with this maximum
// first.
struct NumberField {
    std::string_view key;
    std::int64_t maximum;
    void (*store)(AreaDefinition&, std::int64_t);
};

// Keeps the low eight bits alone: 300 would become 44. Callers pass values that numberValue has
// already held to 0 to 255.
std::uint8_t byteOf(std::int64_t v)
{
    return static_cast<std::uint8_t>(v);
}

// The same for sixteen bits: 65536 would become 0, so the maximum of a field stored through here
// must not exceed 65535.
std::uint16_t wordOf(std::int64_t v)
{
    return static_cast<std::uint16_t>(v);
}

// Each maximum must fit the cast in its row: 65535 goes with wordOf, 255 with byteOf. The table
// decides which number keys isRecordKey accepts, which ones readRecord stores and how many values
// kMaxRecordValues allows. A row added here also needs its key in kRequiredKeys, or a record that
// lacks the field passes without a problem.
const NumberField kNumberFields[] = {
    {fn::kAccessLevel, 65535, [](AreaDefinition& d, std::int64_t v) { d.setAccessLevel(wordOf(v)); }},
    {fn::kCopyLocal, 255, [](AreaDefinition& d, std::int64_t v) { d.setCopyLocal(byteOf(v)); }},
    {fn::kMaxFilesPerDay, 65535, [](AreaDefinition& d, std::int64_t v) { d.setMaxFilesPerDay(wordOf(v)); }},
    {fn::kMaxKbPerDay, 65535, [](AreaDefinition& d, std::int64_t v) { d.setMaxKbPerDay(wordOf(v)); }},
    {fn::kExcludeFromTops, 255, [](AreaDefinition& d, std::int64_t v) { d.setExcludeFromTops(byteOf(v)); }},
    {fn::kFreeDownload, 255, [](AreaDefinition& d, std::int64_t v) { d.setFreeDownload(byteOf(v)); }},
    {fn::kAllGroups, 255, [](AreaDefinition& d, std::int64_t v) { d.setAllGroups(byteOf(v)); }},
    {fn::kMinAge, 255, [](AreaDefinition& d, std::int64_t v) { d.setMinAge(byteOf(v)); }},
    {fn::kDateFormat, 255, [](AreaDefinition& d, std::int64_t v) { d.setDateFormat(byteOf(v)); }},
};

// The fields every defined record gives, in the order export writes them.
constexpr std::array<std::string_view, 13> kRequiredKeys = {
    fn::kName,           fn::kListingPath, fn::kFilesPath,       fn::kAccessLevel,  fn::kCopyLocal,
    fn::kMaxFilesPerDay, fn::kMaxKbPerDay, fn::kExcludeFromTops, fn::kFreeDownload, fn::kGroups,
    fn::kAllGroups,      fn::kMinAge,      fn::kDateFormat,
};

// Whether a defined record may have this key. The text and number keys come from their tables, so
// a new row there is accepted here without a change; "empty" is accepted too, since a defined
// record may state it as false.
bool isRecordKey(std::string_view key)
{
    if (key == fn::kNumber || key == fn::kEmpty || key == fn::kGroups || key == kRawKey)
        return true;
    for (const AreaTextField& text : kAreaTextFields) {
        if (key == text.key)
            return true;
    }
    return std::any_of(std::begin(kNumberFields), std::end(kNumberFields),
                       [key](const NumberField& f) { return f.key == key; });
}

// What "raw" gives a defined record.
struct RawBytes {
    // Both the tails and the flags are indexed like kAreaTextFields, and the opaque runs like
    // kAreaOpaqueRuns. An entry without a value was either not given or had a problem that readRaw
    // has already noted.
    std::array<std::optional<std::vector<std::uint8_t>>, kAreaOpaqueRuns.size()> opaque;
    std::array<std::optional<std::vector<std::uint8_t>>, kAreaTextFields.size()> tails;
    std::array<bool, kAreaTextFields.size()> unterminated{};
};

// Checks the document and collects the records, noting each problem. The
// records come one at a time as the document is read (onItem), and are
// read at once when the root's format, version and code page came before
// them, as an export writes them; otherwise they are kept until the whole
// root is known. The problems of the root are told before those of the
// records either way.
class AreasReader {
public:
    // records is the count checkImportSize took from the outline, so the vector need not grow
    // while the records arrive.
    explicit AreasReader(std::size_t records) { m_result.image.records.reserve(records); }

    // Takes one record from the parser, with as much of the root as has been read by then. Item is
    // moved into m_pending if the root can't be relied on yet, since its texts can't be encoded
    // without a code page.
    void onItem(const JsonValue& rootSoFar, std::size_t index, JsonValue&& item)
    {
        // Decided once, at the first record: the keys before "areas" have all been read by then,
        // and those after it come too late for any record. Records are thus either all read at
        // once or all kept, which keeps them in file order.
        if (!m_started) {
            m_started = true;
            m_streaming = topIsReadable(rootSoFar);
        }
        if (m_streaming)
            readItem(index, item);
        else
            m_pending.push_back(std::move(item));
    }

    // Finishes the work once the whole document is parsed, and may be called once, as it moves the
    // result out. If the root is refused, the kept records aren't read and the problems of those
    // already read are dropped, since they'd mean little under a wrong format or code page.
    Result<ImportedAreas> read(const JsonValue& document)
    {
        // The problems of records read as they came wait behind the root's.
        std::vector<std::string> streamed = std::move(m_problems);
        // Saved and set to zero along with the list, so that the problems of the root have the
        // full kMaxImportProblems places for themselves before those of the records are added
        // again.
        const std::size_t streamedUnlisted = m_unlisted;
        m_problems.clear();
        m_unlisted = 0;
        // One of the two sources of record problems is empty here: after streaming nothing is
        // pending, and without streaming nothing was noted before the root.
        if (readTop(document)) {
            for (std::size_t i = 0; i < m_pending.size(); ++i)
                readItem(i, m_pending[i]);
            // The streamed problems take the places the root left. With 2 from the root and a full
            // list from the records, the last 2 of the records are counted in m_unlisted instead
            // of shown.
            for (std::string& problem : streamed) {
                if (m_problems.size() < kMaxImportProblems)
                    m_problems.push_back(std::move(problem));
                else
                    ++m_unlisted;
            }
            m_unlisted += streamedUnlisted;
        }
        // The image is given back only if nothing at all was noted, so a record left partly filled
        // after a problem never gets to the caller.
        if (m_problems.empty())
            return std::move(m_result);
        std::string text;
        for (const std::string& problem : m_problems)
            text += (text.empty() ? "" : "\n") + problem;
        if (m_unlisted > 0)
            text += "\n... and " + std::to_string(m_unlisted) + " more";
        return Status::failure(text);
    }

private:
    void problem(const JsonValue& at, std::string_view field, const std::string& what)
    {
        // Past the limit problems are only counted, so a document with a fault in every record
        // still gives a message of bounded length.
        if (m_problems.size() == kMaxImportProblems) {
            ++m_unlisted;
            return;
        }
        std::string text = "line " + std::to_string(at.line()) + ": ";
        for (std::string_view part : {std::string_view(m_where), field}) {
            if (!part.empty())
                text += std::string(part) + ": ";
        }
        m_problems.push_back(text + what);
    }

    // Whether the root read so far gives the format, the version and a code
    // page that readTop takes without a problem.
    bool topIsReadable(const JsonValue& root)
    {
        // These tests must be no looser than those of readTop and readCodePage, which run again
        // later and do the reporting. A key that comes after "areas" isn't in root yet, so find
        // gives null and the records are kept for later.
        const JsonValue* format = root.find("format");
        const JsonValue* version = root.find("version");
        const JsonValue* page = root.find("codePage");
        if (!format || format->kind() != Kind::String || format->text() != kAreasFormatName || !version ||
            version->integer() != kAreasFormatVersion || !page || page->kind() != Kind::String)
            return false;
        const int id = codePageId(page->text());
        // Sets the map that readText uses for the records about to be streamed. The page number
        // itself gets into the result only later, through readCodePage.
        m_oem = OemUnicodeMap::forPage(id);
        return m_oem.has_value();
    }

    // Checks the root and reads all of it but the records. Returns true only when the records can
    // be read, which includes having a map for the code page; the problems noted on the way don't
    // by themselves make it false.
    bool readTop(const JsonValue& document)
    {
        if (document.kind() != Kind::Object) {
            problem(document, {}, "the document must be an object with \"format\": \"quarvel-areas\"");
            return false;
        }
        // An unknown key is noted but doesn't end the reading, so one run can also tell the
        // problems of the records. The import still fails in the end.
        for (const JsonMember& member : document.members()) {
            if (member.key != "format" && member.key != "version" && member.key != "codePage" &&
                member.key != "areas" && member.key != kPartialTailKey)
                problem(member.value, member.key, "not a key of this format");
        }
        const JsonValue* format = document.find("format");
        if (!format || format->kind() != Kind::String || format->text() != kAreasFormatName) {
            problem(format ? *format : document, "format",
                    "must be \"" + std::string(kAreasFormatName) + "\" (is this an export of QUARVEL.PRO?)");
            return false;
        }
        const JsonValue* version = document.find("version");
        // integer() gives no value for anything but a whole number, and an empty optional is
        // unequal to the version, so a string or a fraction is refused here as well.
        if (!version || version->integer() != kAreasFormatVersion) {
            problem(version ? *version : document, "version",
                    "this program reads version " + std::to_string(kAreasFormatVersion) +
                        (version ? ", not " + shown(*version) : std::string(", which is not given")));
            return false;
        }
        // A bad code page isn't returned at once: the partial tail and "areas" don't depend on it
        // and can have their problems told in the same run. The return at the end then stops the
        // records from being read.
        readCodePage(document);
        if (const JsonValue* tail = document.find(kPartialTailKey))
            readPartialTail(*tail);
        const JsonValue* areas = document.find("areas");
        if (!areas || areas->kind() != Kind::Array) {
            problem(areas ? *areas : document, "areas", "must be an array of the records");
            return false;
        }
        return m_oem.has_value();
    }

    // Sets m_oem again even after topIsReadable has done so, and is where the result gets its code
    // page. If the page isn't known, m_oem is left without a value, which readTop returns as
    // false.
    void readCodePage(const JsonValue& document)
    {
        const JsonValue* page = document.find("codePage");
        if (!page || page->kind() != Kind::String) {
            problem(page ? *page : document, "codePage", "must be the OEM code page as a string, such as \"437\"");
            return;
        }
        const int id = codePageId(page->text());
        m_oem = OemUnicodeMap::forPage(id);
        if (!m_oem)
            problem(*page, "codePage", shown(*page) + " is no OEM code page this program knows");
        else
            m_result.codePage = id;
    }

    // The tail may have from 0 to kAreaRecordSize - 1 bytes. With kAreaRecordSize or more it would
    // hold a whole record, and the written file would read back as one record more than the image
    // has.
    void readPartialTail(const JsonValue& value)
    {
        auto bytes = hexValue(value, kPartialTailKey);
        if (bytes && bytes->size() >= kAreaRecordSize)
            problem(value, kPartialTailKey,
                    "must be fewer than " + std::to_string(kAreaRecordSize) + " bytes, the part of a record");
        else if (bytes)
            m_result.image.partialTail = std::move(*bytes);
    }

    // Reads record i and appends it, also when it has problems. Must be called in the order of the
    // array, since the place of a record in the file is its place in records.
    void readItem(std::size_t i, const JsonValue& item)
    {
        // Set before anything is checked, as problem() puts it in front of each message, and
        // cleared at the end so that the problems of the root don't name a record.
        m_where = "areas[" + std::to_string(i) + "]";
        // "number" serves only to tell the reader of a message which record is meant. It must be a
        // whole number from 1 if given, but it doesn't decide where the record goes: the order of
        // the array does.
        if (const JsonValue* number = item.kind() == Kind::Object ? item.find(fn::kNumber) : nullptr) {
            if (const auto n = number->integer(); n && *n >= 1)
                m_where += " (number " + std::to_string(*n) + ")";
            else
                problem(*number, fn::kNumber, "must be a whole number from 1, not " + shown(*number));
        }
        m_result.image.records.push_back(readRecord(item));
        m_where.clear();
    }

    // Builds one record from its fields. Problems don't end it early once item is known to be a
    // defined record, so that a single run tells as many of them as it can.
    AreaDefinition readRecord(const JsonValue& item)
    {
        AreaDefinition record;
        if (item.kind() != Kind::Object) {
            problem(item, {}, "must be an object, not " + shown(item));
            return record;
        }
        const JsonValue* empty = item.find(fn::kEmpty);
        if (empty && empty->kind() != Kind::Boolean)
            problem(*empty, fn::kEmpty, "must be true or false, not " + shown(*empty));
        // Only a literal true makes an empty definition. With false, or with a value of the wrong
        // kind, the record is read as a defined one and must give all its fields.
        if (empty && empty->kind() == Kind::Boolean && empty->boolean())
            return readEmptyRecord(item);
        for (const JsonMember& member : item.members()) {
            if (!isRecordKey(member.key))
                problem(member.value, member.key, "not a field of an area");
        }
        // The absent keys are gathered into one problem for the record, so a record without its 13
        // fields takes one place in the limited list and not 13.
        std::string missing;
        for (std::string_view key : kRequiredKeys) {
            if (!item.find(key))
                missing += (missing.empty() ? "" : ", ") + std::string(key);
        }
        if (!missing.empty())
            problem(item, {}, "missing fields (an area that is not empty gives every one): " + missing);
        // Read before the texts, because how long a text may be and what lies behind its
        // terminator depend on the flags and tails found here.
        const RawBytes raw = readRaw(item);
        for (const NumberField& field : kNumberFields) {
            if (const auto v = numberField(item, field.key, field.maximum))
                field.store(record, *v);
        }
        readGroups(item, record);
        for (std::size_t t = 0; t < kAreaTextFields.size(); ++t)
            readText(item, kAreaTextFields[t], raw.tails[t], raw.unterminated[t], record);
        // Opaque runs are copied to their offsets as they were exported. hexValue has held each
        // one to the size of its run, so the copy can't go past it.
        for (std::size_t r = 0; r < kAreaOpaqueRuns.size(); ++r) {
            if (raw.opaque[r])
                std::copy(raw.opaque[r]->begin(), raw.opaque[r]->end(),
                          record.bytes().begin() + static_cast<std::ptrdiff_t>(kAreaOpaqueRuns[r].offset));
        }
        return record;
    }

    // An empty definition has no fields to check, but its record may still hold bytes after the
    // first; raw.record gives them back whole, so that an export and an import keep them.
    AreaDefinition readEmptyRecord(const JsonValue& item)
    {
        AreaDefinition record;
        for (const JsonMember& member : item.members()) {
            if (member.key != fn::kNumber && member.key != fn::kEmpty && member.key != kRawKey)
                problem(member.value, member.key,
                        "an empty definition has no fields (leave out \"empty\": true to define the area)");
        }
        const JsonValue* raw = item.find(kRawKey);
        if (!raw)
            return record;
        if (raw->kind() != Kind::Object) {
            problem(*raw, kRawKey, "must be an object, not " + shown(*raw));
            return record;
        }
        for (const JsonMember& member : raw->members()) {
            if (member.key != kRawRecordKey) {
                problem(member.value, "raw." + member.key, "an empty definition's raw bytes are \"record\" alone");
                continue;
            }
            // The size is passed so that bytes has exactly kAreaRecordSize entries: reading the
            // first one below and copying all of them into the record both rely on it.
            const auto bytes = hexValue(member.value, "raw.record", kAreaRecordSize);
            if (bytes && (*bytes)[0] != 0)
                problem(member.value, "raw.record", "must begin with 00, as an empty definition does");
            else if (bytes)
                std::copy(bytes->begin(), bytes->end(), record.bytes().begin());
        }
        return record;
    }

    // Sorts the members of "raw" into opaque runs, text tails and unterminated flags by their
    // keys. Parts that aren't given stay unset, and a key that fits none of the tables is noted as
    // a problem.
    RawBytes readRaw(const JsonValue& item)
    {
        RawBytes raw;
        const JsonValue* value = item.find(kRawKey);
        if (!value)
            return raw;
        if (value->kind() != Kind::Object) {
            problem(*value, kRawKey, "must be an object, not " + shown(*value));
            return raw;
        }
        for (const JsonMember& member : value->members()) {
            const std::string field = "raw." + member.key;
            bool known = false;
            for (std::size_t r = 0; r < kAreaOpaqueRuns.size(); ++r) {
                if (member.key == kAreaOpaqueRuns[r].key) {
                    raw.opaque[r] = hexValue(member.value, field, kAreaOpaqueRuns[r].size);
                    known = true;
                }
            }
            for (std::size_t t = 0; t < kAreaTextFields.size(); ++t) {
                if (member.key == kAreaTextFields[t].tailKey) {
                    // No size is asked for, as the right one is known only when readText has
                    // encoded the text.
                    raw.tails[t] = hexValue(member.value, field); // its length goes with the text's
                    known = true;
                } else if (member.key == kAreaTextFields[t].unterminatedKey) {
                    known = true;
                    if (member.value.kind() == Kind::Boolean)
                        raw.unterminated[t] = member.value.boolean();
                    else
                        problem(member.value, field, "must be true or false, not " + shown(member.value));
                }
            }
            if (!known)
                problem(member.value, field, "not a raw part of an area");
        }
        return raw;
    }

    // Missing fields are told once for the record: the field's readers pass over them.
    std::optional<std::int64_t> numberField(const JsonValue& item, std::string_view key, std::int64_t maximum)
    {
        const JsonValue* value = item.find(key);
        return value ? numberValue(*value, key, maximum) : std::nullopt;
    }

    // Checks a number against 0 to maximum, both included, and is shared by the number fields and
    // the groups. The setters narrow the value, so this is the check that keeps 256 from being
    // stored as 0 in a byte.
    std::optional<std::int64_t> numberValue(const JsonValue& value, std::string_view field, std::int64_t maximum)
    {
        const auto v = value.integer();
        if (!v || *v < 0 || *v > maximum) {
            problem(value, field,
                    "must be a whole number from 0 to " + std::to_string(maximum) + ", not " + shown(value));
            return std::nullopt;
        }
        return v;
    }

    void readGroups(const JsonValue& item, AreaDefinition& record)
    {
        const JsonValue* groups = item.find(fn::kGroups);
        if (!groups)
            return;
        // The count must be exact: with fewer items the loop below would read past the array, and
        // with more the surplus would be lost without a word.
        if (groups->kind() != Kind::Array || groups->items().size() != kAreaGroupSlots) {
            problem(*groups, fn::kGroups,
                    "must be an array of " + std::to_string(kAreaGroupSlots) + " group numbers from 0 to 255, not " +
                        shown(*groups) +
                        (groups->kind() == Kind::Array ? " of " + std::to_string(groups->items().size()) : ""));
            return;
        }
        for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
            const std::string field = std::string(fn::kGroups) + "[" + std::to_string(slot) + "]";
            if (const auto v = numberValue(groups->items()[slot], field, 255))
                record.setGroup(slot, byteOf(*v));
        }
    }

    // Encodes one text in the code page and lays it into its field. A normal text is followed by a
    // zero byte and, if given, the old bytes behind it; an unterminated one fills the whole field.
    // Needs m_oem to be set, which holds as records are read only after topIsReadable or readTop
    // has returned true.
    void readText(const JsonValue& item, const AreaTextField& field,
                  const std::optional<std::vector<std::uint8_t>>& tail, bool unterminated, AreaDefinition& record)
    {
        const JsonValue* value = item.find(field.key);
        if (!value)
            return;
        if (value->kind() != Kind::String) {
            problem(*value, field.key, "must be a string, not " + shown(*value));
            return;
        }
        const OemUnicodeMap::Encoded encoded = m_oem->fromUtf8(value->text());
        const std::string page = "code page " + std::to_string(m_oem->page());
        // Lengths are counted in bytes of the code page, not of the UTF-8 in the document, since
        // these are the bytes that go into the field.
        const std::size_t length = encoded.bytes.size();
        if (encoded.missing) {
            problem(*value, field.key, "the character " + characterName(*encoded.missing) + " is not in " + page);
            return;
        }
        // A zero byte inside the text would later be taken for its terminator, cutting the text
        // short, so it's refused before anything is copied.
        if (encoded.bytes.find('\0') != std::string::npos) {
            problem(*value, field.key, "holds U+0000, which would end the text there");
            return;
        }
        // An empty name would put 00 at the start of the name, which marks an empty definition,
        // and the other fields of the record would be lost to its readers.
        if (field.key == fn::kName && length == 0) {
            problem(*value, field.key,
                    "is empty: an area without a name is an empty definition, written \"empty\": true");
            return;
        }
        // The flag and the length must agree: an unterminated text has exactly kAreaTextFieldSize
        // bytes. A shorter one, such as a name edited in the document while the flag stayed, has
        // no terminator and would run on into whatever the field held.
        if (unterminated && length != kAreaTextFieldSize) {
            problem(*value, field.key,
                    "is " + std::to_string(length) + " bytes in " + page + ", but raw." +
                        std::string(field.unterminatedKey) + " says it fills its " +
                        std::to_string(kAreaTextFieldSize) + " bytes");
            return;
        }
        if (!unterminated && length > kAreaTextMaxLength) {
            problem(*value, field.key,
                    "is " + std::to_string(length) + " bytes in " + page + "; at most " +
                        std::to_string(kAreaTextMaxLength) + " fit before the terminator");
            return;
        }
        // From here the length is known to fit the field, with a byte for the terminator unless
        // the text is unterminated, so the copies below stay inside it.
        auto* at = record.bytes().data() + field.offset;
        std::copy(encoded.bytes.begin(), encoded.bytes.end(), at);
        if (unterminated) {
            if (tail)
                problem(*value, "raw." + std::string(field.tailKey), "no bytes lie behind a text that fills its field");
            return;
        }
        at[length] = 0;
        if (!tail)
            return;
        // The field less the text and its terminator: a 5-byte text leaves kAreaTextFieldSize - 6
        // bytes. The tail must fill them exactly, so whoever changes the length of a text in the
        // document must also change its tail or leave it out.
        const std::size_t room = kAreaTextFieldSize - length - 1;
        if (tail->size() != room) {
            problem(*value, "raw." + std::string(field.tailKey),
                    "must be the " + std::to_string(room) + " bytes behind the terminator of a " +
                        std::to_string(length) + "-byte " + std::string(field.key) + ", not " +
                        std::to_string(tail->size()));
            return;
        }
        std::copy(tail->begin(), tail->end(), at + length + 1);
    }

    // A hex string; size: the bytes it must give, 0 for any number.
    std::optional<std::vector<std::uint8_t>> hexValue(const JsonValue& value, std::string_view field,
                                                      std::size_t size = 0)
    {
        // Worded once for both failures below. With a size of 4 it reads "4 bytes as 8 hex
        // digits"; with 0 it asks for two digits a byte and names no count.
        const std::string wanted = size ? std::to_string(size) + " bytes as " + std::to_string(size * 2) + " hex digits"
                                        : "bytes as hex digits, two a byte";
        if (value.kind() != Kind::String) {
            problem(value, field, "must be " + wanted + ", not " + shown(value));
            return std::nullopt;
        }
        auto bytes = parseHex(value.text());
        if (!bytes || (size != 0 && bytes->size() != size)) {
            problem(value, field, "must be " + wanted + ", not " + shown(value));
            return std::nullopt;
        }
        return bytes;
    }

    // Filled step by step while reading: the records by readItem, the partial tail and the code
    // page by readTop. Moved out by read.
    ImportedAreas m_result;
    // Has a value whenever a record is read, as readText uses it without a check.
    std::optional<OemUnicodeMap> m_oem;
    std::string m_where; // the record being read: "areas[2] (number 3)"
    // Holds at most kMaxImportProblems messages; the number of those beyond is in m_unlisted.
    std::vector<std::string> m_problems;
    std::size_t m_unlisted = 0;
    bool m_started = false;           // the first record has come
    bool m_streaming = false;         // the records are read as they come
    std::vector<JsonValue> m_pending; // the records that came before the root was known
};

} // namespace

Result<std::string> readImportText(const std::string& path)
{
    return readWholeFile(path, kMaxImportTextBytes, tooLarge(path));
}

// The same for a stream, whose length isn't known beforehand. The limit is tested after each
// chunk, so at most one chunk of 64 KB more than the limit is ever held.
Result<std::string> readImportText(std::istream& in, std::string_view name)
{
    std::string text;
    char buffer[64 * 1024];
    // The last read usually comes up short and sets the stream to failed, though it did deliver
    // bytes; gcount() lets those be appended. The next read delivers none and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxImportTextBytes)
            return Status::failure(tooLarge(name));
    }
    // Reaching the end also leaves the stream failed, so only bad(), a real read error, counts as
    // a failure here.
    if (in.bad())
        return Status::failure("cannot read " + std::string(name));
    return text;
}

namespace {

// The values a record of an export holds at most: the record, "number",
// "empty", its fields, the four groups in their array, and "raw" with its
// parts; a few more for the document around the records.
constexpr std::size_t kMaxRecordValues = 3 + kAreaTextFields.size() + std::size(kNumberFields) + 1 + kAreaGroupSlots +
                                         1 + kAreaOpaqueRuns.size() + 2 * kAreaTextFields.size();
// Multiplied as size_t, so that the product is computed in that type and compares directly with
// the count in the outline.
constexpr std::size_t kMaxImportValues = 16 + kMaxRecordValues * static_cast<std::size_t>(kMaxAreas);

// Refuses a document that holds more records, or more values, than an export
// of the most areas the BBS has: from its outline, before any of its values
// is kept, so that the memory a document can take stays a small multiple of
// its length.
Result<std::size_t> checkImportSize(std::string_view text)
{
    auto outline = outlineJson(text);
    if (!outline)
        return outline.status();
    // "areas" that is absent or isn't an array is no failure here: the count is then 0 and readTop
    // reports it later with its own message.
    const JsonOutlineMember* areas = outline->find("areas");
    if (areas && areas->kind == Kind::Array && areas->items > static_cast<std::size_t>(kMaxAreas))
        return Status::failure("line " + std::to_string(areas->line) + ": areas: holds " +
                               std::to_string(areas->items) + " records; QUARVEL.PRO holds at most " +
                               std::to_string(kMaxAreas) + ", the limit of Velkaran");
    if (outline->values > kMaxImportValues)
        return Status::failure("line 1: the document holds " + std::to_string(outline->values) +
                               " values; an export of " + std::to_string(kMaxAreas) + " areas holds at most " +
                               std::to_string(kMaxImportValues) + " (is this an export of QUARVEL.PRO?)");
    return areas && areas->kind == Kind::Array ? areas->items : 0;
}

} // namespace

// Runs over the text twice: first for the outline, to refuse a document that is too large, then to
// parse it and hand the records to the reader. If the JSON itself is broken, its error is given
// alone and the problems noted up to that point are dropped.
Result<ImportedAreas> parseAreasJson(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; // some editors put it before UTF-8
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    // A table of export --csv is the likeliest file that is not an export.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    // '[' is let through, as it does begin valid JSON; such a document gets the message of readTop
    // that it must be an object. A text of nothing but white space is left to the JSON reader.
    if (start != std::string_view::npos && text[start] != '{' && text[start] != '[')
        return Status::failure("line 1: not an export in JSON, which begins with '{' (a table of export --csv is "
                               "not read back)");
    auto records = checkImportSize(text);
    if (!records)
        return records.status();
    AreasReader reader(*records);
    auto document =
        parseJsonStreaming(text, "areas", [&reader](const JsonValue& root, std::size_t i, JsonValue&& item) {
            reader.onItem(root, i, std::move(item));
        });
    if (!document)
        return document.status();
    // Only now is the whole root known, including keys that stand behind "areas", so the final
    // verdict has to wait for this call.
    return reader.read(*document);
}

namespace {

// The records of before (a file's bytes) against those of after.
AreaFileChanges compareRecords(std::span<const std::uint8_t> before, std::span<const std::uint8_t> beforeTail,
                               const AreaFileImage& after)
{
    // Only the records that both sides have are compared, and changed holds their numbers from 1.
    // With 5 records before and 7 after, changed names records among 1 to 5, and the 2 added ones
    // show only in the two counts.
    AreaFileChanges changes;
    changes.recordsBefore = before.size() / kAreaRecordSize;
    changes.recordsAfter = after.records.size();
    const std::size_t both = std::min<std::size_t>(changes.recordsBefore, after.records.size());
    for (std::size_t i = 0; i < both; ++i) {
        if (std::memcmp(before.data() + i * kAreaRecordSize, after.records[i].bytes().data(), kAreaRecordSize) != 0)
            changes.changed.push_back(i + 1);
    }
    // The form with both ends given also compares the lengths, so a tail that only grew or shrank
    // counts as changed.
    changes.partialTailChanged =
        !std::equal(beforeTail.begin(), beforeTail.end(), after.partialTail.begin(), after.partialTail.end());
    return changes;
}

// An AreaDefinition is its record's bytes and nothing else: the records of
// an image lie in memory as in the file.
static_assert(sizeof(AreaDefinition) == kAreaRecordSize && std::is_trivially_copyable_v<AreaDefinition>);

// A view of the records as one run of bytes, without a copy. It's valid only while image lives and
// its records aren't added to or removed.
std::span<const std::uint8_t> recordBytes(const AreaFileImage& image)
{
    return {reinterpret_cast<const std::uint8_t*>(image.records.data()), image.records.size() * kAreaRecordSize};
}

} // namespace

AreaFileChanges compareAreaFiles(const AreaFileImage& before, const AreaFileImage& after)
{
    return compareRecords(recordBytes(before), before.partialTail, after);
}

// Tells what an import would change and writes nothing. The file isn't held after the call, so the
// answer can be out of date by the time importAreaFile runs, which therefore makes its own
// comparison.
Result<AreaFileChanges> previewAreaImport(std::string_view systemDir, const AreaFileImage& image)
{
    const std::string path = areaFilePath(systemDir);
    // A missing file is compared as an empty image, so that every record counts as added;
    // readAreaFileImage would give a failure for it.
    if (fileMissing(path))
        return compareAreaFiles({}, image);
    auto now = readAreaFileImage(path);
    if (!now)
        return now.status();
    return compareAreaFiles(*now, image);
}

// Replaces QUARVEL.PRO with image and returns what changed. Each step that fails returns at once
// with the kind of failure, and all of them come before the commit or are the commit itself.
ImportOutcome importAreaFile(std::string_view systemDir, const AreaFileImage& image, KeptVersions kept)
{
    // A stopped Global pass is undone first: its journal must never meet
    // the records of the new file.
    if (auto rolledBack = rollBackAreaJournal(areaFilePath(systemDir)); !rolledBack)
        return ImportOutcome::failure(ImportFailure::Held, rolledBack.message());
    // The original is held from here on, so that the bytes that are compared, kept as a version
    // and replaced are the same ones.
    ReplacingWrite replace(areaFilePath(systemDir), kAreaTempFileName);
    if (const ReplaceOutcome held = replace.holdOriginal(Original::MayBeMissing); !held)
        return ImportOutcome::failure(ImportFailure::Held, held.message());
    const auto source = replace.readOriginal();
    if (!source)
        return ImportOutcome::failure(ImportFailure::Write, source.message());
    // Compared and written as they lie, with no copy of either file.
    const std::span<const std::uint8_t> old(source.value());
    // Rounds down to whole records: a file two and a half records long gives two records to
    // compare, and the remaining half is its partial tail. old only points into source, which has
    // to outlive these spans.
    const std::size_t oldWhole = old.size() / kAreaRecordSize * kAreaRecordSize;
    const AreaFileChanges changes = compareRecords(old.first(oldWhole), old.subspan(oldWhole), image);
    // The sizes are compared first, as the two std::equal calls read old without knowing its end.
    // holdsOriginal() keeps a missing file from passing as equal to an image without any bytes, so
    // that the file is still created.
    const std::span<const std::uint8_t> records = recordBytes(image);
    // A file that already holds these bytes is left as it is, its time too.
    if (replace.holdsOriginal() && old.size() == records.size() + image.partialTail.size() &&
        std::equal(records.begin(), records.end(), old.begin()) &&
        std::equal(image.partialTail.begin(), image.partialTail.end(), old.begin() + records.size()))
        return changes;
    // Copied while QUARVEL.BIN is held: no other writer moves the versions meanwhile.
    auto version = replace.holdsOriginal() ? KeptVersion::copy(systemDir, replace.original(), source.value(), kept)
                                           : Result<KeptVersion>(KeptVersion());
    // Without a kept version the import stops here, before a new file is made. With no original
    // there's nothing to keep, and the empty KeptVersion from above passes.
    if (!version)
        return ImportOutcome::failure(ImportFailure::Write, texts::versionNotKept(version.message()));
    if (const ReplaceOutcome made = replace.createNewFile(); !made)
        return ImportOutcome::failure(ImportFailure::NewFile, made.message());
    if (Status written = replace.newFile().write(records.data(), records.size()); !written)
        return ImportOutcome::failure(ImportFailure::Write, written.message());
    // The tail goes directly behind the last record, where areaFileBytes puts it as well; the two
    // writes together make the whole file.
    if (Status written = replace.newFile().write(image.partialTail.data(), image.partialTail.size()); !written)
        return ImportOutcome::failure(ImportFailure::Write, written.message());
    // Placed after both writes and before the commit: a failed write doesn't add a version for a
    // file that wasn't replaced, and a failed placing leaves QUARVEL.PRO as it was.
    if (Status placed = version->place(); !placed)
        return ImportOutcome::failure(ImportFailure::Write, texts::versionNotKept(placed.message()));
    if (const ReplaceOutcome committed = replace.commit(); !committed)
        return ImportOutcome::failure(ImportFailure::Write, committed.message());
    return changes;
}

} // namespace quarvel
