// The completion of the eccentric inclined load page: the engine leaves its page also as
// the copy <nn>HENSIN.PPP, each load case's block ending in a placeholder line; the page
// <nn>HENSIN.PDT is rebuilt from that copy with the verdict block of every case that has
// an entered circular-slip result in place of its placeholder. The copy is never changed,
// so the page can be rebuilt any number of times. No Qt.
#pragma once
#include "design/checks/bishop_rows.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// The verdict block of a case: the form of the method, the entered result F and the
// allowable value Fa (each right-aligned in 6 bytes with 3 decimals), the comparison and
// the verdict, and under method 2 the name of the check ratio. Methods 0 and 1 pass when F
// reaches Fa, method 2 when F does not exceed it (both within 0.0001).
std::vector<std::string> hensinVerdictBlock(double f, double fa, int method, std::string_view checkRatioName);

// The page from the lines of the copy: line 1 as it stands; every other line as it stands
// unless it is a placeholder, which gives way to the verdict block of the first row of its
// case, or is dropped when no row has that case or its entered result is 0.
std::vector<std::string> completeHensinPage(const std::vector<std::string>& copy, const EccentricLoadFile& rows,
                                            int method, std::string_view checkRatioName);

enum class HensinPageWrite {
    Written,
    NoCopy,       // <nn>HENSIN.PPP is not in the folder: nothing was written
    CannotWrite,  // the page could not be written
};

// The stem "<nn>HENSIN" of the page number (entry 15 of the page-number table).
std::string hensinStem(int pageNumber);

// Rebuilds <nn>HENSIN.PDT in the folder from <nn>HENSIN.PPP.
HensinPageWrite makeHensinPage(const std::filesystem::path& folder, int pageNumber, const EccentricLoadFile& rows,
                               int method, std::string_view checkRatioName);

}  // namespace design
