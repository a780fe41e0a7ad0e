/*
 * Takes fields off the front of the caller's line, so successive calls carry on where the last one
 * stopped. The list readers go through takeListField, which also consumes the lone dash that
 * splitCsvField leaves in place.
 */
#include "engine/core/fields.h"

#include "platform/cp932.h"
#include "platform/numtext.h"

#include <algorithm>
#include <climits>

namespace engine {

int splitCsvField(std::string& line, std::string& field) {
    // A run of blanks and commas counts as one separator, so "4,,8" gives 4, then 8.
    std::size_t pos = 0;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == ',')) ++pos;
    field.clear();
    std::size_t after;
    if (pos < line.size() && line[pos] == '"') {
        std::size_t i = pos + 1;
        for (;;) {
            if (i >= line.size()) {  // no closing quote: the field runs to the end
                after = line.size();
                break;
            }
            if (line[i] == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                after = i + 1;
                break;
            }
            field += line[i++];
        }
    } else {
        std::size_t i = pos;
        while (i < line.size() && line[i] != ' ' && line[i] != ',') field += line[i++];
        after = i;
    }
    if (field == "-") return 0;
    // The separator behind the field stays and is skipped by the next call.
    line.erase(0, after);
    return 1;
}

namespace {
// A list field of a single dash reads as 0 and is consumed, so that the values after it
// keep their places.
void takeListField(std::string& line, std::string& field) {
    if (splitCsvField(line, field) == 0) {
        // The first '-' on the line is the field itself: " -,4" becomes ",4".
        std::size_t dash = line.find('-');
        line.erase(0, dash + 1);
        field.clear();
    }
}
}  // namespace

int readRealList(std::string& line, double* values, int n) {
    std::string field;
    for (int i = 0; i < n; ++i) {
        takeListField(line, field);
        values[i] = platform::atofC(field);
    }
    return 0;
}

int readIntList(std::string& line, int* values, int n) {
    std::string field;
    for (int i = 0; i < n; ++i) {
        takeListField(line, field);
        long v = platform::atoiC(field);
        // Holds a value outside the int range at the nearer limit before the narrowing cast.
        values[i] = static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
    }
    return 0;
}

int cutToByteWidth(std::string& text, int bufferSize, int width) {
    // Size 11 with width 60 gives 10; size 0 gives -1, raised to 0 below.
    int limit = std::min(width, bufferSize - 1);
    if (limit < 0) limit = 0;
    if (platform::cp932Width(text) > limit) text = platform::cutToCp932Width(text, limit);
    return 0;
}

int isShiftJisLeadByte(unsigned char b) { return platform::isCp932LeadByte(b) ? 1 : 0; }

}  // namespace engine
