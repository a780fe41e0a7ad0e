// The report pages of the floating-stability examination: the sections of one member
// table, of the friction mat and of the whole body, the centred report (the caisson before
// loading, and the state after the stabiliser search when it was unstable) and the
// off-centre report, each ending with the figure of the floating caisson. Lines are given
// as the page file holds them (UTF-8 here; the file is CP932). No Qt.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "design/checks/floating_calculation.h"
#include "platform/textfile.h"

namespace design {

using PageLines = std::vector<std::string>;

// Kinds of member section.
enum FloatingMemberKind : int16_t {
    kMembersCaisson = 0,
    kMembersBallast = 1,
    kMembersStabiliser1 = 2,
    kMembersBuoyancy = 3,
    kMembersStabiliser2 = 4,
};

// One member table with its heading, rows and totals; nothing for an empty table. The
// buoyancy section ends with the mat note when `matWeight` exceeds 0.00001.
void writeMemberTablePart(PageLines& out, const CaissonMemberTable& table, int16_t kind,
                          const FloatingLayerSettings& settings, const std::array<std::string, 4>& names,
                          double matWeight = 0);
// The friction mat's rows, without totals; nothing for an empty table.
void writeFrictionMatPart(PageLines& out, const CaissonMemberTable& table);
// The loads of the body and their sums.
void writeWeightSummaryPart(PageLines& out, const FloatingWeightSummary& summary);

// The section of one pass of the centred report, without its figure line.
PageLines floatingPagesCentred(const FloatingPageInput& page, int16_t pass);
// The off-centre report, without its figure line.
PageLines floatingPagesOffCentre(const FloatingPageInput& page);

// The figure of the floating caisson: "M_FU" + slot (two digits) + figure number + ".PZK"
// in the program folder, and its line in the page file (written first). False when the
// figure file cannot be written; an outline without width or height gives no figure and
// no line.
bool writeFloatingFigure(platform::TextWriter& pageFile, const std::filesystem::path& programFolder,
                         const FloatingPageInput& page, int16_t figureNumber);

// The page writer the dialog hands to a calculation: it appends to the open page file and
// writes the figures into the program folder, and keeps the names of the figure files it
// could not write.
class FloatingReportPages final : public FloatingPageWriter {
public:
    FloatingReportPages(platform::TextWriter& pageFile, std::filesystem::path programFolder)
        : page_(pageFile), folder_(std::move(programFolder)) {}
    void writeFloatingPagesCentred(const FloatingPageInput& page, int16_t pass) override;
    void writeFloatingPagesOffCentre(const FloatingPageInput& page) override;
    const std::vector<std::filesystem::path>& unwrittenFigures() const { return unwritten_; }
    const std::vector<std::filesystem::path>& writtenFigures() const { return written_; }

private:
    void figure(const FloatingPageInput& page, int16_t number);
    platform::TextWriter& page_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> unwritten_;
    std::vector<std::filesystem::path> written_;
};

}  // namespace design
