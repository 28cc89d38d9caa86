/*
 * Turns the area file into JSON or CSV text and puts that text in place through a ReplacingWrite.
 * Both JSON routes feed AreasJsonText a record at a time: its constructor appends the head, add()
 * has JsonRecordWriter append the record, and finish() closes the array, so the calls must come in
 * that order. These classes append to a string the caller owns, which lets writeAreasJsonFile
 * write it out and empty it between blocks while areasJson keeps it whole. The CSV rows take their
 * texts from the same table, kAreaTextFields.
 */
#include "areas/AreaExport.h"

#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "platform/ReplacingWrite.h"
#include "platform/SharedFile.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace quarvel {

namespace fn = field_names;

namespace {

using Bytes = std::span<const std::uint8_t>;

// The records a JSON export reads and writes at a time: their text is some
// 400 bytes each, so that neither side is ever whole in memory.
constexpr std::size_t kExportBlockRecords = 256;

// An empty span counts as all zero, so a text with no room behind its terminator gets no tail
// member.
bool allZero(Bytes bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// The length of the text at offset: to its terminator, or the whole field.
std::size_t textLength(const AreaRecordBytes& record, std::size_t offset)
{
    // The search is bounded by the field, so a text that fills it does not run on into the bytes
    // after it. The length is then kAreaTextFieldSize, which writeRaw takes as the sign of a
    // missing terminator.
    const auto* begin = record.data() + offset;
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(begin, 0, kAreaTextFieldSize));
    return end ? static_cast<std::size_t>(end - begin) : kAreaTextFieldSize;
}

// The view points into record and holds only as long as the record's bytes stay in place.
std::string_view textAt(const AreaRecordBytes& record, std::size_t offset)
{
    return {reinterpret_cast<const char*>(record.data() + offset), textLength(record, offset)};
}

// Appends one record as a JSON object on a single line. It keeps references to the output string
// and the OEM map, so both must outlive the writer.
class JsonRecordWriter {
public:
    JsonRecordWriter(std::string& out, const OemUnicodeMap& oem) : m_out(out), m_oem(oem), m_plain(plainBytes(oem)) {}

