/*
 * Holds the two hook tables through which the main window reaches its pages and other windows,
 * plus the box shown for a hook not installed. Each table is a function-local static, built on
 * first call and shared by every caller.
 */
#include "design/shell/pages.h"

#include "design/shell/installation.h"

namespace design {

PageServices& pageServices() {
    static PageServices s;
    return s;
}

}  // namespace design

namespace design {

WindowServices& windowServices() {
    static WindowServices s;
    return s;
}

// Assigns empty tables in place, so references already taken from the accessors stay valid but see
// no hooks.
void resetServices() {
    pageServices() = PageServices{};
    windowServices() = WindowServices{};
}

std::string notBuiltText(std::string_view what) { return "「" + std::string(what) + "」はまだ作られていません。"; }

void showNotBuilt(platform::Notifier& notifier, std::string_view what) {
    notifier.show(std::string(kAppTitle), notBuiltText(what), platform::Buttons::Ok, platform::Icon::Information);
}

}  // namespace design

namespace design {

// A row's position is not its formula code: row 0 of list 1 carries code 3, so callers need the
// entry's code.
const std::array<std::vector<TrialFormulaEntry>, 6>& trialFormulaLists() {
    static const TrialFormulaEntry tanimoto{"谷本式", 0}, modified{"修正谷本式", 1}, hydrostatic{"静水圧差式", 2},
        institute{"水工研提案式", 3}, notOverflowing{"静水圧差式(非越流)", 4}, covered{"谷本式(消波被覆時)", 5};
    static const std::array<std::vector<TrialFormulaEntry>, 6> lists = {{
        {tanimoto, modified, institute, notOverflowing, covered},
        {institute, notOverflowing},
        {hydrostatic, institute},
        {institute, notOverflowing},
        {hydrostatic, institute},
        {hydrostatic, institute},
    }};
    return lists;
}

}  // namespace design
