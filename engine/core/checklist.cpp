// The input check list: its sections in order, the temporary text, the line counts, the
// page forms, the page file and CHECKLIST.TXT.
#include "engine/core/checklist.h"

#include <optional>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/steps.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The steps hand their results on through these files: the text file is read back by the three
// later steps, the count file by the page step. The steps therefore have to run in the order of
// writeInputCheckListIn.
const char* const kTextFile = "CHKLIST.TMP";
const char* const kCountFile = "CHKCNT.TMP";
const char* const kListFile = "CHECKLIST.TXT";

// An empty line is an ordinary line of a form, so it is counted and printed.
bool isSeparator(const std::string& line) { return !line.empty() && line[0] == '@'; }

// A file of the folder, found ignoring case; created with the name as given.
fs::path fileIn(const fs::path& folder, std::string_view name) { return platform::resolveNoCase(folder, name); }

bool writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    return platform::writeTextLines(path, lines);
}

// The steps may be called without a place for the name; the caller then learns of the failure from
// the return value alone.
void setFailed(std::string* failedFile, const std::string& name) {
    if (failedFile) *failedFile = name;
}

}  // namespace

// The three wave sections exclude one another: the port standard comes first, and for another
// standard the formula switch decides. The order of the calls is the order of the page forms, as
// their numbers come from the separators met in the text.
std::string buildCheckListText() {
    std::string out;
    listDesignConditions(out);
    if (condition.designStandard == 1) listWavesPort(out);
    else if (waveConditions.fishingPortFormula != 0) listWavesFishingPortGoda(out);
    else listWavesFishingPort(out);
    if (actionInUse(2)) listTsunamiConditions(out);
    if (condition.limitStateMode == 1) {
        listLimitStateWaves(out);
        listFatigueWaves(out);
        listLimitStateForces(out);
    }
    listGroundConditions(out);
    listCheckPoints(out);
    listOtherForces(out);
    listDimensionPoints(out);
    if (pressureIntensities.intensitySwitch == 1 && actionInUse(0)) listWaveIntensities(out);
    if (pressureIntensities.intensitySwitch == 1 && actionInUse(2)) listTsunamiIntensities(out);
    return out;
}

std::string buildCheckListPageTables() {
    std::string out;
    writeWallCompositionPage(out);
    if (condition.calculationMethod == 1) writeH19FactorPage(out, 0);
    else if (condition.calculationMethod == 2) writeH30FactorPage(out, 0);
    if (condition.anchorCheck == 1) writeAnchorTablePage(out);
    return out;
}

// Has to make the same choices as buildCheckListPageTables, or the page file and the text file
// would show different tables.
std::string buildCheckListTextTables() {
    std::string out;
    writeWallCompositionText(out);
    if (condition.calculationMethod == 1) writeH19FactorText(out);
    if (condition.calculationMethod == 2) writeH30FactorText(out);
    if (condition.anchorCheck == 1) writeAnchorTableText(out);
    return out;
}

bool writeCheckListText(const fs::path& folder, std::string* failedFile) {
    const OutputScope scope(pageFileName(kPageCheckList, "CHKLST"));
    if (!writeLines(fileIn(folder, kTextFile), platform::splitLines(buildCheckListText()))) {
        setFailed(failedFile, kTextFile);
        return false;
    }
    return true;
}

// A count is stored when the next separator closes its form, and the last one after the loop. The
// lines "@-1", "a", "b", "@-1", "c" give the counts 2 and 1. The first separator closes nothing,
// which is what `seen` is for.
bool countCheckListLines(const fs::path& folder, std::string* failedFile) {
    const auto lines = platform::readTextLines(fileIn(folder, kTextFile));
    if (!lines) {
        setFailed(failedFile, kTextFile);
        return false;
    }
    std::vector<std::string> counts;
    int counter = 0;
    bool seen = false;
    for (const std::string& line : *lines) {
        if (isSeparator(line)) {
            if (seen) counts.push_back(std::to_string(counter));
            seen = true;
            counter = 0;
        } else {
            ++counter;
        }
    }
    counts.push_back(std::to_string(counter));
    if (!writeLines(fileIn(folder, kCountFile), counts)) {
        setFailed(failedFile, kCountFile);
        return false;
    }
    return true;
}

