// The tsunami tab's rules: grid layouts, rows, summaries, labels and the store.
#include "design/pages/tsunami_conditions.h"

#include "design/model/fixedtext.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

namespace design {

namespace {

// The second index of caseSwitch; kPush and kPull are its third index and also the direction index
// of the formula, rise and correction arrays.
constexpr int kTsunamiAction = 2;
constexpr int kPush = 0, kPull = 1;

std::string fixed(double value, std::string_view pattern) { return platform::formatPattern(value, pattern); }

double number(std::string_view text) { return controlNumber(text); }

// These lists drive the column locks, which compare the cell's text, so each entry must match the
// choices of the formula column character for character. This one also decides which formulas work
// from the amplitude.
const char* const kAmplitudeFormulas[] = {"谷本式", "修正谷本式", "谷本式(消波被覆時)"};
const char* const kLevelFormulas[] = {"静水圧差式", "水工研提案式", "静水圧差式(非越流時)"};
const char* const kOtherThanCovered[] = {"谷本式", "修正谷本式", "静水圧差式", "水工研提案式", "静水圧差式(非越流時)"};
const char* const kEntered = "入力値";
const char* const kComputed = "計算値";
const char* const kLambdaFormulas[] = {"hc/HD=0.6", "hc/HD=1.0"};

// Locks of a column while the controlling column shows any of the texts.
template <std::size_t N>
void lockWhile(std::vector<GridLockRule>& locks, int target, int controlling, const char* const (&texts)[N]) {
    // One rule for each text, so a match with any of them locks the target column.
    for (const char* t : texts) locks.push_back({target, controlling, t});
}

}  // namespace

// A name's position is the code stored in the data set. storeTsunamiConditions relies on this
// order, with the three level formulas at 2 to 4 and the wave-covered one at 5, so reordering the
// names would change the meaning of stored codes.
const std::array<const char*, 6>& tsunamiFormulaNames() {
    static const std::array<const char*, 6> names = {"谷本式",       "修正谷本式",           "静水圧差式",
                                                     "水工研提案式", "静水圧差式(非越流時)", "谷本式(消波被覆時)"};
    return names;
}

// A code outside 0 to 5 gives an empty cell instead of reading past the table.
std::string tsunamiFormulaName(int code) { return code >= 0 && code < 6 ? tsunamiFormulaNames()[code] : std::string(); }

// Compares the whole text, so an empty or unknown name is not an amplitude formula and
// pushSummaryRow then uses the entered front rise.
bool isAmplitudeFormula(std::string_view name) {
    for (const char* f : kAmplitudeFormulas)
        if (name == f) return true;
    return false;
}

// Built once, at the first call. The column positions are shared by the locks below, pushRowText
// and storeTsunamiConditions, so a column moved here has to move in all of them; the pull grid
// copies its leading columns as well.
const TsunamiGridLayout& pushGridLayout() {
    static const TsunamiGridLayout layout = [] {
        TsunamiGridLayout l;
        // The tide name column holds a name of 15 of the widest letters (the form's 1080 twips
        // cut it).
        l.columns = {
            {"潮位名称", 2640, "", "", ""},
            {"潮位(m)", 900, "", "", ""},
            {"津波式", 1920, "谷本式|修正谷本式|静水圧差式|水工研提案式|静水圧差式(非越流時)|谷本式(消波被覆時)", "",
             ""},
            {"津波高\r\n(振幅) aI", 960, "", "0.0000", "入射津波の静水面上の高さ（振幅） を入力して下さい"},
            {"ηf(η)", 960, "", "", "前面水位の上昇高さ"},
            {"ηr(ηB)", 960, "", "", ""},
            {"補正係数\r\nαf(αI)", 870, "", "0.00",
             "前面水圧の補正係数   静水圧差式 1.05   水工研提案式 1.10    静水圧差式(非越流時) 1.0"},
            {"補正係数\r\nαr(αIB)", 870, "", "0.00",
             "背面水圧の補正係数   静水圧差式 0.90   水工研提案式 0.90    静水圧差式(非越流時) 1.0"},
            {"α,λ計算", 0, "入力値|計算値", "", "[谷本式(消波被覆時)] 係数α、λの計算方法"},
            {"α", 0, "", "0.0", "[谷本式(消波被覆時)] 係数α：静水面の水平波圧に関する係数（2.2～3.0）"},
            {"λ", 0, "", "0.00", "[谷本式(消波被覆時)] 係数λ：水平波力および揚圧力低減率（0.90等）"},
            // Wider than the grid's default, which cuts "hc/HD=0.6".
            {"λ算定式", 1080, "hc/HD=0.6|hc/HD=1.0", "",
             "[谷本式(消波被覆時)] 係数λ計算時に使用する算定式：hc/HD=0.6  or hc/HD=1.0"},
            {"水深hの\r\n地盤高", 0, "", "",
             "[谷本式(消波被覆時)] 係数α、λ計算時に使用する「直立壁前面における水深h」の地盤高"},
        };
        // The amplitude is locked for the level formulas; the front rise and both corrections are
        // locked for the amplitude formulas. Column 5, the back rise, has no lock because every
        // formula uses it.
        lockWhile(l.locks, 3, 2, kLevelFormulas);
        for (int c : {4, 6, 7}) lockWhile(l.locks, c, 2, kAmplitudeFormulas);
        // The columns from 8 on belong to the wave-covered formula, so the five other names lock
        // them.
        for (int c = 8; c <= 12; ++c) lockWhile(l.locks, c, 2, kOtherThanCovered);
        // Within that formula, column 8 decides: a computed α and λ locks their own cells, while
        // entered values lock the λ formula and the ground level, which serve the calculation
        // only.
        for (int c : {9, 10}) l.locks.push_back({c, 8, kComputed});
        for (int c : {11, 12}) l.locks.push_back({c, 8, kEntered});
        return l;
    }();
    return layout;
}

const TsunamiGridLayout& pullGridLayout() {
    static const TsunamiGridLayout layout = [] {
        const auto& push = pushGridLayout().columns;
        TsunamiGridLayout l;
        // Copying the leading columns keeps their positions equal in both grids; only the
        // differing choices, pattern and hints are replaced below.
        l.columns.assign(push.begin(), push.begin() + kPullColumns);
        l.columns[2].choices = "静水圧差式|水工研提案式|静水圧差式(非越流時)";
        l.columns[3].pattern = "";
        l.columns[3].hint = "";
        l.columns[5].hint = "背面水位の上昇高さ";
        l.columns[6].hint = "前面水圧の補正係数   静水圧差式 0.90   水工研提案式 0.90    静水圧差式(非越流時) 1.0";
        l.columns[7].hint = "背面水圧の補正係数   静水圧差式 1.05   水工研提案式 1.10    静水圧差式(非越流時) 1.0";
        // These are all the choices the pull formula column offers, so the amplitude is locked
        // whichever one is chosen.
        lockWhile(l.locks, 3, 2, kLevelFormulas);
        return l;
    }();
    return layout;
}

// Builds the text of one grid row from the zero-based tide t, with the fields in column order and
// a tab between them but none at the end.
std::string pushRowText(const DataSet& ds, int t) {
    const TsunamiConditions& ts = ds.tsunami;
    const std::string fields[kPushColumns] = {
        ds.tideLevels.names[t],
        fixed(ds.tideLevels.levels[t], "0.000"),
        tsunamiFormulaName(ts.formula[t][kPush]),
        fixed(ts.amplitude[t], "0.0000"),
        fixed(ts.frontRise[t][kPush], "0.000"),
        fixed(ts.backRise[t][kPush], "0.000"),
        fixed(ts.frontCorrection[t][kPush], "0.00"),
        fixed(ts.backCorrection[t][kPush], "0.00"),
        ts.coveredTanimotoComputed[t] == 0 ? kEntered : kComputed,
        fixed(ts.coveredTanimotoAlpha[t], "0.0"),
        fixed(ts.coveredTanimotoLambda[t], "0.00"),
        kLambdaFormulas[ts.coveredTanimotoLambdaFormula[t] == 0 ? 0 : 1],
        fixed(ts.coveredTanimotoGroundLevel[t], "0.000"),
    };
    std::string row;
    for (int c = 0; c < kPushColumns; ++c) row += (c ? "\t" : "") + fields[c];
    return row;
}

// As pushRowText, but for the pull direction; the amplitude has no pull value in the data set, so
// its cell is a constant.
std::string pullRowText(const DataSet& ds, int t) {
    const TsunamiConditions& ts = ds.tsunami;
    const std::string fields[kPullColumns] = {
        ds.tideLevels.names[t],
        fixed(ds.tideLevels.levels[t], "0.000"),
        tsunamiFormulaName(ts.formula[t][kPull]),
        "0.000",
        fixed(ts.frontRise[t][kPull], "0.000"),
        fixed(ts.backRise[t][kPull], "0.000"),
        fixed(ts.frontCorrection[t][kPull], "0.00"),
        fixed(ts.backCorrection[t][kPull], "0.00"),
    };
    std::string row;
    for (int c = 0; c < kPullColumns; ++c) row += (c ? "\t" : "") + fields[c];
    return row;
}

// Works from the cells' texts, so it can follow values not yet stored. For an amplitude formula
// with level 1.0 and amplitude 2.0, the acting height is 1 + 3 x 2 = 7.000 and the front level 1 +
// 2 x 2 = 5.000, and the front rise is ignored. Other formulas have no acting height and add the
// front rise to the level.
TsunamiSummaryRow pushSummaryRow(std::string_view level, std::string_view formula, std::string_view amplitude,
                                 std::string_view frontRise, std::string_view backRise, double wallBottom) {
    const double swl = number(level);
    TsunamiSummaryRow r;
    double front;
    if (isAmplitudeFormula(formula)) {
        const double a = number(amplitude);
        r.acting = fixed(swl + 3.0 * a, "0.000");
        front = swl + 2.0 * a;
    } else {
        r.acting = "----";
        front = swl + number(frontRise);
    }
    const double back = swl + number(backRise);
    r.front = fixed(front, "0.000");
    r.back = fixed(back, "0.000");
    // Compares the unrounded levels, and a level equal to the wall bottom does not count as below
    // it.
    r.frontBelow = front < wallBottom;
    r.backBelow = back < wallBottom;
    return r;
}

// Both levels come from the entered rises whatever the formula. Level 1.0 with a front rise of
// -3.0 gives -2.000, which is below a wall bottom at -1.5.
TsunamiSummaryRow pullSummaryRow(std::string_view level, std::string_view frontRise, std::string_view backRise,
                                 double wallBottom) {
    const double swl = number(level);
    const double front = swl + number(frontRise), back = swl + number(backRise);
    return {"----", fixed(front, "0.000"), fixed(back, "0.000"), front < wallBottom, back < wallBottom};
}

std::string summaryHint(bool pull, int column) {
    static const char* const push[3] = {"作用高  η* = 3.0･aI",
                                        "前面水位    谷本式 SWL + 2.0･aI     静水圧差式,水工研提案式 SWL + η",
                                        "背面水位    SWL + ηB"};
    static const char* const pullHints[3] = {"", "前面水位    SWL + η", "背面水位    SWL + ηB"};
    if (column < 0 || column > 2) return {};
    return pull ? pullHints[column] : push[column];
}

std::string wallCrestCaption(double crest) { return "壁体天端高 " + formatNumberFixed(crest, 7, 3, 1, 0) + "m"; }

std::string wallBottomCaption(double bottom) { return "壁体底面高 " + formatNumberFixed(bottom, 7, 3, 1, 0) + "m"; }

// Push switches come first and pull switches start at 4, so tide 1 has entries 1 and 5.
// storeTsunamiConditions expects the same order.
std::array<bool, 8> tsunamiSwitchesOf(const DataSet& ds) {
    std::array<bool, 8> on{};
    for (int t = 0; t < kTsunamiRows; ++t) {
        on[t] = ds.activeCases.caseSwitch[t][kTsunamiAction][kPush] == 1;
        on[t + 4] = ds.activeCases.caseSwitch[t][kTsunamiAction][kPull] == 1;
    }
    return on;
}

void storeTsunamiConditions(const CellText& push, const CellText& pull, const std::array<bool, 8>& switches,
                            DataSet& ds) {
    TsunamiConditions& ts = ds.tsunami;
    const auto& names = tsunamiFormulaNames();
    for (int t = 0; t < kTsunamiRows; ++t) {
        // The cell callbacks count rows from 1, the data set from 0.
        const int r = t + 1;
        auto n = [&](int c) { return number(push(r, c)); };
        const std::string formula = push(r, 2);
        // Code 5 is the fallback: it stands for the sixth name and also for any text that matches
        // none of the first five, an empty one included.
        int16_t code = 5;
        for (int16_t k = 0; k < 5; ++k)
            if (formula == names[k]) code = k;
        ts.formula[t][kPush] = code;
        ts.amplitude[t] = n(3);
        ts.frontRise[t][kPush] = n(4);
        ts.backRise[t][kPush] = n(5);
        ts.frontCorrection[t][kPush] = n(6);
        ts.backCorrection[t][kPush] = n(7);
        // For the other formulas these cells are locked, and the values already in the data set
        // are kept rather than overwritten.
        if (code == 5) {
            ts.coveredTanimotoComputed[t] = push(r, 8) == kEntered ? 0 : 1;
            ts.coveredTanimotoAlpha[t] = n(9);
            ts.coveredTanimotoLambda[t] = n(10);
            ts.coveredTanimotoLambdaFormula[t] = push(r, 11) == kLambdaFormulas[0] ? 0 : 1;
            ts.coveredTanimotoGroundLevel[t] = n(12);
        }
    }
    for (int t = 0; t < kTsunamiRows; ++t) {
        const int r = t + 1;
        const std::string formula = pull(r, 2);
        // Any text other than the names at 2 and 3 is stored as 4, so a pull row always gets a
        // level formula.
        ts.formula[t][kPull] = formula == names[2] ? 2 : formula == names[3] ? 3 : 4;
        ts.frontRise[t][kPull] = number(pull(r, 4));
        ts.backRise[t][kPull] = number(pull(r, 5));
        ts.frontCorrection[t][kPull] = number(pull(r, 6));
        ts.backCorrection[t][kPull] = number(pull(r, 7));
    }
    // Written as 1 for on and 2 for off, the form tsunamiSwitchesOf reads back.
    for (int t = 0; t < kTsunamiRows; ++t) {
        ds.activeCases.caseSwitch[t][kTsunamiAction][kPush] = switches[t] ? 1 : 2;
        ds.activeCases.caseSwitch[t][kTsunamiAction][kPull] = switches[t + 4] ? 1 : 2;
    }
    // Comes last because it reads the switches just written.
    deriveTidesInUse(ds);
}

// A tide is in use when any action has its push or pull switch at 1. Turning both tsunami switches
// off therefore leaves a tide in use while another action still needs it.
void deriveTidesInUse(DataSet& ds) {
    for (int t = 0; t < kTsunamiRows; ++t) {
        bool used = false;
        for (const auto& action : ds.activeCases.caseSwitch[t])
            for (int d = 0; d < 2; ++d) used = used || action[d] == 1;
        ds.tideLevels.inUse[t] = used ? 1 : 2;
    }
}

}  // namespace design
