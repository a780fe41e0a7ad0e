#include "engine/stability/case_forces_csv.h"

#include "engine/core/steps.h"

namespace engine {

int writeH30CaseForcesCsv() { return 0; }
int writeCaseForcesCsv() { return 0; }

}  // namespace engine