    void write(std::size_t number, const AreaRecordBytes& record)
    {
        m_out += "    {";
        member(fn::kNumber, std::to_string(number));
        if (record[0] == 0) {
            member(fn::kEmpty, "true");
            // An empty definition gets no field members, so bytes left behind its zero first byte
            // can reach the import only through this hex.
            if (!allZero(record))
                m_out += ", \"raw\": {\"record\": \"" + hexOf(record) + "\"}";
            m_out += '}';
            return;
        }
        const AreaDefinition def(record);
        member(fn::kEmpty, "false");
        // The table's order is the order of the members, and writeRaw and areasCsv walk the same
        // table.
        for (const AreaTextField& text : kAreaTextFields) {
            key(text.key);
            appendText(textAt(record, text.offset));
        }
        numberMember(fn::kAccessLevel, def.accessLevel());
        numberMember(fn::kCopyLocal, def.copyLocal());
        numberMember(fn::kMaxFilesPerDay, def.maxFilesPerDay());
        numberMember(fn::kMaxKbPerDay, def.maxKbPerDay());
        numberMember(fn::kExcludeFromTops, def.excludeFromTops());
        numberMember(fn::kFreeDownload, def.freeDownload());
        key(fn::kGroups);
        m_out += '[';
        for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
            if (slot)
                m_out += ", ";
            appendNumber(def.group(slot));
        }
        m_out += ']';
        numberMember(fn::kAllGroups, def.allGroups());
        numberMember(fn::kMinAge, def.minAge());
        numberMember(fn::kDateFormat, def.dateFormat());
        // Comes last because it reports only what the members above could not show.
        writeRaw(record);
        m_out += '}';
    }

private:
    // Places the comma by looking at the last character written: after an opening brace this is
    // the first member and needs none. The string must not be empty here, which write() ensures by
    // appending the brace first, even just after the caller has cleared the string.
    void key(std::string_view name)
    {
        if (m_out.back() != '{')
            m_out += ", ";
        m_out += '"';
        m_out += name;
        m_out += "\": ";
    }
    // The value goes out as it stands, so the caller passes finished JSON such as true, a number
    // or an object.
    void member(std::string_view name, std::string_view value)
    {
        key(name);
        m_out += value;
    }
    void numberMember(std::string_view name, unsigned value)
    {
        key(name);
        appendNumber(value);
    }
    void appendNumber(unsigned value)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        // to_chars writes no terminator, so the end pointer it returns sets how much is appended.
        m_out.append(digits, end);
    }
    // The OEM text as a JSON string, as jsonString(m_oem.toUtf8(oem)) gives
    // it: runs of bytes that stand for themselves (plain ASCII, no quote or
    // backslash) as they are, any other a character at a time.
    void appendText(std::string_view oem)
    {
        m_out += '"';
        for (std::size_t at = 0; at < oem.size();) {
            std::size_t end = at;
            while (end < oem.size() && m_plain[static_cast<std::uint8_t>(oem[end])])
                ++end;
            m_out.append(oem.substr(at, end - at));
            if (end == oem.size())
                break;
            std::string utf8;
            appendUtf8(utf8, m_oem.character(static_cast<std::uint8_t>(oem[end])));
            // jsonString returns a complete string with its own quotes, and the outer two are cut
            // off because this one is already open. For the text A"B the run A is copied, the
            // quote is added as backslash and quote, and the next round copies B.
            const std::string quoted = jsonString(utf8);
            m_out.append(quoted, 1, quoted.size() - 2);
            at = end + 1;
        }
        m_out += '"';
    }

    // Worked out once per writer so that appendText can test a byte by a table lookup. A byte is
    // plain only if the code page maps it to the same ASCII character; bytes from 0x7F up and
    // control bytes stay false and take the slow path.
    static std::array<bool, 256> plainBytes(const OemUnicodeMap& oem)
    {
        std::array<bool, 256> plain{};
        for (char32_t b = 0x20; b < 0x7F; ++b) // DEL is written as an escape
            plain[b] = oem.character(static_cast<std::uint8_t>(b)) == b && b != '"' && b != '\\';
        return plain;
    }

    // Collects the members in a string of their own first, since whether "raw" appears at all is
    // known only once every run and tail has been looked at.
    void writeRaw(const AreaRecordBytes& record)
    {
        std::string raw;
        const auto add = [&raw](std::string_view key, const std::string& value) {
            // An empty string means no member has been added yet, so the first one opens the
            // object; the closing brace is added at the end.
            raw += raw.empty() ? "{" : ", ";
            raw += '"';
            raw += key;
            raw += "\": ";
            raw += value;
        };
        const Bytes bytes(record);
        for (const AreaOpaqueRun& run : kAreaOpaqueRuns) {
            const Bytes value = bytes.subspan(run.offset, run.size);
            if (!allZero(value))
                add(run.key, '"' + hexOf(value) + '"');
        }
        for (const AreaTextField& text : kAreaTextFields) {
            const std::size_t length = textLength(record, text.offset);
            // With no terminator there is nothing behind the text, and the tail's size below would
            // wrap below zero, so the flag is written and the field is done.
            if (length == kAreaTextFieldSize) {
                add(text.unterminatedKey, "true");
                continue;
            }
            // The tail starts one past the terminator. In an 80-byte field a text of 10 bytes
            // leaves 80 - 10 - 1 = 69 bytes from position 11, and one of 79 leaves none.
            const Bytes tail = bytes.subspan(text.offset + length + 1, kAreaTextFieldSize - length - 1);
            if (!allZero(tail))
                add(text.tailKey, '"' + hexOf(tail) + '"');
        }
        if (!raw.empty())
            member(kRawKey, raw + "}");
    }

    std::string& m_out;
    const OemUnicodeMap& m_oem;
    std::array<bool, 256> m_plain; // the bytes a JSON string holds as they are
};

