// Test helpers of the dimension trial (included by tests only): the engine's two result
// files written by hand in their layout, for a few cases and check points, so that a test
// can tell what each step's engine "found".
#pragma once
#include "platform/numtext.h"

#include <string>
#include <vector>

namespace design::test {

// One check point's sliding and overturning in a case: values and verdict codes.
struct StepPoint {
    double sliding = 1.5;
    int slidingCode = 0;
    double overturning = 2.0;
    int overturningCode = 0;
};

// One case block: tide index, case code within the tide, and per check point its results
// (all three method lines alike), bottom reaction p1, p2, width b.
struct StepCase {
    int tide = 0, code = 0;
    std::vector<StepPoint> points;
    double p1 = 150, p2 = 50, b = 10;
};

inline std::string f3(double v) { return platform::formatFixedWidth(v, 8, 3); }

// VEXRES.DAT (UTF-8 lines) of a run by the safety-factor method (method 0 unless given),
// without ground sections.
inline std::vector<std::string> resultFileLines(const std::vector<StepCase>& cases, int method = 0) {
    const int n = cases.empty() ? 0 : static_cast<int>(cases.front().points.size());
    std::vector<std::string> l{"   " + std::to_string(n) + ",   0,   " + std::to_string(method) + ",   0,\"試験\""};
    for (const StepCase& c : cases) {
        l.push_back("   " + std::to_string(c.tide) + ",   " + std::to_string(c.code) + ",   0,   1.800");
        for (int i = 0; i < n; ++i) l.push_back("  10.000,  -2.000");
        for (const StepPoint& p : c.points)
            for (int m = 0; m < 3; ++m)
                l.push_back(f3(p.sliding) + ",   1.200,   " + std::to_string(p.slidingCode) + "," + f3(p.overturning) +
                            ",   1.200,   " + std::to_string(p.overturningCode));
        l.push_back("   0");
        l.push_back("   0");
        for (const StepPoint& p : c.points)
            l.push_back(f3(p.sliding) + ",   1.200," + f3(p.overturning) + ",   1.200,0");
        for (int i = 0; i < n; ++i) l.push_back("   0.500,   2.000,0,0");
        l.push_back(" -16.000," + f3(c.p1) + "," + f3(c.p2) + ", 500.000," + f3(c.b));
    }
    return l;
}

// VEXHSK.DAT (UTF-8 lines): per case, i, q, H and 2b' at items 18 to 21 and the direction
// at item 22; the values are 0.1 x (case index + 1) times 1, 2, 3, 4.
inline std::vector<std::string> eccentricFileLines(const std::vector<StepCase>& cases) {
    std::vector<std::string> l{
        "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向",
        "   1,   " + std::to_string(cases.size()) + ",   1,  26,  12,  17,  10,   0,   0,\"試験\""};
    for (const StepCase& c : cases) {
        const double u = 0.1 * (c.tide * 6 + c.code + 1);
        std::string line = std::to_string(c.tide) + "," + std::to_string(c.code) + ",0,1.800";
        for (int i = 5; i <= 17; ++i) line += ",9.000";
        for (int i = 1; i <= 4; ++i) line += "," + platform::formatFixed(u * i, 3);
        line += ",1,0.0,0.0,0,0.0,0.0,0.0";
        l.push_back(line);
    }
    return l;
}

}  // namespace design::test
