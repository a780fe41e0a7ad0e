/*
 * Moves the slip inputs between their text lines and SlipInputs, and writes the check values of
 * the load cases as lines. walkGroup names the fields in file order for both directions: an
 * ItemReader fills them, an ItemWriter puts them out, so the layout stands in one place. Reading
 * goes group by group and keeps a group when it has been read whole.
 */
#include "design/checks/slip_files.h"

#include "design/model/projectfile_io.h"
#include "platform/numtext.h"

namespace design {

namespace {

using pfile::FileFailure;
using pfile::SectionIO;

void line(SectionIO& io, double& v) {
    io.real(v);
    io.endLine();
}

// The four groups of lines: 1 to 16, 17 to 22, 23, 24 to 29.
void walkGroup(SectionIO& io, SlipInputs& in, int group) {
    switch (group) {
    case 0:
        for (double* v :
             {&in.wallBottomLevel, &in.insideCrestLevel, &in.insideBottomLevel, &in.insideShoulderWidth,
              &in.insideSlope, &in.rubbleFrictionAngle, &in.rubbleSaturatedWeight, &in.rubbleSubmergedWeight,
              &in.seismicCoefficient, &in.outsideCrestLevel, &in.outsideBottomLevel, &in.outsideShoulderWidth,
              &in.outsideSlope, &in.caseFactors[0], &in.caseFactors[1]})
            line(io, *v);
        // Read as a real number and brought to 0 or 1, so "2" gives 1; the writer puts out the
        // field as it stands.
        if (io.reading()) {
            double start = 0;
            line(io, start);
            in.slipStart = start == 0 ? 0 : 1;
        } else {
            io.i16(in.slipStart);
            io.endLine();
        }
        break;
    case 1:
        for (double* v : {&in.insideBlockWidth, &in.insideBlockHeight, &in.outsideBlockWidth, &in.outsideBlockHeight,
                          &in.blockSaturatedWeight, &in.blockSubmergedWeight})
            line(io, *v);
        break;
    case 2: line(io, in.caseFactors[2]); break;
    default:
        for (double& v : in.resistanceFactors) line(io, v);
        for (double& v : in.actionFactors) line(io, v);
        break;
    }
}

constexpr int kGroups = 4;

}  // namespace

SlipInputs defaultSlipInputs(double lowestBlockLevel) {
    SlipInputs in;
    in.wallBottomLevel = in.insideCrestLevel = in.outsideCrestLevel = lowestBlockLevel;
    return in;
}

SlipInputFileRead readSlipInputLines(const std::vector<std::string>& fileLines, const SlipInputs& defaults) {
    std::vector<std::string> lines = fileLines;
    while (!lines.empty() && platform::trimAscii(lines.back()).empty()) lines.pop_back();
    SlipInputFileRead out{defaults};
    pfile::ItemReader in(lines);
    for (int g = 0; g < kGroups; ++g) {
        // The file may end between the groups, but not before the first.
        if (g > 0 && in.atEnd()) break;
        SlipInputs values = out.inputs;
        try {
            walkGroup(in, values, g);
        } catch (const FileFailure& e) {
            out.damaged = true;
            out.line = e.line;
            break;
        }
        out.inputs = values;
    }
    return out;
}

std::vector<std::string> slipInputFileLines(const SlipInputs& inputs) {
    pfile::ItemWriter out(0);
    // walkGroup needs fields it may change, so the writer walks a copy.
    SlipInputs values = inputs;
    for (int g = 0; g < kGroups; ++g) walkGroup(out, values, g);
    return out.lines();
}

std::vector<std::string> slipCheckFileLines(const SlipState& state, int method) {
    pfile::ItemWriter out(0);
    for (int i = 0; i < state.caseCount && i < kSlipCaseCapacity; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SlipLoadCase c = state.cases[k];
        const SlipCaseResult& r = state.results[k];
        double value = slipCheckValue(r, method);
        double limit = slipMethod(method) == 0 ? r.allowableFactor : 1;
        out.i16(c.tideIndex);
        out.i16(c.pattern);
        out.real(value);
        out.real(limit);
        out.endLine();
    }
    return out.lines();
}

std::string slipInputFileMessage(const std::filesystem::path& path, int line) {
    return "ファイル[" + path.string() + "]の" + std::to_string(line) +
           "行目が読めないため、読めなかった値は初期値を表示します。";
}

}  // namespace design
