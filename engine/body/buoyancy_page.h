// The buoyancy pages. The buoyancy step gives every load case a buoyancy kind; each page
// reports the lists of some kinds and is written only when a case uses them:
//   "%02dFURYOKU.PDT"  kinds 1 (water at the tide level) and 4, 5, 6 (whole section)
//   "%02dFURYOKUA.PDT" kinds 9 and 10 (tsunami water levels)
//   "%02dFURYOKUB.PDT" kind 7 (rock-seated wall under waves)
//   "%02dFURYOKUC.PDT" kind 8 (rock-seated wall under tsunami)
// Each writes its figure list first. All return 0.
#pragma once
#include "engine/body/elements.h"
#include "engine/core/page_file.h"

namespace engine {

int writeBuoyancyPage();
int writeTsunamiBuoyancyPage();
int writeRockSeatedBuoyancyPage();
int writeRockSeatedTsunamiBuoyancyPage();

// The heading of a design water level of factor column 1 + 4 * action + check: the check
// and the action's second state name with the design level, then the level's formula.
// `formFlag` is the digit of the form line between them.
void writeDesignLevelHeading(PageWriter& page, double designLevel, double baseLevel, double levelFactor, int action,
                             int check, int formFlag);

}  // namespace engine
