/*
 * Defines the shared back-fill table, its records cleared at program start.
 */
#include "engine/stability/backfill_records.h"

namespace engine {

std::array<BackFillCase, kCaseCount> backFillCases{};

}  // namespace engine