bool writeCheckListPages(const fs::path& folder, std::string* failedFile) {
    const auto counts = platform::readTextLines(fileIn(folder, kCountFile));
    if (!counts) {
        setFailed(failedFile, kCountFile);
        return false;
    }
    const auto text = platform::readTextLines(fileIn(folder, kTextFile));
    if (!text) {
        setFailed(failedFile, kTextFile);
        return false;
    }
    std::size_t next = 0;
    int k = 0;
    for (const std::string& countLine : *counts) {
        const long n = platform::atoiC(countLine);
        const std::string name = cformat("CHKLST%d.PFM", {k});
        std::vector<std::string> form{name, std::to_string(n)};
        // The skipped line is not examined, so the text has to begin with a separator and the
        // counts have to come from this same text; otherwise the later forms would be shifted.
        if (next < text->size()) ++next;   // the separator of form k
        for (long i = 0; i < n && next < text->size(); ++i) form.push_back((*text)[next++]);
        if (!writeLines(fileIn(folder, name), form)) {
            setFailed(failedFile, name);
            return false;
        }
        ++k;
    }

    const std::string pageName = pageFileName(kPageCheckList, "CHKLST");
    std::vector<std::string> page;
    page.push_back("入力データチェックリスト");
    page.push_back(pageStampLine());
    page.push_back("$N0 入力チェックリスト");
    // k is now the number of forms written, so the page names just the files created above.
    for (int i = 0; i < k; ++i) page.push_back(cformat("$0  CHKLST%d.PFM", {i}));
    {
        const OutputScope scope(pageName);
        for (std::string& line : platform::splitLines(buildCheckListPageTables())) page.push_back(std::move(line));
    }
    page.push_back("$E");
    if (!writeLines(fileIn(folder, pageName), page)) {
        setFailed(failedFile, pageName);
        return false;
    }
    return true;
}

// Works from the temporary text, not from the page forms, and leaves the separators out.
bool writeCheckListTextFile(const fs::path& folder, std::string* failedFile) {
    const auto text = platform::readTextLines(fileIn(folder, kTextFile));
    if (!text) {
        setFailed(failedFile, kTextFile);
        return false;
    }
    std::vector<std::string> out;
    for (const std::string& line : *text)
        if (!isSeparator(line)) out.push_back(line);
    for (std::string& line : platform::splitLines(buildCheckListTextTables())) out.push_back(std::move(line));
    if (!writeLines(fileIn(folder, kListFile), out)) {
        setFailed(failedFile, kListFile);
        return false;
    }
    return true;
}

int writeInputCheckListIn(const fs::path& folder) {
    std::string failed;
    // The && chain stops at the first step that fails, so `failed` holds the name that step
    // reported and no later step reads a file that was not made.
    const bool ok = writeCheckListText(folder, &failed) && countCheckListLines(folder, &failed) &&
                    writeCheckListPages(folder, &failed) && writeCheckListTextFile(folder, &failed);
    // Nothing later in the run reads these files: the check list stops, the run goes on.
    if (!ok) {
        // The length test keeps the subtraction from wrapping on a short name. CHKLST0.PFM is told
        // as a form file, CHKLIST.TMP as a plain file.
        const bool page = failed.size() > 4 && (failed.compare(failed.size() - 4, 4, ".PDT") == 0 ||
                                                failed.compare(failed.size() - 4, 4, ".PFM") == 0);
        tellOutputNotWritten(failed, std::string(page ? "帳票ファイル (" : "ファイル (") + failed + ") が作成できません。");
    }
    return 0;
}

int writeInputCheckList() { return writeInputCheckListIn(programFolder()); }

}  // namespace engine
