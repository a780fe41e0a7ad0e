// Bearing-capacity factors N gamma and N q of a sandy ground from its friction angle phi:
// the values of the fishing-port standard from the table file sj_keisu, or those of the
// port standard by formula.
#pragma once
#include <filesystem>

namespace platform { class Notifier; }

namespace design {

// Name of the table file in the program folder.
inline constexpr const char* kBearingTableFile = "sj_keisu";

// Looks up the factors of the whole degree of phi (fraction dropped) in sj_keisu of
// `programFolder`. An angle the table lacks gives 0 and 0; from 40 degrees on the factors
// are 114 and 80 whatever the table holds. When the file is missing, or ends inside a
// record before the angle was found, the user is told in a box that names the file with its
// folder and the ways on without it, and the factors are left as they were; the result is
// then false.
bool bearingFactorsFromTable(const std::filesystem::path& programFolder, double phi,
                             double& nGamma, double& nQ, platform::Notifier& notifier);
// The same in the program folder of the data set.
bool bearingFactorsFromTable(double phi, double& nGamma, double& nQ, platform::Notifier& notifier);

// Nq = (1 + sin phi) / (1 - sin phi) * e^(pi tan phi), N gamma = (Nq - 1) tan(1.4 phi),
// each rounded to 0.01 under the data set's half rule.
void bearingFactorsByFormula(double phi, double& nGamma, double& nQ);

}  // namespace design
