// The partial-factor file (*.psf): the partial factors of the 2007 standard kept outside the
// data set. The current version ("QMS0002") holds 13 columns per factor row and is the one
// written; the earlier version ("QMS0001", 9 columns, no tsunami state) is read too.
#pragma once
#include "design/model/dataset.h"
#include "platform/textfile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace design {

// The lines of the current version for the table (24 lines, without line ends).
std::vector<std::string> partialFactorFileLines(const H19PartialFactorTable& table);

enum class PartialFactorRead {
    Read,        // the table holds the file's factors
    NotOurFile,  // the first item does not begin with "QMS"
    Failed,      // missing, unreadable, cut short, or an item that is not a finite number
};

// Reads the file over `table`. Only a complete read changes the table: a file of the
// current version sets columns 0-12 of the factor rows and states 0-2; one of the earlier
// version columns 0-8, states 0-1 and no sliding-resistance row, the rest keeping what it
// held. Column 13 and state 3 are never touched.
PartialFactorRead readPartialFactorFile(const std::filesystem::path& path, H19PartialFactorTable& table);

// Puts the lines into the new file; false when writing failed.
using LineOutput = std::function<bool(platform::TextWriter&, const std::vector<std::string>&)>;
bool putAllLines(platform::TextWriter& out, const std::vector<std::string>& lines);

// Writes the table to `path` in the current version. The file is written beside the chosen
// one and replaces it only when complete, so a failure leaves an earlier file as it was.
bool writePartialFactorFile(const std::filesystem::path& path, const H19PartialFactorTable& table,
                            const LineOutput& output = putAllLines);

}  // namespace design
