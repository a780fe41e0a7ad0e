#include "converter/drawout.h"

#include <optional>
#include <string>
#include <vector>

#include "converter/plot_reader.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace converter {

namespace {

// One line of the job file (CP932 bytes) and whether a line end followed it.
struct JobLine {
    std::string bytes;
    bool ended = false;
};

std::vector<JobLine> splitJobLines(const std::string& bytes) {
    std::vector<JobLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        JobLine l;
        if (lf == std::string::npos) {
            l.bytes = bytes.substr(start);
            start = bytes.size();
        } else {
            l.bytes = bytes.substr(start, lf - start);
            l.ended = true;
            start = lf + 1;
        }
        if (!l.bytes.empty() && l.bytes.back() == '\r') l.bytes.pop_back();
        lines.push_back(std::move(l));
    }
    return lines;
}

// The longest the font face may be, in CP932 bytes.
constexpr int kMaxFontFaceBytes = 31;

fs::path resolveJobPath(const fs::path& folder, const std::string& utf8) {
    fs::path p(utf8);
    if (p.is_relative()) p = folder / p;
    return platform::resolvePathNoCase(p);
}

}  // namespace

int convertPlotFiles(const fs::path& programFolder, platform::Notifier& notifier) {
    const fs::path jobPath = platform::resolveNoCase(programFolder, "dxf_conv.tmp");
    const std::optional<std::string> bytes = platform::readFileBytes(jobPath);
    if (!bytes) {
        notifier.show("error", "error not found dxf_conv.tmp");
        return -1;
    }
    const std::vector<JobLine> lines = splitJobLines(*bytes);
    auto text = [&](std::size_t k) {
        return k < lines.size() ? platform::cp932ToUtf8(lines[k].bytes) : std::string();
    };

    RunValues run;
    run.dx = platform::readLeadingNumber(text(0));
    run.dy = platform::readLeadingNumber(text(1));
    run.fontFace = platform::cutToCp932Width(text(2), kMaxFontFaceBytes);

    try {
        PlotConverter converter(run, notifier);
        // Every plot file of the job, so that a shifted pair never turns one into a drawing.
        std::vector<fs::path> plotFiles;
        for (std::size_t p = 3; p + 1 < lines.size() && lines[p].ended; p += 2)
            if (!text(p).empty()) plotFiles.push_back(resolveJobPath(programFolder, text(p)));
        converter.setJobPlotFiles(std::move(plotFiles));
        std::size_t k = 3;
        while (true) {
            // The end of the job: no further line, or a last line without its line end.
            if (k >= lines.size() || !lines[k].ended) return 0;
            const std::string plotText = text(k);
            if (k + 1 >= lines.size()) {
                // A plot path without the DXF path after it: the plot file is never taken as
                // the drawing to write. A blank last line is no pair at all.
                if (!plotText.empty()) notifier.show("error", "error no dxf path for " + plotText);
                return 0;
            }
            const std::string dxfText = text(k + 1);
            k += 2;
            const int code = converter.convert(resolveJobPath(programFolder, plotText), plotText,
                                               resolveJobPath(programFolder, dxfText), dxfText);
            if (code != 0) return code;
        }
    } catch (const ConverterExit& e) {
        return e.code;
    }
}

}  // namespace converter