// A field as RFC 4180 writes it: in double quotes, with each quote doubled,
// when it holds a comma, a quote or a line end. A field that a spreadsheet
// would take for a formula (an area named "--- Uploads ---", a path
// "=HYPERLINK(...)" planted in a record) begins with an apostrophe, which
// the spreadsheet shows as text and does not run.
void appendCsvField(std::string& out, std::string_view text)
{
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const std::string field = formula ? "'" + std::string(text) : std::string(text);
    // Tested after the apostrophe is added, so a formula that also holds a comma gets both. The
    // text Say "hi", all becomes "Say ""hi"", all", while --- Uploads --- gets only the
    // apostrophe.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Puts commas between the fields and ends the row with CR LF, the last row included.
void appendCsvRow(std::string& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

// The order must match the push_back calls in areasCsv, since nothing ties a value to its heading
// but its position. The three text columns follow kAreaTextFields.
constexpr std::array<std::string_view, 17> kCsvColumns = {
    "Number",
    "Name",
    "Listing file path",
    "Directory for files",
    "Date format",
    "Access level",
    "Minimum age",
    "Maximum files per day",
    "Maximum KB per day",
    "CD-ROM or network",
    "Free download",
    "Excluded from TOPFILES",
    "Group 1",
    "Group 2",
    "Group 3",
    "Group 4",
    "All groups",
};

// Any value but zero reads as yes, so the exact flag byte is found only in the JSON form.
std::string yesNo(std::uint8_t flag)
{
    return flag != 0 ? "yes" : "no";
}

// A value outside the table is shown as its number: 1 gives DD/MM/YY and 7 gives 7.
std::string dateFormatText(std::uint8_t format)
{
    static const char* const kFormats[] = {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD"};
    return format < 3 ? kFormats[format] : std::to_string(format);
}

// Takes either slash as a separator. A path without one comes back whole, and one that ends in a
// separator gives an empty name.
std::string fileNameOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The JSON form a record at a time: its head, the records in file order,
// then its end with the partial tail.
class AreasJsonText {
public:
    AreasJsonText(std::string& out, const OemUnicodeMap& oem) : m_out(out), m_writer(out, oem)
    {
        m_out += "{\n  \"format\": \"" + std::string(kAreasFormatName) +
                 "\",\n  \"version\": " + std::to_string(kAreasFormatVersion) + ",\n  \"codePage\": \"" +
                 std::to_string(oem.page()) + "\",\n  \"areas\": [";
    }
    void add(const AreaRecordBytes& record)
    {
        // The separator depends on the count and not on the string, because the string may have
        // been emptied since the last record. Every record but the first puts the comma before
        // itself, so no record needs to know whether another follows.
        m_out += m_count == 0 ? "\n" : ",\n";
        m_writer.write(++m_count, record);
    }
    void finish(Bytes partialTail)
    {
        // With no records the array closes on the same line as [], otherwise on a line of its own.
        m_out += m_count == 0 ? "]" : "\n  ]";
        if (!partialTail.empty())
            m_out += ",\n  \"" + std::string(kPartialTailKey) + "\": \"" + hexOf(partialTail) + "\"";
        m_out += "\n}\n";
    }

private:
    std::string& m_out;
    JsonRecordWriter m_writer;
    std::size_t m_count = 0;
};

} // namespace

// The high half of each byte comes first, so 0x0A gives 0a.
std::string hexOf(std::span<const std::uint8_t> bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

std::string areasJson(const AreaFileImage& image, const OemUnicodeMap& oem)
{
    std::string out;
    // An estimate that saves regrowth; longer texts still fit, as the string grows when it must.
    out.reserve(200 + image.records.size() * 400);
    AreasJsonText text(out, oem);
    for (const AreaDefinition& record : image.records)
        text.add(encodeAreaDefinition(record));
    text.finish(image.partialTail);
    return out;
}

std::string areasCsv(const AreaFileImage& image, const OemUnicodeMap& oem)
{
    std::string out = "\xEF\xBB\xBF"; // the byte order mark: spreadsheets then read UTF-8
    appendCsvRow(out, std::vector<std::string>(kCsvColumns.begin(), kCsvColumns.end()));
    for (std::size_t i = 0; i < image.records.size(); ++i) {
        const AreaDefinition& def = image.records[i];
        const AreaRecordBytes& record = def.bytes();
        std::vector<std::string> row = {std::to_string(i + 1)};
        if (isEmptyDefinition(def)) { // a free slot: what its other bytes hold means nothing
            // Only the number is kept, and the other 16 columns are filled with empty fields so
            // that the row is as wide as the header.
            row.resize(kCsvColumns.size());
            appendCsvRow(out, row);
            continue;
        }
        // Converted to UTF-8 here, before appendCsvField looks for characters to quote.
        for (const AreaTextField& text : kAreaTextFields)
            row.push_back(oem.toUtf8(textAt(record, text.offset)));
        row.push_back(dateFormatText(def.dateFormat()));
        row.push_back(std::to_string(def.accessLevel()));
        row.push_back(std::to_string(def.minAge()));
        row.push_back(std::to_string(def.maxFilesPerDay()));
        row.push_back(std::to_string(def.maxKbPerDay()));
        row.push_back(yesNo(def.copyLocal()));
        row.push_back(yesNo(def.freeDownload()));
        row.push_back(yesNo(def.excludeFromTops()));
        for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
            row.push_back(std::to_string(def.group(slot)));
        row.push_back(yesNo(def.allGroups()));
        appendCsvRow(out, row);
    }
    return out;
}

// The name comes from what linkTarget gives for path, without its folder: for a target
// /out/areas.json it is areas.json.tmp.
std::string exportTempName(const std::string& path)
{
    return fileNameOf(linkTarget(path)) + ".tmp";
}

// The steps depend on each other: the original is held, the new file is made and filled, and only
// commit() puts it in place. Each failure returns before the commit. A missing original is
// accepted, so a first export works too.
Status writeExportFile(const std::string& path, std::string_view text)
{
    ReplacingWrite replace(path, exportTempName(path), NewFileName::OfItsOwn);
    if (const ReplaceOutcome held = replace.holdOriginal(Original::MayBeMissing); !held)
        return Status::failure(held.message());
    if (const ReplaceOutcome made = replace.createNewFile(); !made)
        return Status::failure(made.message());
    if (Status written = replace.newFile().write(text.data(), text.size()); !written)
        return written;
    if (const ReplaceOutcome committed = replace.commit(); !committed)
        return Status::failure(committed.message());
    return Status::success();
}

Result<std::uint64_t> writeAreasJsonFile(const std::string& areaFile, const std::string& path, const OemUnicodeMap& oem)
{
    // Opened before anything is done at the destination, so an area file that cannot be read ends
    // the export there.
    auto source = SharedFile::open(areaFile, FileAccess::Read, FileShare::DenyWrite);
    if (!source)
        return source.status();
    ReplacingWrite replace(path, exportTempName(path));
    if (const ReplaceOutcome held = replace.holdOriginal(Original::MayBeMissing); !held)
        return Status::failure(held.message());
    if (const ReplaceOutcome made = replace.createNewFile(); !made)
        return Status::failure(made.message());
    // A block of records read, its text written: a read fills the block
    // unless the file ends, so only the last block holds the partial tail.
    std::vector<std::uint8_t> block(kExportBlockRecords * kAreaRecordSize);
    std::string out;
    out.reserve(kExportBlockRecords * 1200);
    // The constructor already puts the head into out, so it goes to disk with the first block.
    AreasJsonText text(out, oem);
    AreaRecordBytes record{};
    std::uint64_t records = 0;
    for (;;) {
        auto got = source->read(block.data(), block.size());
        if (!got)
            return got.status();
        // Only whole records are counted. With 266-byte records, a file of 600 records and 10
        // bytes is read as 256, 256, and then 88 records with 10 bytes over.
        const std::size_t whole = *got / kAreaRecordSize;
        records += whole;
        for (std::size_t i = 0; i < whole; ++i) {
            std::memcpy(record.data(), block.data() + i * kAreaRecordSize, kAreaRecordSize);
            text.add(record);
        }
        // A short read marks the end, so finish() runs exactly once. A file of exactly 256 records
        // needs a second read, which gives 0 bytes and adds just the closing text.
        if (*got < block.size())
            text.finish(Bytes(block.data() + whole * kAreaRecordSize, *got - whole * kAreaRecordSize));
        if (Status written = replace.newFile().write(out.data(), out.size()); !written)
            return written;
        // Keeps the string's capacity for the next block; the text object carries on because its
        // state is the record count.
        out.clear();
        if (*got < block.size())
            break;
    }
    (void)source->close();
    // Reached only after the closing text has been written, so a read or write error part way
    // never commits a cut-off export.
    if (const ReplaceOutcome committed = replace.commit(); !committed)
        return Status::failure(committed.message());
    return records;
}

} // namespace quarvel
