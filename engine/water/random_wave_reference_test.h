// Reference values of the tests of the random-wave model and of its tables, worked out
// from the published formulas independently of the model's code: linear dispersion and
// shoaling solved to full precision, Shuto's three ranges solved by bisection, and Goda's
// random-breaking model written out a second time from its description.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/water/random_wave.h"

namespace engine::reference {

inline const double kPi = 3.14159265358979323846;

// Root of f on [lo, hi] (f changes sign there), to the last bits.
inline double bisect(const std::function<double(double)>& f, double lo, double hi) {
    double flo = f(lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double fm = f(mid);
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

// kh tanh kh = 2 pi h/L0.
inline double exactKh(double q) {
    const double k0h = 2 * kPi * q;
    return bisect([k0h](double kh) { return kh * std::tanh(kh) - k0h; }, 1e-12, k0h + 10);
}

// Ks = sqrt(cg0 / cg) = [tanh kh (1 + 2kh / sinh 2kh)]^(-1/2).
inline double exactLinearKs(double q) {
    const double kh = exactKh(q);
    return 1.0 / std::sqrt(std::tanh(kh) * (1 + 2 * kh / std::sinh(2 * kh)));
}

// Shuto's theory, solved independently: Ursell number U = gHT^2/h^2 = 2 pi sigma Ks / q^2.
struct ShutoReference {
    double sigma, q30, ks30, q50, ks50;
    explicit ShutoReference(double s) : sigma(s) {
        q30 = bisect([s](double q) { return q * q - 2 * kPi * s * exactLinearKs(q) / 30; }, 1e-4, 0.6);
        ks30 = exactLinearKs(q30);
        q50 = std::sqrt(2 * kPi * s * ks30 / 50);
        ks50 = ks30 * std::pow(q30 / q50, 2.0 / 7.0);
    }
    // H h^(2/7) constant in the middle range; H h^(5/2) (sqrt(gT^2 H/h^2) - 2 sqrt 3) constant
    // below h50.
    double ks(double q) const {
        if (q >= q30) return exactLinearKs(q);
        if (q >= q50) return ks30 * std::pow(q30 / q, 2.0 / 7.0);
        const double w = std::sqrt(2 * kPi * sigma);
        auto invariant = [w](double k, double depth) {
            return k * std::pow(depth, 2.5) * (w * std::sqrt(k) / depth - 2 * std::sqrt(3.0));
        };
        const double c = invariant(ks50, q50);
        return bisect([&](double k) { return invariant(k, q) - c; }, ks50, 1000);
    }
};

// Goda's random-breaking model, written out again from its description.
struct GodaReference {
    double sigma;
    int s;
    double ks = 0;

    double kh(double q) const {   // the Newton step as the model states it, and its stopping rule
        const double k0h = 2 * kPi * q;
        if (k0h > 10) return k0h;
        double b = k0h <= 1 ? std::sqrt(k0h) : k0h;
        while (true) {
            const double cth = std::cosh(b) / std::sinh(b);
            const double nb = b - (b - k0h * cth) / (k0h * (cth * cth - 1) + 1);
            if (std::fabs(nb - b) < 0.005 * nb) return nb;
            b = nb;
        }
    }
    double linearKs(double q) const {
        const double k = kh(q);
        return std::pow(std::tanh(k) * (1 + 2 * k / std::sinh(2 * k)), -0.5);
    }

    // Highest 1/n of a piecewise-linear density given top-down on nodes x.
    static double highest(const std::vector<double>& x, const std::vector<double>& p, int n) {
        const double dx = x[0] - x[1];
        const double tail = 1.0 / n;   // area above the wanted height
        // Area below each node (prefix sums from the bottom); the interval reached is the
        // lowest one whose upper node has more than 1 - 1/n below it.
        std::vector<double> belowNode(x.size(), 0.0);
        for (std::size_t j = x.size() - 1; j-- > 0;) belowNode[j] = belowNode[j + 1] + 0.5 * (p[j] + p[j + 1]) * dx;
        std::size_t k = x.size() - 2;
        while (belowNode[k] <= 1 - tail) --k;
        // Area from x[k] down to x[k] - y: p_k y + (p_k+1 - p_k) y^2 / (2 dx).
        const double need = belowNode[k] - (1 - tail);
        const double slope = (p[k + 1] - p[k]) / dx;
        const double y = slope == 0 ? need / p[k] : (-p[k] + std::sqrt(p[k] * p[k] + 2 * slope * need)) / slope;
        // First moment above x* = x[k] - y, piece by piece: exact integral of x p(x).
        auto moment = [](double top, double w, double pt, double pb) {
            // p linear from pt at top to pb at top - w: integral of x p dx.
            return w * (top * (pt + pb) / 2 - w * (pt + 2 * pb) / 6);
        };
        double m = 0;
        for (std::size_t j = 0; j < k; ++j) m += moment(x[j], dx, p[j], p[j + 1]);
        m += moment(x[k], y, p[k], p[k] + slope * y);
        return n * m;
    }

    RandomBreakingResult run(double target) {
        const double zs[8] = {3.2831, 2.3158, 1.3832, 0.4599, -0.4599, -1.3832, -2.3158, -3.2831};
        const double ws[8] = {0.0014, 0.0214, 0.1359, 0.3413, 0.3413, 0.1359, 0.0214, 0.0014};
        // Shuto's thresholds with the model's stopping rule.
        double q30 = std::sqrt(2 * kPi * sigma / 30);
        while (true) {
            const double nq = std::sqrt(2 * kPi * sigma * linearKs(q30) / 30);
            if (std::fabs(nq - q30) < 0.005 * nq) break;
            q30 = nq;
        }
        const double ks30 = linearKs(q30), q50 = std::sqrt(2 * kPi * sigma * ks30 / 50);
        const double ks50 = ks30 * std::pow(q30 / q50, 2.0 / 7);
        auto shuto = [&](double q) {
            if (q > 0.6) return 1.0;
            if (q >= q30) return linearKs(q);
            if (q >= q50) return ks30 * std::pow(q30 / q, 2.0 / 7);
            const double w = std::sqrt(2 * kPi * sigma);
            const double c = std::pow(q50, 1.5) * ks50 * (std::sqrt(ks50) * w - 2 * std::sqrt(3.0) * q50);
            double k = ks50;
            while (true) {
                const double f = std::pow(k, 1.5) - 2 * std::sqrt(3.0) * q / w * k - c / (std::pow(q, 1.5) * w);
                const double nk = k - f / (1.5 * std::sqrt(k) - 2 * std::sqrt(3.0) * q / w);
                if (std::fabs(nk - k) < 0.005 * nk) return nk;
                k = nk;
            }
        };
        const double tanTerm = 1 + 15 * std::pow(1.0 / s, 4.0 / 3);
        std::vector<double> depths;
        {
            double d = 1 / sigma;
            while (true) {
                const double c = 1 / sigma;
                const double step = d > 0.6 * c + 0.001 ? c / 5
                                  : d > 10.001          ? (0.6 * c - 10) / 4
                                  : d > 5.0001          ? 1.0
                                  : d > 4.0001          ? 0.25
                                                        : 0.05;
                d -= step;
                if (d <= target) break;
                depths.push_back(d);
            }
            depths.push_back(target);
            depths.push_back(target);
        }
        double prevD = 1 / sigma, prevR = 0, eta = 0, eta1 = 0, eta2 = 0, prevE = 0.2 * s / sigma;
        std::vector<double> x(101), p(101);
        for (std::size_t pass = 0; pass < depths.size(); ++pass) {
            const double d = depths[pass];
            ks = shuto(sigma * d);
            const double a = std::pow(1.416 / ks, 2);
            auto p0 = [a](double h) { return 2 * a * h * std::exp(std::max(-82.0, -a * h * h)); };
            if (pass > 0) {
                eta2 = eta1;
                eta1 = eta;
                const double e = std::fabs(d - prevD) * s;
                eta = eta1 + (eta1 - eta2) * e / prevE;
                prevE = e;
            }
            const double zeta = 0.01 / std::sqrt(sigma * (1 + d));
            double x1[8], x2[8];
            for (int k = 0; k < 8; ++k) {
                const double dk = std::max(0.0, d + eta + zeta * zs[k]);
                x1[k] = 0.18 / sigma * (1 - std::exp(-1.5 * kPi * sigma * dk * tanTerm));
                x2[k] = 2.0 / 3.0 * x1[k];
            }
            double top = x1[0];
            while (true) {
                const double nt = std::sqrt((std::log(2 * a * top) + 37 * std::log(10.0)) / a);
                const bool done = std::fabs(nt - top) < 0.0005 * nt;
                top = nt;
                if (done) break;
            }
            top = std::min(top, x1[0]);
            const double dx = top / 100;
            double area = 0;
            for (int i = 0; i <= 100; ++i) {
                x[i] = top - i * dx;
                double v = 0;
                for (int k = 0; k < 8; ++k) {
                    double q = 0;
                    if (x[i] <= x2[k]) q = p0(x[i]);
                    else if (x[i] < x1[k]) q = p0(x[i]) - (x[i] - x2[k]) / (x1[k] - x2[k]) * p0(x1[k]);
                    v += ws[k] * q;
                }
                p[i] = i == 100 ? 0 : v;
            }
            for (int i = 0; i < 100; ++i) area += 0.5 * (p[i] + p[i + 1]) * dx;
            double r = 0;
            for (int i = 0; i <= 100; ++i) p[i] /= area;
            // Integral of x^2 p for p linear on each interval (Simpson is exact for cubics).
            for (int i = 0; i < 100; ++i) {
                const double xm = 0.5 * (x[i] + x[i + 1]), pm = 0.5 * (p[i] + p[i + 1]);
                r += dx / 6 * (x[i] * x[i] * p[i] + 4 * xm * xm * pm + x[i + 1] * x[i + 1] * p[i + 1]);
            }
            if (pass > 0) {
                const double dm = 0.5 * (prevD + d);
                const double k = kh(sigma * dm);
                const double ds = (0.5 + 2 * k / std::sinh(2 * k)) * (r - prevR) / 8;
                eta = std::sqrt((dm + eta1) * (dm + eta1) - 2 * ds) - dm;
            }
            prevR = r;
            prevD = d;
        }
        RandomBreakingResult out;
        out.significantHeightRatio = highest(x, p, 3);
        out.maximumHeightRatio = highest(x, p, 250);
        out.reductionRatio = out.significantHeightRatio / ks;
        return out;
    }
};


}  // namespace engine::reference
