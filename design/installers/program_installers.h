// The list of the design program's pages and windows: each installs itself into the main
// window's hooks. The program starts with it; the layout audit of the tests walks the same
// list, so that a window added here is audited too.
#pragma once
#include "design/shell/startup.h"

#include <vector>

namespace design {

const std::vector<Installer>& programInstallers();

}  // namespace design
