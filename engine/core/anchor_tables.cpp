#include "engine/core/anchor_tables.h"

#include <climits>
#include <cmath>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/fields.h"
#include "engine/core/rounding.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// "%d,%d,%d" / "%lf,..." style reading of the numbers of a table line: values separated by
// single commas; reading stops at the first value that does not parse.
int scanReals(const std::string& line, double* out, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (pos >= line.size() || line[pos] != ',') return i;
            ++pos;
        }
        bool ok = false;
        std::size_t used = 0;
        const double v = platform::readLeadingNumber(std::string_view(line).substr(pos), &ok, &used);
        if (!ok || used == 0) return i;
        out[i] = v;
        pos += used;
    }
    return n;
}

// "%d,%d,%d" style reading: integers (blanks, an optional sign, digits) separated by single
// commas. As the C library's "%d", a value ends at its last digit ("1e300" is 1). Reading
// stops at the first value that does not parse; a value beyond the int range is not taken
// either, and `tooLarge` is set.
int scanInts(const std::string& line, int* out, int n, bool* tooLarge = nullptr) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (pos >= line.size() || line[pos] != ',') return i;
            ++pos;
        }
        std::size_t p = pos;
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        bool negative = false;
        if (p < line.size() && (line[p] == '+' || line[p] == '-')) negative = line[p++] == '-';
        const std::size_t digits = p;
        long long v = 0;
        bool overflow = false;
        while (p < line.size() && line[p] >= '0' && line[p] <= '9') {
            v = v * 10 + (line[p] - '0');
            if (v > static_cast<long long>(INT_MAX) + 1) {
                overflow = true;
                v = static_cast<long long>(INT_MAX) + 1;
            }
            ++p;
        }
        if (p == digits) return i;
        if (negative) v = -v;
        if (overflow || v > INT_MAX || v < INT_MIN) {
            if (tooLarge) *tooLarge = true;
            return i;
        }
        out[i] = static_cast<int>(v);
        pos = p;
    }
    return n;
}

[[noreturn]] void anchorTableError(bool ehd, const std::string& what) {
    fatalError(std::string(ehd ? "EHDアンカーファイル (EHDANK.DAT)" : "タイブルアンカーファイル (TIBULANK.DAT)") +
               " の内容が正しくありません。\n" + what);
}

}  // namespace

int readAnchorTables() {
    const bool ehd = condition.anchorKind != 0;
    auto lines = platform::readTextLines(programFile(ehd ? "EHDANK.DAT" : "TIBULANK.DAT"));
    if (!lines) {
        fatalError(ehd ? "EHDアンカーファイル (EHDANK.DAT) が見つかりません。\n"
                         "インストールが正常に行われていない可能性があります。"
                       : "タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。\n"
                         "インストールが正常に行われていない可能性があります。");
    }
    const auto& l = *lines;
    if (l.size() < 3) anchorTableError(ehd, "製品数の行がありません。");
    int countValue = 0;
    bool tooLarge = false;
    scanInts(l[2], &countValue, 1, &tooLarge);
    if (tooLarge) anchorTableError(ehd, "製品数 " + l[2] + " が範囲を超えています。");
    const long long count = countValue;
    // Two lines per product follow the count line.
    if (count < 0 || count > kMaxAnchorProducts ||
        static_cast<std::size_t>(count) * 2 > l.size() - 3)
        anchorTableError(ehd, "製品数 " + std::to_string(count) + " が行数と合いません。");
    anchorProducts = AnchorProductTable{};
    anchorProducts.anchorProductCount = static_cast<int>(count);
    anchorProducts.products.resize(static_cast<std::size_t>(count));
    const int method = condition.calculationMethod;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        AnchorProduct& p = anchorProducts.products[i];
        p.productName = l[3 + 2 * i];
        cutToByteWidth(p.productName, kProductNameBytes, kProductNameBytes - 1);
        double v[7] = {};
        scanReals(l[4 + 2 * i], v, 7);
        p.ultimateLoad = v[0];
        p.yieldLoad = v[1];
        p.bondDimension = v[4];
        p.catalogueDrillDiameter = v[6];
        for (int a = 0; a < 3; ++a) {
            double load = 0;
            int mode = 0;
            if (method == 2 && ehd) {
                load = condition.ehdYieldFactors[a] * p.yieldLoad;
                mode = 1;
            } else if (method == 2) {
                load = condition.anchorResistanceFactors[a] * p.yieldLoad /
                       (condition.anchorAdjustmentFactors[a] * condition.anchorLoadFactors[a]);
            } else {
                load = p.ultimateLoad / condition.allowableLoadSafetyFactors[a];
                mode = ehd ? 1 : 0;
            }
            // A factor of 0 in the data gives no usable load rather than an infinite one.
            if (!std::isfinite(load)) load = 0;
            p.allowableLoads[a] = roundToUnit(load, 0.1, mode);
        }
    }
    return 0;
}

int readHatchColours() {
    static const HatchColour defaults[11] = {
        {0, 0, 0},       {226, 226, 226}, {242, 242, 242}, {252, 213, 180},
        {192, 255, 255}, {250, 192, 144}, {221, 255, 255}, {221, 255, 255},
        {221, 255, 255}, {221, 255, 255}, {221, 255, 255},
    };
    auto lines = platform::readTextLines(programFile("HATCHCLR.DAT"));
    if (!lines) {
        for (int i = 0; i < 11; ++i) hatchColours.colours[static_cast<std::size_t>(i)] = defaults[i];
        return 1;
    }
    // Ten lines; past the end of a shorter file the last line read is taken again.
    std::string last;
    for (std::size_t entry = 1; entry <= 10; ++entry) {
        if (entry - 1 < lines->size()) last = (*lines)[entry - 1];
        // A colour value outside 0-255 is not a colour: it is not taken, and the entry
        // keeps what it held, as for a value that does not parse.
        int v[3] = {};
        HatchColour& c = hatchColours.colours[entry];
        const int n = scanInts(last, v, 3);
        int* fields[3] = {&c.r, &c.g, &c.b};
        for (int i = 0; i < n; ++i) {
            if (v[i] < 0 || v[i] > 255) break;
            *fields[i] = v[i];
        }
    }
    return 0;
}

}  // namespace engine
