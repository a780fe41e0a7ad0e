/*
 * Saves a partial-factor table as text lines and loads it again. walkFactors() visits the cells in
 * file order for both directions, working on an ItemWriter or an ItemReader, so the two orders
 * cannot drift apart. Reading fills a copy that replaces the caller's table only at the end, and
 * writing builds all lines before the target file is touched.
 */
#include "design/dialogs/partial_factor_file.h"

#include "design/model/projectfile_io.h"
#include "platform/files.h"

#include <memory>

namespace design {

namespace {

using pfile::SectionIO;

constexpr const char* kCurrentVersion = "QMS0002";
constexpr const char* kEarlierVersion = "QMS0001";

// The items after the version, in file order, for either direction. The earlier version
// has fewer columns and states and no sliding-resistance row.
void walkFactors(SectionIO& io, H19PartialFactorTable& t, bool earlier) {
    // The earlier layout has 9 columns and 2 states; cells beyond them are not visited and keep
    // their values.
    const int columns = earlier ? 9 : kH19ColumnsUsed;
    const int states = earlier ? 2 : 3;
    auto row = [&](H19FactorRow& r) { io.reals(r.data(), columns); };
    row(t.frictionCoefficient);
    row(t.horizontalWaveForce);
    row(t.verticalWaveForce);
    row(t.uplift);
    for (int k = 0; k < 4; ++k) row(t.tideLevel[k]);
    for (int k = 0; k < 4; ++k) row(t.unitWeight[k]);
    // Items are read by position, so this row must be skipped for an earlier file; otherwise it
    // would swallow the structural analysis row that follows.
    if (!earlier) row(t.slidingResistance);
    row(t.structuralAnalysisFactor);
    row(t.seismicCoefficient);
    row(t.dynamicWaterPressure);
    for (ActionValues* b : {&t.surchargeQ, &t.sliceWeight, &t.tanPhi, &t.cohesion, &t.slipStructuralFactor})
        io.reals(b->data(), states);
    io.real(t.backFillSlidingResistance);
    io.real(t.backFillStructuralFactor);
    io.real(t.pullOutStructuralFactor);
    io.endLine();
    // Both bearing rows share one line: three sandy values, then three clayey, or two and two in
    // the earlier version.
    for (int s = 0; s < states; ++s) io.real(t.sandyBearingResistance[s]);
    for (int s = 0; s < states; ++s) io.real(t.clayeyBearingResistance[s]);
    io.endLine();
}

}  // namespace

std::vector<std::string> partialFactorFileLines(const H19PartialFactorTable& table) {
    pfile::ItemWriter out(0);
    std::string version = kCurrentVersion;
    out.stringItem(version);
    out.endLine();
    // The walk takes a table it may change, since it also serves reading, so the const table is
    // copied.
    H19PartialFactorTable copy = table;
    walkFactors(out, copy, false);
    return out.lines();
}

PartialFactorRead readPartialFactorFile(const std::filesystem::path& path, H19PartialFactorTable& table) {
    auto lines = platform::readTextLines(platform::resolvePathNoCase(path));
    if (!lines) return PartialFactorRead::Failed;
    pfile::ItemReader in(std::move(*lines));
    // Starts from the caller's values, so cells the file does not hold survive the final
    // assignment.
    auto read = std::make_unique<H19PartialFactorTable>(table);
    try {
        std::string version;
        in.stringItem(version);
        // Only the prefix is checked: "QMS0003" passes and is read in the current layout, while
        // "qms0002" is refused.
        if (version.compare(0, 3, "QMS") != 0) return PartialFactorRead::NotOurFile;
        walkFactors(in, *read, version == kEarlierVersion);
    } catch (const pfile::FileFailure&) {
        // A failure midway has changed only the copy.
        return PartialFactorRead::Failed;
    }
    table = *read;
    return PartialFactorRead::Read;
}

bool putAllLines(platform::TextWriter& out, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) out.line(l);
    return out.good();
}

bool writePartialFactorFile(const std::filesystem::path& path, const H19PartialFactorTable& table,
                            const LineOutput& output) {
    std::vector<std::string> lines;
    try {
        lines = partialFactorFileLines(table);
    } catch (const pfile::FileFailure&) {
        return false;  // a value that has no text (never in a table read or stored here)
    }
    // The callback's result tells replaceFile() whether the lines were written; false keeps the
    // existing file.
    return platform::replaceFile(path, [&](platform::TextWriter& out) { return output(out, lines); }).ok();
}

}  // namespace design
