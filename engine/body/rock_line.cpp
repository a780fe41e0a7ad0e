#include "engine/body/rock_line.h"

#include <cmath>
#include <string>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/geometry.h"
#include "engine/core/run_setup.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

constexpr double kSearchFrom = -100.0;
constexpr double kSearchTo = 100.0;
constexpr double kUnsetFront = 9999.9;
constexpr double kUnsetBack = -9999.9;

// The back point from GANWTL_X.DAT: each value is the number at the head of the first 16
// characters of its line (lines of up to 255 characters). false when the file is missing;
// a file without two numbers is told to the user and leaves the point unset.
bool readBackPointFile(double& x, double& y) {
    const auto lines = platform::readTextLines(programFile(kBackPointFile));
    if (!lines) return false;
    double values[2] = {kUnsetBack, y};
    bool ok = lines->size() >= 2;
    for (std::size_t i = 0; ok && i < 2; ++i) {
        const std::string line = platform::cutToCp932Width(platform::cutToCp932Width((*lines)[i], 255), 16);
        bool number = false;
        const double v = platform::readLeadingNumber(line, &number);
        if (!number) ok = false;
        else values[i] = v;
    }
    if (!ok) {
        showBox("岩着・非越波時　浮力計算エラー",
                std::string("浮力分割ラインの背後点ファイル (") + kBackPointFile +
                    ") の内容が正しくありません。\n1行目にX座標、2行目に標高を入力して下さい。");
        x = kUnsetBack;
        return true;
    }
    x = values[0];
    y = values[1];
    return true;
}

}  // namespace

int findRockSeatedDividingLine(double yF, double yK, double& xF, double& yFOut, double& xK, double& yKOut) {
    xF = kUnsetFront;
    yFOut = yF;
    xK = kUnsetBack;
    yKOut = yK;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        if (block(slot).kind < 0) continue;
        const auto [first, end] = blockOutlineRange(slot);
        if (end - first < 2) continue;
        for (int i = first; i < end; ++i) {
            const int j = (i + 1 < end) ? i + 1 : first;   // the closing edge last
            const auto [ax, ay] = blockOutlinePoint(slot, i);
            const auto [bx, by] = blockOutlinePoint(slot, j);
            double x = 0, y = 0;
            if (intersectSegments(kSearchFrom, yF, kSearchTo, yF, ax, ay, bx, by, x, y) == 0 && x < xF) xF = x;
            if (intersectSegments(kSearchFrom, yK, kSearchTo, yK, ax, ay, bx, by, x, y) == 0 && x > xK) xK = x;
        }
    }
    if (std::fabs(xK - kUnsetBack) < 0.0001) {
        double x = 0, y = yK;
        if (readBackPointFile(x, y)) {
            xK = x;
            yKOut = y;
        } else {
            xK = 0;
            yKOut = 0;
        }
    }
    return 0;
}

}  // namespace engine
