/*
 * Compares two area files by position, not by name. Records with the same index are turned into
 * lists of field names and texts, and the lists are compared; what the longer file has beyond the
 * shorter is reported whole, as added or removed, and the partial last record comes at the end. A
 * record inserted in the middle therefore shows as changes in the records behind it that now
 * differ, plus one addition at the end.
 */
#include "areas/AreaDiff.h"

#include "areas/AreaExport.h"
#include "areas/AreaFieldNames.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

namespace quarvel {

namespace {

namespace fn = field_names;
using FieldTexts = std::vector<std::pair<std::string_view, std::string>>;

// The search stops at the field's 80 bytes, so a text without a terminator counts as 80 long and
// never runs into the next field.
std::size_t textLength(const AreaRecordBytes& record, std::size_t offset)
{
    const auto* begin = record.data() + offset;
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(begin, 0, kAreaTextFieldSize));
    return end ? static_cast<std::size_t>(end - begin) : kAreaTextFieldSize;
}

std::string textAt(const AreaRecordBytes& record, std::size_t offset, const OemUnicodeMap& oem)
{
    return oem.toUtf8(
        std::string_view(reinterpret_cast<const char*>(record.data() + offset), textLength(record, offset)));
}

// Every field of a record as text, in the order of the record; an empty
// definition shows only that it is one, and its bytes.
FieldTexts fieldTexts(const AreaRecordBytes& record, const OemUnicodeMap& oem)
{
    const std::span<const std::uint8_t> bytes(record);
    // A zero first name byte alone marks the record empty, even when later bytes are set; the hex
    // of the whole record keeps those visible.
    if (record[0] == 0)
        return {{fn::kEmpty, "true"}, {kRawRecordKey, hexOf(bytes)}};
    const AreaDefinition def(record);
    FieldTexts fields{{fn::kEmpty, "false"}};
    for (const AreaTextField& text : kAreaTextFields)
        fields.emplace_back(text.key, textAt(record, text.offset, oem));
    fields.emplace_back(fn::kAccessLevel, std::to_string(def.accessLevel()));
    fields.emplace_back(fn::kCopyLocal, std::to_string(def.copyLocal()));
    fields.emplace_back(fn::kMaxFilesPerDay, std::to_string(def.maxFilesPerDay()));
    fields.emplace_back(fn::kMaxKbPerDay, std::to_string(def.maxKbPerDay()));
    fields.emplace_back(fn::kExcludeFromTops, std::to_string(def.excludeFromTops()));
    fields.emplace_back(fn::kFreeDownload, std::to_string(def.freeDownload()));
    std::string groups;
    // Slots holding 1, 0, 0 and 7 give "1 0 0 7", so a change in one slot reports all four.
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
        groups += (slot ? " " : "") + std::to_string(def.group(slot));
    fields.emplace_back(fn::kGroups, groups);
    fields.emplace_back(fn::kAllGroups, std::to_string(def.allGroups()));
    fields.emplace_back(fn::kMinAge, std::to_string(def.minAge()));
    fields.emplace_back(fn::kDateFormat, std::to_string(def.dateFormat()));
    for (const AreaOpaqueRun& run : kAreaOpaqueRuns)
        fields.emplace_back(run.key, hexOf(bytes.subspan(run.offset, run.size)));
    for (const AreaTextField& text : kAreaTextFields) {
        // A text of 5 bytes has its terminator at 5, so its tail starts at 6 and holds 74 bytes.
        // Lengths 79 and 80 both leave an empty tail, which counts as zeros below.
        const std::size_t length = textLength(record, text.offset);
        const std::size_t behind = length < kAreaTextFieldSize ? length + 1 : kAreaTextFieldSize;
        const auto tail = bytes.subspan(text.offset + behind, kAreaTextFieldSize - behind);
        // Zeros behind a text are no bytes of their own, whatever their number.
        const bool zeros = std::all_of(tail.begin(), tail.end(), [](std::uint8_t byte) { return byte == 0; });
        fields.emplace_back(text.tailKey, zeros ? std::string() : hexOf(tail));
    }
    return fields;
}

// An empty definition has no name, so adding or removing one gives a difference that only its kind
// and number describe.
std::string nameOf(const AreaDefinition& record, const OemUnicodeMap& oem)
{
    return record.bytes()[0] == 0 ? std::string() : textAt(record.bytes(), AreaDefinition::Offsets::name, oem);
}

void diffRecord(std::uint64_t number, const AreaRecordBytes& before, const AreaRecordBytes& after,
                const OemUnicodeMap& oem, std::vector<AreaDifference>& out)
{
    const FieldTexts old = fieldTexts(before, oem);
    const FieldTexts now = fieldTexts(after, oem);
    // A key the list lacks reads as an empty text. When an empty definition is filled in, a field
    // that is empty in the new record, such as an all-zero tail, is thus not reported.
    auto valueIn = [](const FieldTexts& fields, std::string_view key) {
        const auto it = std::find_if(fields.begin(), fields.end(), [key](const auto& f) { return f.first == key; });
        return it == fields.end() ? std::string() : it->second;
    };
    // The keys of both, in the order of the one with more fields.
    const FieldTexts& keys = old.size() >= now.size() ? old : now;
    // With equal sizes both records have the same keys and this list adds nothing. Between an
    // empty and a filled record, the filled one's keys lead and the raw record's key follows last.
    const FieldTexts& other = old.size() >= now.size() ? now : old;
    auto compare = [&](std::string_view key) {
        std::string a = valueIn(old, key);
        std::string b = valueIn(now, key);
        if (a != b)
            out.push_back({AreaDifference::Kind::Changed, number, std::string(key), std::move(a), std::move(b)});
    };
    for (const auto& field : keys)
        compare(field.first);
    // Keys already compared in the first loop are skipped, or a change in the shared empty flag
    // would be listed twice.
    for (const auto& field : other) {
        if (std::none_of(keys.begin(), keys.end(), [&field](const auto& f) { return f.first == field.first; }))
            compare(field.first);
    }
}

} // namespace

std::vector<AreaDifference> diffAreaFiles(const AreaFileImage& before, const AreaFileImage& after,
                                          const OemUnicodeMap& oem)
{
    std::vector<AreaDifference> out;
    // The smaller count bounds the pairwise pass, and at most one of the two loops behind it runs:
    // with 5 records before and 3 after, records 4 and 5 are reported as removed.
    const std::size_t both = std::min(before.records.size(), after.records.size());
    for (std::size_t i = 0; i < both; ++i) {
        // Equality covers all 266 bytes, so identical records are passed over without building
        // their texts.
        if (!(before.records[i] == after.records[i]))
            diffRecord(i + 1, before.records[i].bytes(), after.records[i].bytes(), oem, out);
    }
    for (std::size_t i = both; i < before.records.size(); ++i)
        out.push_back({AreaDifference::Kind::Removed, i + 1, {}, nameOf(before.records[i], oem), {}});
    for (std::size_t i = both; i < after.records.size(); ++i)
        out.push_back({AreaDifference::Kind::Added, i + 1, {}, {}, nameOf(after.records[i], oem)});
    // Number 0 cannot clash with a whole record, as those count from 1.
    if (before.partialTail != after.partialTail)
        out.push_back({AreaDifference::Kind::Changed, 0, std::string(kPartialTailKey), hexOf(before.partialTail),
                       hexOf(after.partialTail)});
    return out;
}

} // namespace quarvel
