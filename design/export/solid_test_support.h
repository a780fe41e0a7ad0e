// Helpers of the tests of the caisson-type solids: the members of a run, its points, and
// the areas and volumes of its solids, worked out from the points alone.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/export/scene_statements.h"

namespace design::test {

// The members' names of a run, in order.
inline std::vector<std::string> comments(const SolidRun& run) {
    std::vector<std::string> out;
    for (const SolidStatement& st : run)
        if (st.kind == SolidKind::Comment) out.push_back(st.comment);
    return out;
}

inline int countOf(const SolidRun& run, SolidKind kind) {
    return static_cast<int>(
        std::count_if(run.begin(), run.end(), [&](const SolidStatement& s) { return s.kind == kind; }));
}

// The statements of one member: from its comment line to the next comment line.
inline std::vector<SolidStatement> member(const SolidRun& run, const std::string& name) {
    std::vector<SolidStatement> out;
    auto it = std::find_if(run.begin(), run.end(),
                           [&](const SolidStatement& s) { return s.kind == SolidKind::Comment && s.comment == name; });
    if (it == run.end()) return out;
    for (++it; it != run.end() && it->kind != SolidKind::Comment; ++it) out.push_back(*it);
    return out;
}

inline bool nearPoint(const ScenePoint& a, const ScenePoint& b, double tolerance = 1e-9) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

inline void expectPoints(const SolidStatement& st, const std::vector<ScenePoint>& expected, const std::string& what,
                         double tolerance = 1e-9) {
    ASSERT_EQ(st.points.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(st.points[i].x, expected[i].x, tolerance) << what << " point " << i;
        EXPECT_NEAR(st.points[i].y, expected[i].y, tolerance) << what << " point " << i;
        EXPECT_NEAR(st.points[i].z, expected[i].z, tolerance) << what << " point " << i;
    }
}

// Every point of the statements is one of `allowed`.
inline void expectPointsAmong(const std::vector<SolidStatement>& statements, const std::vector<ScenePoint>& allowed,
                              const std::string& what) {
    for (std::size_t n = 0; n < statements.size(); ++n)
        for (const ScenePoint& p : statements[n].points)
            EXPECT_TRUE(
                std::any_of(allowed.begin(), allowed.end(), [&](const ScenePoint& a) { return nearPoint(a, p); }))
                << what << ", statement " << n << ": (" << p.x << ", " << p.y << ", " << p.z << ")";
}

// The area of a plane polygon, from its two coordinates in that plane (shoelace).
inline double planeArea(const std::vector<ScenePoint>& points, int16_t axis) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ScenePoint& a = points[i];
        const ScenePoint& b = points[(i + 1) % points.size()];
        // axis 0: a level plane (x, s); 1: a plane of constant s (x, level); 2: constant x.
        if (axis == kSweepUp)
            twice += a.x * b.y - b.x * a.y;
        else if (axis == kSweepAlong)
            twice += a.x * b.z - b.x * a.z;
        else
            twice += a.y * b.z - b.y * a.z;
    }
    return std::fabs(twice) / 2;
}

inline double tetrahedronVolume(const ScenePoint& a, const ScenePoint& b, const ScenePoint& c, const ScenePoint& d) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double wx = d.x - a.x, wy = d.y - a.y, wz = d.z - a.z;
    return std::fabs(ux * (vy * wz - vz * wy) - uy * (vx * wz - vz * wx) + uz * (vx * wy - vy * wx)) / 6;
}

// The volume of a prism, a pyramid on a four-point base (P1 to P4, apex P5) or a wedge
// whose triangular ends are P1 P4 P5 and P2 P3 P6.
inline double solidVolume(const SolidStatement& st) {
    const auto& p = st.points;
    switch (st.kind) {
    case SolidKind::Extrude3x:
    case SolidKind::Extrude4x:
    case SolidKind::ExtrudeXx: return planeArea(p, st.axis) * std::fabs(st.length);
    case SolidKind::QuadFaces:
    case SolidKind::PentagonFaces:
        return tetrahedronVolume(p[0], p[1], p[2], p[4]) + tetrahedronVolume(p[0], p[2], p[3], p[4]);
    case SolidKind::HexagonFaces:
        return tetrahedronVolume(p[0], p[3], p[4], p[1]) + tetrahedronVolume(p[3], p[4], p[1], p[2]) +
               tetrahedronVolume(p[4], p[1], p[2], p[5]);
    default: return 0;
    }
}

}  // namespace design::test
