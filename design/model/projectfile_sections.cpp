// Line-by-line layout of the project data file. Each function below is the single
// description of its lines: the writer and the reader both run it (see projectfile_io.h).
#include "design/model/projectfile_sections.h"
#include "design/model/water_history.h"

#include "platform/numtext.h"

#include <cmath>

namespace design::pfile {

namespace {

// These four sizes fix how many items and lines the walks below put in the file, whatever room the
// tables in memory have. Changing one changes the layout for the writer and the reader together,
// so files written with the old size would no longer line up.
constexpr int kTides = kTideLevelsUsed;  // 4 tide levels in every per-tide line
constexpr int kActions = kActionsUsed;   // wave, level-1 earthquake, tsunami
constexpr int kCheckPoints = kCheckPointsUsed;
constexpr int kSlots = kBlockSlotsUsed;

// Bounds of the counts read from a file: the smaller of the table and of its rule.
template <class A>
constexpr int cap(const A& a, int rule) {
    // A rule of 4 on a table of 10 gives 4, and on a table of 3 gives 3. SectionIO::count accepts
    // a count equal to this bound, so a loop from 0 ends at index bound - 1 and stays inside the
    // table. Tables numbered from 1 must subtract one from the result.
    return static_cast<int>(a.size()) < rule ? static_cast<int>(a.size()) : rule;
}

// Only n elements are walked and n is not compared with the size of the array, so the caller must
// keep n within it. Elements from n on are not in the line: reading leaves them as the reset gave
// them. The line end is included, so a caller must not add its own endLine.
template <class A>
void realLine(SectionIO& io, A& a, int n) { io.reals(a.data(), n); }
// The 16-bit counterpart of realLine, with the same duty on n and the same line end included.
template <class A>
void intLine(SectionIO& io, A& a, int n) { io.ints(a.data(), n); }

// ---------------------------------------------------------------------------------------
// Header

void walkPartialFactorRow(SectionIO& io, H19FactorRow& row) { realLine(io, row, kH19ColumnsUsed); }

}  // namespace

// Both data sets are the same object when reading and in an ordinary save. In template mode tpl is
// a freshly reset set, so a field reached through tpl is written with its default while one
// reached through cur keeps the value of the set being saved. Choosing between cur and tpl for a
// field therefore decides what the initial data file holds.
void walkHeader(SectionIO& io, DataSet& cur, DataSet& tpl) {
    // Lines 1-3: the version, the title and the job name.
    if (io.reading()) {
        // The version has to be taken before anything else: the column order of the case titles at
        // the end of this header and the gates of sections 11 to 27 in walkFile both look at it.
        io.i16(cur.working.DataVersion);
        io.endLine();
        io.text(cur.header.DataTitle);
        io.text(cur.header.DataComment);  // as it stands, blanks included
    } else {
        // A local is written, so saving does not touch working.DataVersion. After loading a
        // version 5006 file and saving it, the new file carries kWriterVersion while memory still
        // says 5006.
        int16_t version = kWriterVersion;
        io.i16(version);
        io.endLine();
        std::string title, comment;
        if (io.templateMode()) {
            title = "初期値";
            comment = std::string(64, ' ');
        } else {
            ProjectHeader& h = cur.header;
            // A title that is not empty gives way to the data name, in memory too: title "A" with
            // data name "B" becomes "B" and "B" is written. An empty title stays empty and only
            // the file says "untitled"; the same happens when the data name itself is empty.
            if (!h.DataTitle.empty()) h.DataTitle = cur.working.DataName;
            title = h.DataTitle.empty() ? std::string("untitled") : h.DataTitle;
            // An empty job name is written as 64 blanks, and reading keeps those blanks as they
            // stand. The trim turns them back into an empty string at the next save outside
            // template mode, which writes 64 blanks again, so repeated loading and saving does not
            // change the line.
            h.DataComment = platform::trimAscii(h.DataComment);
            comment = h.DataComment.empty() ? std::string(64, ' ') : h.DataComment;
        }
        io.text(title);
        io.text(comment);
    }

    // From here on c is the set being saved or loaded and ct the template side. Single lines mix
    // the two, so take care which of them a new item uses.
    DesignConditions& c = cur.conditions;
    DesignConditions& ct = tpl.conditions;

    io.i16(c.DesignStandard);                                   // 4
    io.endLine();
    io.i16(c.CalculationMethod);                                // 5
    io.i16(c.reservedMethodSwitch);
    io.endLine();

    // Sixteen lines of kH19ColumnsUsed values: four single rows, four for the tide levels, four
    // for the unit weights and four single rows again. The row order is the only thing that tells
    // them apart, since the lines carry no names.
    H19PartialFactorTable& f = cur.h19Factors;                  // 6-21
    walkPartialFactorRow(io, f.frictionCoefficient);
    walkPartialFactorRow(io, f.horizontalWaveForce);
    walkPartialFactorRow(io, f.verticalWaveForce);
    walkPartialFactorRow(io, f.uplift);
    for (int r = 0; r < 4; ++r) walkPartialFactorRow(io, f.tideLevel[r]);
    for (int r = 0; r < 4; ++r) walkPartialFactorRow(io, f.unitWeight[r]);
    walkPartialFactorRow(io, f.structuralAnalysisFactor);
    walkPartialFactorRow(io, f.seismicCoefficient);
    walkPartialFactorRow(io, f.dynamicWaterPressure);
    walkPartialFactorRow(io, f.slidingResistance);
    // The list of pointers is the file order of these seven lines. Reordering it still compiles
    // and still reads, but puts the factors of older files into the wrong rows.
    for (ActionValues* row : {&f.surchargeQ, &f.sliceWeight, &f.tanPhi, &f.cohesion,     // 22-28
                              &f.slipStructuralFactor, &f.sandyBearingResistance,
                              &f.clayeyBearingResistance})
        realLine(io, *row, kActions);
    io.real(f.backFillStructuralFactor);                        // 29
    io.real(f.backFillSlidingResistance);
    io.real(f.pullOutStructuralFactor);
    io.endLine();

    TideLevelTable& tide = tpl.tideLevels;                      // 30-35 (template: defaults)
    for (int t = 0; t < kTides; ++t) io.text(tide.names[t]);
    realLine(io, tide.levels, kTides);
    intLine(io, tide.inUse, kTides);
    auto& sw = tpl.activeCases.caseSwitch;                      // 36-39
    // One line per tide level, with the action as the outer and the direction as the inner index:
    // all directions of action 0 come first, then those of action 1, and so on.
    for (int t = 0; t < kTides; ++t) {
        for (int a = 0; a < kActions; ++a)
            for (int d = 0; d < kDirectionsUsed; ++d) io.i16(sw[t][a][d]);
        io.endLine();
    }
    io.real(c.SeawaterUnitWeight);                              // 40
    io.endLine();
    realLine(io, ct.designSeismicCoefficients, 8);              // 41

    RequiredSafetyFactorTable& sf = cur.safetyFactors;          // 42-51
    // Ten lines of kActions values in the order of this list. The cellular pull-out variant of the
    // overturning factor is not among them; section 14 carries it, and pullOutSafetyNotRead
    // derives it from the overturning row when that section is not read.
    for (ActionValues* row : {&sf.sliding, &sf.overturning, &sf.bearingSandy, &sf.bearingClayey,
                              &sf.bearingScpSand, &sf.bearingScpClay, &sf.allowableToePressure,
                              &sf.eccentricInclinedLoad, &sf.slidingWithBackFill,
                              &sf.overturningWithBackFill})
        realLine(io, *row, kActions);

    io.i16(c.waveUpperLimitMode);                               // 52
    io.real(c.waveUpperLimitLevel);
    io.i16(c.waveLowerLimitMode);
    io.real(c.waveLowerLimitLevel);
    io.endLine();
    io.i16(c.backLowerLimitMode);                               // 53
    io.real(c.backLowerLimitLevel);
    io.i16(c.backUpperLimitMode);
    io.real(c.backUpperLimitLevel);
    io.endLine();
    io.i16(c.pressureReductionMode);                            // 54
    io.real(c.pressureReductionRate);
    io.real(c.pressureReductionUpperLevel);
    io.real(c.pressureReductionLowerLevel);
    io.endLine();
    io.i16(c.dynamicPressureGroundMode);                        // 55
    io.real(c.dynamicPressureGroundOutside);
    io.real(c.dynamicPressureGroundInside);
    io.endLine();
    // Whole numbers and reals are mixed on this line. The reader parses an integer item as a real
    // and rounds it, so exchanging an i16 with a real neighbour would often raise no error and
    // simply store wrong values.
    io.i16(c.upliftFishingPortRule);                            // 56
    io.i16(c.upliftMode);
    io.i16(c.partialBreakingUpliftMode);
    io.i16(c.upliftAboveTideMode);
    io.real(c.upliftAboveTideHeight);
    io.i16(c.overtoppingDepthMode);
    io.i16(c.depthLowerLimitMode);
    io.endLine();
    io.i16(c.upliftReductionMode);                              // 57
    io.real(c.upliftReductionFactor);
    io.i16(c.upliftReductionTarget);
    io.endLine();
    io.i16(c.negativeEccentricityReaction);                     // 58
    io.i16(c.negativeEccentricitySpread);
    io.i16(c.backSpreadAngleMode);
    io.i16(c.secondLayerReactionMode);
    io.i16(c.reactionWidthMode);
    io.real(c.reactionWidth);
    io.i16(c.smallInclinationReport);
    io.endLine();
    io.i16(c.backFillInBearing);                                // 59
    io.i16(c.backFillWaterSplitFishing);
    io.i16(c.backFillVerticalComponent);
    io.i16(c.backFillResistanceLimit);
    io.i16(c.backFillWaterSplitH19);
    io.endLine();

    io.i16(ct.cellularPullOutCheck);                            // 60 (template: no check, no layers)
    io.real(c.pullOutEarthPressureK);
    io.real(c.pullOutFrictionF);
    io.real(c.pullOutSurcharge);
    int n = io.count(ct.pullOutLoadLayerCount, cap(ct.pullOutLoadLayers.upperLevel, 4), "抜出し検討の荷重層の数");
    io.endLine();
    PullOutLoadLayers& layers = ct.pullOutLoadLayers;           // 61 .. 60 + n
    for (int k = 0; k < n; ++k) {
        io.real(layers.upperLevel[k]);
        io.real(layers.lowerLevel[k]);
        io.real(layers.unitWeightAboveWater[k]);
        io.real(layers.unitWeightUnderWater[k]);
        io.endLine();
    }
    io.i16(c.blockDivisionDirection);                           // 61 + n
    io.i16(c.submergedBuoyancyMethod);
    io.endLine();

    // The anchor is split in template mode: whether and how an anchor is applied (check, position,
    // tension) comes from the defaults through at, while stresses, safety factors and load factors
    // come from the set being saved through an.
    AnchorConditions& an = cur.anchor;
    AnchorConditions& at = tpl.anchor;
    io.i16(at.anchorCheck);                                     // 62 + n
    io.endLine();
    io.real(at.anchorAngle);                                    // 63 + n
    io.real(at.anchorX);
    io.real(at.anchorY);
    io.real(at.anchorSpacing);
    io.i16(at.anchorReserved);
    io.endLine();
    // Only the first of the three bond stresses is in the header. Section 19 carries elements 1
    // and 2, and anchor1NotRead fills them from this one when that section is not read.
    io.real(an.allowableBondStress[0]);                         // 64 + n
    io.real(an.peripheralFriction);
    io.real(an.lengthRoundingUnit);
    io.real(an.minimumLength);
    io.endLine();
    realLine(io, an.safetyFactor, kActions);                    // 65 + n
    realLine(io, at.designTension, kActions);                   // 66 + n
    io.i16(at.tensionPerCheckPoint);                            // 67 + n
    io.endLine();
    intLine(io, at.checkPointTension, kCheckPoints);            // 68 + n
    realLine(io, an.allowableLoadFactor, kActions);             // 69 + n
    io.i16(an.horizontalForceMode);                             // 70 + n
    io.i16(an.horizontalMomentMode);
    io.endLine();

    ReportSettings& rs = cur.report;                            // 71 + n
    io.i16(rs.checkPointNotation);
    io.i16(rs.RoundingSwitches[0]);
    io.i16(rs.resultListFigure);
    io.i16(rs.resultListTable);
    io.i16(rs.caissonDesignMethod);
    io.i16(rs.CaseOrder);
    io.i16(rs.headingSwitch);
    io.endLine();
    // The limit-state waves hold a second copy of this setting. It is brought into line here, and
    // the first line of section 3 then sets both copies once more, so after a full read the value
    // from section 3 stands.
    if (io.reading()) cur.limitStateWaves.caissonDesignMethod = rs.caissonDesignMethod;

    // 72 + n to 95 + n: the case titles, three lines (wave, earthquake, tsunami) per
    // column. Files up to version 6001 hold the partial-factor titles first.
    static constexpr int kColumns[8] = {0, 3, 1, 4, 6, 9, 7, 10};
    static constexpr int kColumnsUpTo6001[8] = {1, 4, 0, 3, 6, 9, 7, 10};
    const int* cols = (io.reading() && cur.working.DataVersion <= 6001) ? kColumnsUpTo6001 : kColumns;
    for (int k = 0; k < 8; ++k)
        for (int a = 0; a < kActions; ++a) io.text(cur.caseTitles.titles[a][cols[k]]);
}

// One force row takes four lines: the name, seven items of force, position and moment, five
// partial factors, and a flag for each check point. The passiveResistance field of the row is not
// here; section 23 carries it for the rows of all three force tables. Sections 3, 8 and 10 share
// this layout, so a change here moves lines in each of them.
void walkOtherForceRow(SectionIO& io, OtherForceRow& row) {
    io.text(row.name);
    io.real(row.verticalForce);
    io.real(row.horizontalForce);
    io.real(row.positionX);
    io.real(row.positionY);
    io.i16(row.momentEntered);
    io.real(row.verticalMoment);
    io.real(row.horizontalMoment);
    io.endLine();
    realLine(io, row.partialFactors, 5);
    intLine(io, row.checkPointFlags, kCheckPoints);
}

namespace {

// The row count of one force case and its rows.
template <class Table>
void walkForceCase(SectionIO& io, Table& table, int c, int maxRows, const char* what) {
    // The count has a line of its own, followed by four lines per row: two rows make 9 lines, no
    // rows just one. The maxRows given here has to agree with the one walkPassiveFlags uses for
    // the same table, because section 23 repeats the count and checks it again.
    int n = io.count(table.rowCounts[c], cap(table.rows[c], maxRows), what);
    io.endLine();
    for (int r = 0; r < n; ++r) walkOtherForceRow(io, table.rows[c][r]);
}

// ---------------------------------------------------------------------------------------
// Section 1: "#波浪条件"

void walkWaves(SectionIO& io, DataSet&, DataSet& t) {
    // The whole section comes from the template side, so the initial data file gets default waves.
    // Two fields of the same struct are carried later, where newer versions of the file added
    // them: impulsiveDepthDLevel in section 13 and satoLambdaBySection in section 22.
    WaveConditions& w = t.waves;
    intLine(io, w.breakingEffect, kTides);
    realLine(io, w.significantWaveHeight, kTides);
    realLine(io, w.maximumWaveHeight, kTides);
    intLine(io, w.waveLengthMode, kTides);
    realLine(io, w.wavePeriod, kTides);
    realLine(io, w.waveLength, kTides);
    realLine(io, w.incidenceAngle, kTides);
    realLine(io, w.frontGroundLevel, kTides);
    realLine(io, w.offshoreGroundLevel, kTides);
    intLine(io, w.impulsivePressure, kTides);
    intLine(io, w.impulsiveDepthSource, kTides);
    realLine(io, w.impulsiveDepth, kTides);
    realLine(io, w.impulsiveWaveLength, kTides);
    intLine(io, w.lambdaMode, kTides);
    // The factors are walked one tide level per line with three values each, unlike the lines
    // around them, which hold one quantity for all tide levels.
    for (int k = 0; k < kTides; ++k) realLine(io, w.lambdaFactors[k], 3);
    io.real(w.depthHPrimeLevel);
    io.real(w.depthDLevel);
    io.i16(w.portPressureFormula);
    io.endLine();
    io.i16(w.slopingTopFormula);
    io.real(w.slopeLowerEnd[0]);
    io.real(w.slopeLowerEnd[1]);
    io.real(w.slopeUpperEnd[0]);
    io.real(w.slopeUpperEnd[1]);
    io.endLine();
    io.real(w.moundShoulderWidth);
    io.real(w.seaBedSlope);
    io.endLine();
    intLine(io, w.fishingPortOptions, 7);
    realLine(io, w.pressureAlpha1, kTides);
    realLine(io, w.pressureAlpha2, kTides);
    realLine(io, w.maximumHeightWithin5H, kTides);
    io.i16(w.troughCheckMode);
    io.i16(w.overtopping);
    io.endLine();
    io.i16(w.fishingPortGoda);
    io.endLine();
    realLine(io, w.lambda0, kTides);
    intLine(io, w.lambdaCalculation, kTides);
    realLine(io, w.equivalentDeepWaterHeight, kTides);
}

// ---------------------------------------------------------------------------------------
// Section 2: "#津波条件" (push wave first; the pull wave gives its rises first)

void walkTsunami(SectionIO& io, DataSet&, DataSet& t) {
    TsunamiConditions& ts = t.tsunami;
    // The tables are indexed by tide level first and direction second, so a line for one direction
    // gathers values that are not next to each other in memory and realLine or intLine cannot be
    // used. With dir 0 the items are table[0][0], table[1][0], table[2][0] and table[3][0].
    auto perTide = [&](auto& table, int dir) {
        for (int k = 0; k < kTides; ++k) {
            // The choice must be made at compile time: the lambda serves both 16-bit and real
            // tables, and the operation of the other type would not accept a reference to the
            // element.
            if constexpr (std::is_same_v<std::decay_t<decltype(table[0][0])>, int16_t>)
                io.i16(table[k][dir]);
            else
                io.real(table[k][dir]);
        }
        io.endLine();
    };
    perTide(ts.formula, 0);
    // The amplitude has one value per tide level and no direction, so it stands once, within the
    // lines of direction 0.
    realLine(io, ts.amplitude, kTides);
    perTide(ts.frontCorrection, 0);
    perTide(ts.backCorrection, 0);
    perTide(ts.frontRise, 0);
    perTide(ts.backRise, 0);
    perTide(ts.formula, 1);
    perTide(ts.frontRise, 1);
    perTide(ts.backRise, 1);
    perTide(ts.frontCorrection, 1);
    perTide(ts.backCorrection, 1);
}

// ---------------------------------------------------------------------------------------
// Section 3: "#波浪条件(限界状態時)"

// The 33 lines of one table of wave sets, `n` values a line (8 ultimate, 16 fatigue).
template <std::size_t N>
void walkWaveSetTable(SectionIO& io, WaveSetTable<N>& s, int n) {
    // Each line holds one quantity for the first n sets, so n must not exceed N. The caller passes
    // a fixed n rather than the number of sets in use, which keeps the length of the table
    // independent of the data.
    realLine(io, s.setLevel, n);
    intLine(io, s.breakingEffect, n);
    realLine(io, s.significantWaveHeight, n);
    realLine(io, s.maximumWaveHeight, n);
    intLine(io, s.waveLengthMode, n);
    realLine(io, s.wavePeriod, n);
    realLine(io, s.waveLength, n);
    realLine(io, s.incidenceAngle, n);
    realLine(io, s.frontGroundLevel, n);
    realLine(io, s.offshoreGroundLevel, n);
    intLine(io, s.impulsivePressure, n);
    intLine(io, s.impulsiveDepthSource, n);
    realLine(io, s.impulsiveDepth, n);
    realLine(io, s.impulsiveWaveLength, n);
    intLine(io, s.lambdaMode, n);
    // This part grows with n, one line of three factors per set. The other lines number 25, so the
    // table takes 33 lines for 8 sets and 41 for 16.
    for (int k = 0; k < n; ++k) realLine(io, s.lambdaFactors[k], 3);
    io.real(s.depthHPrimeLevel);
    io.real(s.depthDLevel);
    io.real(s.moundShoulderWidth);
    io.endLine();
    intLine(io, s.fishingPortOptions, 7);
    realLine(io, s.pressureAlpha1, n);
    realLine(io, s.pressureAlpha2, n);
    realLine(io, s.maximumHeightWithin5H, n);
    io.i16(s.troughCheckMode);
    io.i16(s.overtopping);
    io.endLine();
    int16_t unused = 0;  // always 0; read and dropped
    io.i16(unused);
    io.endLine();
    realLine(io, s.lambda0, n);
    intLine(io, s.lambdaCalculation, n);
    realLine(io, s.equivalentDeepWaterHeight, n);
}

void walkLimitStateWaves(SectionIO& io, DataSet& cur, DataSet& t) {
    LimitStateWaveConditions& ls = t.limitStateWaves;
    // Line 1 repeats the caisson design method of the report settings; reading it sets
    // that setting again.
    int16_t& method = io.templateMode() ? ls.caissonDesignMethod : cur.report.caissonDesignMethod;
    // The template form takes this value from the defaults, the other modes from the report
    // settings. The reference lets one call serve writing and reading.
    io.i16(method);
    io.endLine();
    if (io.reading()) cur.limitStateWaves.caissonDesignMethod = method;
    walkWaveSetTable(io, ls.ultimateSets, kUltimateSetsUsed);
    io.i16(ls.limitStateSwitch);
    io.endLine();
    // The count is only checked and stored here; it does not shorten the table below, which has 16
    // columns in any case. With 20 sets, sets 0 to 15 stand in this section and 16 to 19 in
    // section 17, whose loop runs up to this count.
    io.count(ls.fatigueSetCount, static_cast<int>(kFatigueSetCapacity), "疲労限界状態の波浪の組数");
    io.endLine();
    // The 16 must stay equal to the start index in walkExtraFatigueSets, or sets would be lost or
    // written twice.
    walkWaveSetTable(io, ls.fatigueSets, 16);
    for (int c = 0; c < kLimitStateCasesUsed; ++c) walkForceCase(io, t.limitStateForces, c, 11, "限界状態時外力の行数");
}

// ---------------------------------------------------------------------------------------
// Section 4: "#入力強度"

}  // namespace

// Each of the two faces has its own count line followed by one line per segment. With two segments
// on the first face and one on the second that makes 5 lines, then come one uplift line per check
// point and the buoyancy line. A count of 0 is valid and leaves the segments of that face
// untouched.
void walkIntensityRecord(SectionIO& io, PressureIntensityRecord& rec) {
    for (int face = 0; face < 2; ++face) {
        int n = io.count(rec.segmentCount[face], cap(rec.segments[face], 8), "入力強度の区間数");
        io.endLine();
        for (int k = 0; k < n; ++k) {
            PressureSegment& sg = rec.segments[face][k];
            io.real(sg.upperLevel);
            io.real(sg.lowerLevel);
            io.real(sg.upperIntensity);
            io.real(sg.lowerIntensity);
            io.endLine();
        }
    }
    for (int p = 0; p < kCheckPoints; ++p) realLine(io, rec.uplift[p], 4);
    io.i16(rec.buoyancyMode);
    io.real(rec.buoyancyFrontLevel);
    io.real(rec.buoyancyBackLevel);
    io.endLine();
}

namespace {

void walkIntensities(SectionIO& io, DataSet&, DataSet& t) {
    PressureIntensityTable& p = t.intensities;
    io.i16(p.intensitySource);
    io.endLine();
    // Every record is walked, wave records before tsunami records, whatever intensitySource says,
    // so the number of records does not depend on the setting.
    for (int k = 0; k < kIntensityRecordsUsed; ++k) walkIntensityRecord(io, p.waveRecords[k]);
    for (int k = 0; k < kIntensityRecordsUsed; ++k) walkIntensityRecord(io, p.tsunamiRecords[k]);
}

// ---------------------------------------------------------------------------------------
// Section 5: "#壁体構成"

void walkPlacementLine(SectionIO& io, BlockPartHeader& h) {
    // Every block kind that has a detailed part shares this line through the common header type.
    // An item added here would change the layout of all of them, including the sloping-top caisson
    // in section 27.
    io.real(h.placementX);
    io.real(h.placementY);
    io.real(h.labelX);
    io.real(h.labelY);
    io.real(h.centroidX);
    io.real(h.centroidY);
    io.endLine();
}

// Filling layers of a caisson-family part: name, thicknesses of `rooms` rooms, unit weights.
void walkFillingLayer(SectionIO& io, RoomedBlockFields& f, int j, int rooms) {
    // Three lines per layer. The number of rooms is a parameter because caissons in section 5 put
    // 8 rooms here and leave rooms 9 and 10 to section 25, whereas section 27 writes all kRoomsMax
    // at once.
    io.text(f.fillingLayerNames[j]);
    realLine(io, f.fillingLayerThickness[j], rooms);
    io.real(f.fillingSaturatedUnitWeight[j]);
    io.real(f.fillingWetUnitWeight[j]);
    io.real(f.fillingSubmergedUnitWeight[j]);
    io.i16(f.fillingMaterialClass[j]);
    io.i16(f.fillingPullOutSwitch[j]);
    io.endLine();
}

void walkSlit(SectionIO& io, SlitShape& s) {
    // Both lines are walked even when present is 0, so the five slits of a caisson take ten lines
    // in every case.
    io.i16(s.present);
    io.real(s.depthFromTop);
    io.real(s.openingHeight);
    io.endLine();
    realLine(io, s.openingWidths, 8);
}

// The letter is passed in because it is kept in BlockTable::BlockLetterIndex and not in the part,
// although the file places it beside the material class.
void walkCaissonPart(SectionIO& io, CaissonBlockPart& k, int16_t& letter) {
    io.text(k.name);                                        // 1
    io.i16(k.footingType);                                  // 2
    io.endLine();
    realLine(io, k.unitWeights, 6);                         // 3
    walkPlacementLine(io, k);                               // 4
    io.i16(k.materialClass);                                // 5
    io.i16(letter);
    io.endLine();
    io.real(k.height);                                      // 6
    io.real(k.bottomSlabThickness);
    io.real(k.footingHeight);
    io.real(k.verticalReserve);
    io.endLine();
    io.real(k.width);                                       // 7
    io.real(k.footingLength);
    io.real(k.sideWallThicknessTransverse);
    io.real(k.partitionThicknessTransverse);
    io.endLine();
    io.real(k.length);                                      // 8
    io.real(k.sideWallThicknessLongitudinal);
    io.real(k.partitionThicknessLongitudinal);
    io.real(k.mEquivalentLength);
    io.endLine();
    io.real(k.haunchWidth);                                 // 9
    io.real(k.haunchHeight);
    io.real(k.footingHaunch);
    io.real(k.haunchReserve);
    io.endLine();
    io.i16(k.roomCountTransverse);                          // 10
    io.i16(k.roomCountLongitudinal);
    io.endLine();
    // Stops at 8 although the arrays hold more. Widening this line would break the reading of
    // existing files, so the further rooms have section 25 to themselves.
    realLine(io, k.roomWidthsTransverse, 8);                // 11: rooms 1-8
    realLine(io, k.roomWidthsLongitudinal, 8);              // 12
    io.i16(k.fillingThicknessPerRoom);                      // 13
    io.endLine();
    int n = io.count(k.fillingLayerCount, cap(k.fillingLayerNames, kFillingLayersMax),
                     "中詰め層の数");                      // 14
    io.endLine();
    // The line numbers noted from here on leave out the filling layers. Each layer adds three
    // lines, so with two layers the line marked 15 is really the 21st of the part.
    for (int j = 0; j < n; ++j) walkFillingLayer(io, k, j, 8);
    io.i16(k.sideWallMode);                                 // 15
    io.endLine();
    walkSlit(io, k.outsideWallSlit);                        // 16-25
    walkSlit(io, k.insideWallSlit);
    walkSlit(io, k.spareSlit);
    walkSlit(io, k.transversePartitionSlit);
    walkSlit(io, k.transverseSideWallSlit);
    io.i16(k.topBandPresent);                               // 26
    io.i16(k.topBandLoweredPartitions);
    io.endLine();
    io.real(k.topBandHeight);                               // 27
    io.real(k.topBandDepthFromTop);
    io.real(k.topBandHaunchHeight);
    io.real(k.topBandSideWallThickness);
    io.real(k.topBandPartitionThickness);
    io.endLine();
    io.i16(k.constructionPitchCount);                       // 28
    io.endLine();
    realLine(io, k.constructionPitches, 8);                 // 29
}

// Kinds 4 and 8.
template <class Part>
void walkUprightPart(SectionIO& io, Part& u, int16_t& letter) {
    // A template because the two kinds have different part types with the same field names. The
    // layered kind has one more line, which walkBlockTable adds after this call.
    io.text(u.name);
    realLine(io, u.unitWeights, 6);
    walkPlacementLine(io, u);
    io.real(u.actualWeight);
    io.real(u.concreteVolume);
    io.endLine();
    io.real(u.width);
    io.real(u.height);
    io.real(u.length);
    io.real(u.faceSlope);
    io.endLine();
    io.i16(u.materialClass);
    io.i16(letter);
    io.endLine();
}

void walkShape(SectionIO& io, BlockShape& s) {
    io.text(s.name);
    io.text(s.kind);
    io.real(s.width);
    io.real(s.height);
    io.real(s.depth);
    io.real(s.volume);
    io.real(s.centroidX);
    io.real(s.centroidY);
    io.i16(s.centroidPerLayer);
    io.endLine();
    int layers = io.count(s.layerCount, cap(s.layerHeight, kShapeLayerMax), "ブロック形状の層の数");
    io.endLine();
    for (int r = 0; r < layers; ++r) {
        io.real(s.layerHeight[r]);
        io.real(s.layerDeltaVolume[r]);
        io.real(s.layerVolume[r]);
        io.real(s.layerCentroidX[r]);
        io.endLine();
    }
    // Points and drawing lines are numbered from 1.
    int points = io.count(s.pointCount, cap(s.pointX, kShapePointMax + 1) - 1, "ブロック形状の点の数");
    io.endLine();
    // Element 0 is not in the file. The count is therefore bounded by the array size less one:
    // with an array of 5 the largest count is 4 and index 4 the last one filled.
    for (int k = 1; k <= points; ++k) {
        io.real(s.pointX[k]);
        io.real(s.pointY[k]);
        io.endLine();
    }
    // Numbered from 1 like the points, so the bound again gives up one element of the array.
    int segments = io.count(s.segmentCount, cap(s.segmentStart, kShapeSegmentMax + 1) - 1, "ブロック形状の描画線の数");
    io.endLine();
    for (int k = 1; k <= segments; ++k) {
        io.i16(s.segmentStart[k]);
        io.i16(s.segmentEnd[k]);
        io.i16(s.segmentKind[k]);
        io.endLine();
    }
}

}  // namespace

// Walks every slot first and the shapes after them. In a slot the kind line decides which lines
// follow. The otherKind callback, when given, gets the slots whose kind has no case of its own, so
// a caller can give those kinds lines without changing this layout.
void walkBlockTable(SectionIO& io, BlockTable& b, ShapeTable& st, OtherBlockKindWalk otherKind) {
    // No loop depends on this number, so it needs no range check here. Each of the kSlots slots
    // has its kind line even when the count is smaller.
    io.i16(b.BlockCount);  // taken as it stands
    io.endLine();
    for (int s = 0; s < kSlots; ++s) {
        BlockRecord& rec = b.slots[s];
        // Must precede the switch: when reading, this call puts the kind from the file into the
        // record, and the switch then picks the layout by it.
        io.i16(rec.blockType);
        io.endLine();
        int16_t& letter = b.BlockLetterIndex[s];
        switch (rec.blockType) {
        case kBlockArbitrary:
        case kBlockRectangle: {
            PolygonBlockPart& p = rec.polygon;
            io.text(p.name);                                // 1
            realLine(io, p.unitWeights, 6);                 // 2
            walkPlacementLine(io, p);                       // 3
            io.real(p.weightLength);                        // 4
            io.real(p.mEquivalentLength);
            io.endLine();
            io.i16(p.materialClass);                        // 5
            io.i16(letter);
            io.endLine();
            io.real(p.spareValue);                          // 6
            io.i16(p.spareFlag);
            io.endLine();
            if (rec.blockType == kBlockArbitrary) {         // 7, 8...
                // Only an arbitrary polygon lets the vertex count decide the number of lines, so
                // the count is bounded here, while the rectangle below takes it unchecked because
                // it walks vertex 0 alone.
                int n = io.count(p.vertexCount, cap(p.vertexX, kPolygonVertexMax), "ブロックの頂点の数");
                io.endLine();
                for (int j = 0; j < n; ++j) {
                    io.real(p.vertexX[j]);
                    io.real(p.vertexY[j]);
                    io.endLine();
                }
            } else {
                // A rectangle keeps its width and height in vertex 0: one line, whatever
                // the vertex count says.
                io.i16(p.vertexCount);
                io.endLine();
                io.real(p.vertexX[0]);
                io.real(p.vertexY[0]);
                io.endLine();
            }
            break;
        }
        case kBlockCaisson:
        case kBlockCellular:
            // Both kinds are stored in the same part and have the same lines here. Section 25
            // treats them differently: it gives further rooms to kBlockCaisson only.
            walkCaissonPart(io, rec.caisson, letter);
            break;
        case kBlockUpright:
            walkUprightPart(io, rec.upright, letter);
            break;
        case kBlockLayered:
            walkUprightPart(io, rec.layered, letter);
            io.i16(rec.layered.facingRight);
            // The shapes come after the slots in the file, so when this index is read the shapes
            // it may refer to are not yet known.
            io.i16(rec.layered.shapeIndex);
            io.endLine();
            break;
        default:
            // Empty slots, catalogue upright blocks (kind 5) and sloping-top caissons
            // (kind 9, carried in a later section) have their kind line only here.
            if (otherKind) otherKind(io, rec);
            break;
        }
    }
    int m = io.count(st.shapeCount, static_cast<int>(st.entries.size()), "ブロック形状の数");
    io.endLine();
    for (int k = 0; k < m; ++k) walkShape(io, st.entries[k]);
}

namespace {

void walkWallComposition(SectionIO& io, DataSet&, DataSet& t) { walkBlockTable(io, t.blocks, t.shapes); }

// ---------------------------------------------------------------------------------------
// Section 6: "#検討点"

void walkCheckPoints(SectionIO& io, DataSet&, DataSet& t) {
    CheckPointTable& cp = t.checkPoints;
    // The count does not limit the loop below, which walks every record, but section 16 later uses
    // it as the number of berm lines. The bound checked here is what keeps that loop within
    // kCheckPoints.
    io.count(cp.CheckPointCount, kCheckPoints, "検討点の数");
    io.endLine();
    for (int r = 0; r < kCheckPoints; ++r) {
        CheckPointRecord& p = cp.records[r];
        io.i16(p.index);
        io.endLine();
        // A negative index means that the record consists of its index line alone. The test works
        // in both directions because the index has just been written or read; after reading, the
        // other fields of such a record keep their reset values.
        if (p.index < 0) continue;
        io.real(p.pointX[0]);
        io.real(p.pointLevel[0]);
        io.real(p.pointX[1]);
        io.real(p.pointLevel[1]);
        io.real(p.frictionCoefficient);
        io.endLine();
        io.i16(p.relatedBlockCount);
        io.endLine();
        // All kSlots entries are in the line, whatever relatedBlockCount says.
        intLine(io, p.relatedBlocks, kSlots);
        io.real(p.frontToeX);
        io.real(p.frontToeY);
        io.real(p.rearToeX);
        io.real(p.rearToeY);
        io.endLine();
        io.i16(p.provisionalBackfillMethod);
        for (int k = 0; k < 7; ++k) io.real(p.provisionalBackfillValues[k]);
        io.endLine();
        io.real(p.moundWidthAtPosition);
        io.real(p.moundThickness);
        io.i16(p.rubbleOrBlock);
        io.real(p.apparentSeismicCoefficient);
        io.endLine();
    }
}

// ---------------------------------------------------------------------------------------
// Section 7: "#地盤条件"

void walkGroundSection(SectionIO& io, GroundSection& g) {
    io.i16(g.groundKind);                                   // 1
    io.endLine();
    // Three pairs of unit weights and four embedment values share one line, ten items in all.
    for (int pair = 0; pair < 3; ++pair) {                  // 2
        io.real(g.unitWeights[pair][0]);
        io.real(g.unitWeights[pair][1]);
    }
    for (int k = 0; k < 4; ++k) io.real(g.embedment[k]);
    io.endLine();
    GroundBearing& b = g.bearing;                           // 3
    io.real(b.shapeFactor);
    io.real(b.nGamma);
    io.real(b.nQ);
    io.i16(b.factorSource);
    io.real(b.frictionAngle);
    io.real(b.meanN);
    io.i16(b.phiFormula);
    io.endLine();
    realLine(io, g.cohesion, 3);                            // 4
    realLine(io, g.scp, 8);                                 // 5
    realLine(io, g.moundGeometry, 8);                       // 6
    intLine(io, g.bearingMethod, 2);                        // 7
    // Only the first rock value belongs to this section. Section 15 carries the other two, and
    // ground2NotRead copies this one into them when that section is not read.
    io.real(g.rockBearing[0]);                              // 8
    io.endLine();
    NValueLayerTable& L = g.nLayers;                        // 9
    int m = io.count(L.count, cap(L.level, 52), "N値の層の数");
    io.endLine();
    for (int r = 0; r < m; ++r) {
        io.real(L.level[r]);
        io.real(L.nValue[r]);
        io.real(L.thickness[r]);
        io.real(L.unitWeight[r]);
        io.real(L.overburden[r]);
        io.real(L.frictionAngle[r]);
        io.endLine();
    }
    NValueLayerSummary& S = g.nLayerSummary;                // 10 + m, 11 + m
    // The summary is split over two lines, the flag with values 0 to 2 and then values 3 to 5.
    io.i16(S.flag);
    io.real(S.values[0]);
    io.real(S.values[1]);
    io.real(S.values[2]);
    io.endLine();
    io.real(S.values[3]);
    io.real(S.values[4]);
    io.real(S.values[5]);
    io.endLine();
}

void walkGround(SectionIO& io, DataSet&, DataSet& t) {
    GroundSectionTable& g = t.groundSections;
    int n = io.count(g.GroundSectionCount, cap(g.sections, kGroundSectionsUsed), "地盤断面の数");
    io.endLine();
    for (int k = 0; k < n; ++k) walkGroundSection(io, g.sections[k]);
}

// ---------------------------------------------------------------------------------------
// Section 8: "#他外力", section 9: "#寸法"

void walkOtherForces(SectionIO& io, DataSet&, DataSet& t) {
    for (int c = 0; c < kLoadCasesUsed; ++c) walkForceCase(io, t.otherForces, c, 21, "他外力の行数");
}

void walkDimensions(SectionIO& io, DataSet&, DataSet& t) {
    DimensionPointTable& dp = t.dimensionPoints;
    for (int i = 0; i < kDimensionSetsUsed; ++i) {
        // Each set has its own count line and then one line per point, so an empty set still takes
        // one line.
        int n = io.count(dp.pointCounts[i], cap(dp.pointX[i], 51), "寸法線の点の数");
        io.endLine();
        for (int j = 0; j < n; ++j) {
            io.real(dp.pointX[i][j]);
            io.real(dp.pointY[i][j]);
            io.endLine();
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Section 10: "#水位トライアル"

void walkWaterLevelHistory(SectionIO& io, WaterLevelHistory& h) {
    io.text(h.fileTitle);
    // Unlike the other counts, this one has no table to bound it, so count32 compares it with what
    // the file can still hold. A count of 100 needs 300 items; if the remaining lines and commas
    // allow only 250, it is refused before any memory is reserved for the rows.
    int n = io.count32(h.rowCount, 3, "時刻歴水位の行数");
    io.endLine();
    if (io.reading()) {
        // Rows 0 to n: a history without rows still holds row 0.
        std::size_t size = static_cast<std::size_t>(n) + 1;
        // The vectors must have their size before the loop indexes them, and assign also clears
        // the rows of an earlier history. The two difference columns are not in the file and start
        // at zero. With n = 4 each vector gets 5 elements, of which the loop fills 0 to 3.
        for (auto* v : {&h.times, &h.frontLevels, &h.backLevels, &h.frontMinusBack, &h.backMinusFront})
            v->assign(size, 0.0);
    } else if (h.times.size() < static_cast<std::size_t>(n) ||
               h.frontLevels.size() < static_cast<std::size_t>(n) ||
               h.backLevels.size() < static_cast<std::size_t>(n)) {
        // When writing, the count and the vectors are separate data and may disagree. Without this
        // check the loop would read past the end of a vector that is too short. The failure
        // reaches saveProjectData, which then gives up the new file.
        throw FileFailure{FileError::CountOutOfRange, 0, "時刻歴水位の行数"};
    }
    for (int i = 0; i < n; ++i) {
        io.real(h.times[i]);
        io.real(h.frontLevels[i]);
        io.real(h.backLevels[i]);
        io.endLine();
    }
    // Has to wait until all rows are in. It is not needed when writing, where the history is
    // already in memory.
    if (io.reading()) summariseWaterLevelHistory(h);
}

namespace {

void walkWaterLevelTrial(SectionIO& io, DataSet&, DataSet& t) {
    WaterLevelTrialSettings& w = t.waterLevelTrial;
    io.i16(w.legacySwitchA);
    io.real(w.stillWaterLevel);
    io.i16(w.legacySwitchB);
    io.i16(w.amplitudeIsFullHeight);
    io.real(w.startTime);
    io.real(w.endTime);
    io.endLine();
    realLine(io, w.legacyCorrectionFactors, 4);
    // Five of the six patterns stand here. The sixth, index 5 of these three arrays, has section
    // 11 to itself, so that files older than its version still read correctly.
    intLine(io, w.patternFormula, 5);
    realLine(io, w.frontFactors, 5);
    realLine(io, w.backFactors, 5);
    for (int c = 0; c < 2; ++c) walkForceCase(io, t.trialForces, c, 11, "トライアル時外力の行数");

    walkWaterLevelHistory(io, t.waterLevelHistory);
}

// Sections 11 to 15.

void walkWaterLevelTrial2(SectionIO& io, DataSet&, DataSet& t) {
    WaterLevelTrialSettings& w = t.waterLevelTrial;
    io.i16(w.patternFormula[5]);
    io.real(w.frontFactors[5]);
    io.real(w.backFactors[5]);
    io.endLine();
}

void walkHatching(SectionIO& io, DataSet& cur, DataSet&) {
    // Taken from cur, so a template file too carries the setting of the set being saved. The
    // sections below that leave their third parameter unnamed behave the same way.
    io.i16(cur.conditions.reportHatching);
    io.endLine();
}

void walkImpulsiveDepth(SectionIO& io, DataSet&, DataSet& t) {
    io.real(t.waves.impulsiveDepthDLevel);
    io.real(t.limitStateWaves.ultimateImpulsiveDepthDLevel);
    io.real(t.limitStateWaves.fatigueImpulsiveDepthDLevel);
    io.endLine();
}

void walkPullOutSafety(SectionIO& io, DataSet& cur, DataSet&) {
    realLine(io, cur.safetyFactors.overturningCellularPullOut, kActions);
}

// Called by walkFile only while reading, when the file has ended or its version is below 5005. The
// overturning factors come from the header and are already in place, so the pull-out check starts
// with the same values: 1.2 for the wave case is copied as 1.2.
void pullOutSafetyNotRead(DataSet& d) {
    for (int a = 0; a < kActions; ++a)
        d.safetyFactors.overturningCellularPullOut[a] = d.safetyFactors.overturning[a];
}

void walkGround2(SectionIO& io, DataSet&, DataSet& t) {
    GroundSectionTable& g = t.groundSections;
    // The count of section 7 stands in the file a second time and is read into the same field, so
    // the value from here is the one that remains.
    int n = io.count(g.GroundSectionCount, cap(g.sections, kGroundSectionsUsed), "地盤断面の数");
    io.endLine();
    for (int k = 0; k < n; ++k) {
        io.real(g.sections[k].rockBearing[1]);
        io.real(g.sections[k].rockBearing[2]);
        io.endLine();
    }
}

// Runs after section 7 has been read, so element 0 and the section count are known: a first value
// of 500 gives 500 in all three elements. The second loop condition keeps the index within the
// sections the file can hold.
void ground2NotRead(DataSet& d) {
    GroundSectionTable& g = d.groundSections;
    for (int k = 0; k < g.GroundSectionCount && k < kGroundSectionsUsed; ++k)
        g.sections[k].rockBearing[1] = g.sections[k].rockBearing[2] = g.sections[k].rockBearing[0];
}

// ---------------------------------------------------------------------------------------
// Section 16: "#H30港湾基準" with its four sub-sections

void walkTriple(SectionIO& io, double& r, double& l, double& m) {
    io.real(r);
    io.real(l);
    io.real(m);
    io.endLine();
}

void walkH30(SectionIO& io, DataSet& cur, DataSet& t) {
    H30PartialFactorTable& f = cur.h30Factors;  // the factors: current values in every mode
    // The tables are indexed by check first, but the file runs through the checks inside each
    // action: action 0 check 0, action 0 check 1, action 1 check 0 and so on. Exchanging the two
    // loops would mix up the values without any read error. With three actions the factor tables
    // take 6 + 3 + 6 + 3 + 3 = 21 lines.
    for (int s = 0; s < kActions; ++s)
        for (int check = 0; check < 2; ++check)
            walkTriple(io, f.stabilityResistance[check][s], f.stabilityLoad[check][s],
                       f.stabilityAdjustment[check][s]);
    for (int s = 0; s < kActions; ++s)
        walkTriple(io, f.pullOutResistance[s], f.pullOutLoad[s], f.pullOutAdjustment[s]);
    for (int s = 0; s < kActions; ++s)
        for (int check = 0; check < 2; ++check)
            walkTriple(io, f.bermResistance[check][s], f.bermLoad[check][s], f.bermAdjustment[check][s]);
    for (int s = 0; s < kActions; ++s) {
        io.real(f.bearingSandyAdjustment[s]);
        io.real(f.bearingClayeyAdjustment[s]);
        io.endLine();
    }
    for (int s = 0; s < kActions; ++s)
        walkTriple(io, f.bishopResistance[s], f.bishopLoad[s], f.bishopAdjustment[s]);

    // The string is a variable because text takes a reference: reading overwrites it with the line
    // from the file, which is not compared. It is therefore set anew before each sub-section. When
    // writing, ItemWriter remembers a line beginning with '#' and names it when a value after it
    // has no text.
    std::string marker = "#腹付工";
    io.text(marker);
    BermConditions& b = t.berm;
    io.i16(b.bermCheck);
    io.i16(b.bermKind);
    io.i16(b.perTideLevel);
    io.endLine();
    io.real(b.crestWidth);
    io.real(b.crestLevel);
    io.real(b.slopeGradient);
    io.real(b.wallFrictionAngle);
    io.real(b.loadSharingRatio);
    io.endLine();
    // One line per check point in use (the count of "#検討点", read before).
    int points = t.checkPoints.CheckPointCount;
    // Each line holds a pair of resistance and friction for every tide level, 8 items. With no
    // check points there are no lines here. Section 6 must have been read before, since the number
    // of lines is stated nowhere in this section.
    for (int p = 0; p < points; ++p) {
        for (int k = 0; k < kTides; ++k) {
            io.real(b.maxResistance[k][p]);
            io.real(b.frictionForce[k][p]);
        }
        io.endLine();
    }

    marker = "#不完全被覆断面";
    io.text(marker);
    io.i16(t.conditions.incompleteCoverDpZero);
    io.i16(t.conditions.incompleteCoverLambdaMode);
    io.endLine();

    marker = "#津波－谷本式(消波被覆時)";
    io.text(marker);
    TsunamiConditions& ts = t.tsunami;
    for (int k = 0; k < kTides; ++k) {
        io.i16(ts.coveredTanimotoComputed[k]);
        io.real(ts.coveredTanimotoAlpha[k]);
        io.real(ts.coveredTanimotoLambda[k]);
        io.i16(ts.coveredTanimotoLambdaFormula[k]);
        io.real(ts.coveredTanimotoGroundLevel[k]);
        io.endLine();
    }

    marker = "#津波トライアル－谷本式(消波被覆時)";
    io.text(marker);
    WaterLevelTrialSettings& w = t.waterLevelTrial;
    io.i16(w.coveredTanimotoComputed);
    io.real(w.coveredTanimotoAlpha);
    io.real(w.coveredTanimotoLambda);
    io.i16(w.coveredTanimotoLambdaFormula);
    io.real(w.coveredTanimotoGroundLevel);
    io.endLine();
}

// ---------------------------------------------------------------------------------------
// Section 17: "#波浪条件(疲労限界状態－追加分)": fatigue sets 16 and later, one line each

void walkExtraFatigueSets(SectionIO& io, DataSet&, DataSet& t) {
    LimitStateWaveConditions& ls = t.limitStateWaves;
    auto& s = ls.fatigueSets;
    // With 16 sets or fewer the section is just its marker. With 18 it has two lines, for sets 16
    // and 17, each holding all 24 values of one set, whereas section 3 has a line for each
    // quantity. fatigueSetCount comes from section 3, where it was checked against the capacity of
    // the table.
    for (int k = 16; k < ls.fatigueSetCount; ++k) {
        io.real(s.setLevel[k]);
        io.i16(s.breakingEffect[k]);
        io.real(s.significantWaveHeight[k]);
        io.real(s.maximumWaveHeight[k]);
        io.i16(s.waveLengthMode[k]);
        io.real(s.wavePeriod[k]);
        io.real(s.waveLength[k]);
        io.real(s.incidenceAngle[k]);
        io.real(s.frontGroundLevel[k]);
        io.real(s.offshoreGroundLevel[k]);
        io.i16(s.impulsivePressure[k]);
        io.i16(s.impulsiveDepthSource[k]);
        io.real(s.impulsiveDepth[k]);
        io.real(s.impulsiveWaveLength[k]);
        io.i16(s.lambdaMode[k]);
        io.real(s.lambdaFactors[k][0]);
        io.real(s.lambdaFactors[k][1]);
        io.real(s.lambdaFactors[k][2]);
        io.real(s.pressureAlpha1[k]);
        io.real(s.pressureAlpha2[k]);
        io.real(s.maximumHeightWithin5H[k]);
        io.real(s.lambda0[k]);
        io.i16(s.lambdaCalculation[k]);
        io.real(s.equivalentDeepWaterHeight[k]);
        io.endLine();
    }
}

// ---------------------------------------------------------------------------------------
// Section 18: "#トライアル"

void walkWaveForceTrial(SectionIO& io, DataSet&, DataSet& t) {
    // The section is a fixed run of lines without counts. Everything in it comes from the template
    // side, so the initial data file gets the default trial settings.
    WaveForceTrialSettings& w = t.waveForceTrial;
    io.real(w.startTideLevel);
    io.real(w.endTideLevel);
    io.real(w.tideStep);
    io.real(w.depthStep);
    io.endLine();
    io.real(w.deepWaterHeight);
    io.real(w.deepWaterPeriod);
    io.i16(w.chartSlope);
    io.i16(w.hbSlope);
    io.endLine();
    io.i16(w.hbEntered);
    io.real(w.hbLevel);
    io.endLine();
    io.real(w.frontGroundLevel);
    io.real(w.wallBottomLevel);
    io.real(w.footProtectionLevel);
    io.real(w.incidenceAngle);
    io.endLine();
    io.i16(w.waveLengthMode);
    io.real(w.wavePeriod);
    io.real(w.waveLength);
    io.endLine();
    io.i16(w.lambdaMode);
    io.real(w.lambdaFactors[0]);
    io.real(w.lambdaFactors[1]);
    io.real(w.lambdaFactors[2]);
    io.endLine();
    intLine(io, w.roundingDigits, 10);
    io.i16(w.steepnessAdjusted);
    io.endLine();
    io.i16(w.shoalingByTheory);
    io.endLine();
}

// ---------------------------------------------------------------------------------------
// Sections 19 to 22

void walkAnchor1(SectionIO& io, DataSet& cur, DataSet&) {
    AnchorConditions& a = cur.anchor;
    io.i16(a.anchorKind);
    io.i16(a.upliftConsidered);
    io.real(a.anchorBottomPointX);
    io.real(a.anchorBottomPointY);
    io.real(a.upliftParameter);
    io.real(a.drillHoleDiameter);
    io.endLine();
    // These two continue allowableBondStress[0], which stands in the header.
    io.real(a.allowableBondStress[1]);
    io.real(a.allowableBondStress[2]);
    io.endLine();
}

// A file without section 19 has a single bond stress, from the header. Copying it to the other two
// elements makes all three equal, instead of leaving them at the reset's values.
void anchor1NotRead(DataSet& d) {
    d.anchor.allowableBondStress[1] = d.anchor.allowableBondStress[0];
    d.anchor.allowableBondStress[2] = d.anchor.allowableBondStress[0];
}

void walkCaissonRangeCut(SectionIO& io, DataSet& cur, DataSet&) {
    // Taken from cur although the force rows of the same table come from the template side in
    // section 3. A template file thus has default rows but the range settings of the set being
    // saved.
    LimitStateForceTable& f = cur.limitStateForces;
    io.i16(f.caissonRangeCutMode);
    io.real(f.reactionCutOutsideX);
    io.real(f.reactionCutInsideX);
    io.real(f.upliftCutOutsideX);
    io.real(f.upliftCutInsideX);
    io.endLine();
}

void walkFrictionDigits(SectionIO& io, DataSet& cur, DataSet&) {
    io.i16(cur.conditions.frictionCoefficientDigits);
    io.endLine();
}

void walkSatoLambda(SectionIO& io, DataSet& cur, DataSet&) {
    io.i16(cur.waves.satoLambdaBySection);
    io.endLine();
}

// ---------------------------------------------------------------------------------------
// Section 23: "#他外力その２": the passive-resistance flag of every force row

template <class Table>
void walkPassiveFlags(SectionIO& io, Table& table, int cases, int maxRows, const char* what) {
    // The row counts are repeated from the sections that hold the rows, and reading stores them in
    // rowCounts again. They have to match the earlier ones, because the flags are joined to their
    // rows by position alone. Each flag has its own line, so a case with 3 rows takes 4 lines.
    for (int c = 0; c < cases; ++c) {
        int n = io.count(table.rowCounts[c], cap(table.rows[c], maxRows), what);
        io.endLine();
        for (int r = 0; r < n; ++r) {
            io.i16(table.rows[c][r].passiveResistance);
            io.endLine();
        }
    }
}

void walkPassiveResistance(SectionIO& io, DataSet&, DataSet& t) {
    // The limits 21, 11 and 11 are those used for the same tables in sections 8, 3 and 10. If one
    // is changed there, it has to be changed here as well, or a count accepted there would be
    // refused here.
    walkPassiveFlags(io, t.otherForces, kLoadCasesUsed, 21, "他外力の行数");
    walkPassiveFlags(io, t.limitStateForces, kLimitStateCasesUsed, 11, "限界状態時外力の行数");
    walkPassiveFlags(io, t.trialForces, 2, 11, "トライアル時外力の行数");
}

// Section 24: "#アンカー条件その２"
void walkAnchor2(SectionIO& io, DataSet& cur, DataSet&) {
    AnchorConditions& a = cur.anchor;
    realLine(io, a.anchorResistanceFactor, kActions);
    realLine(io, a.anchorLoadFactor, kActions);
    realLine(io, a.anchorAdjustmentFactor, kActions);
    realLine(io, a.allowableLoadPartialFactor, kActions);
}

// Section 25: "#ケーソン室数増加分": rooms 9 and 10 of caissons (kind 2 only)
void walkExtraRooms(SectionIO& io, DataSet&, DataSet& t) {
    // The kind of every slot is repeated and, when reading, stored again. A caisson adds the two
    // width lines, the layer count and a line per layer, so with two layers its slot takes 6
    // lines; a slot of any other kind, cellular included, takes one.
    for (int s = 0; s < kSlots; ++s) {
        BlockRecord& rec = t.blocks.slots[s];
        io.i16(rec.blockType);
        io.endLine();
        if (rec.blockType != kBlockCaisson) continue;
        CaissonBlockPart& k = rec.caisson;
        io.real(k.roomWidthsTransverse[8]);
        io.real(k.roomWidthsTransverse[9]);
        io.endLine();
        io.real(k.roomWidthsLongitudinal[8]);
        io.real(k.roomWidthsLongitudinal[9]);
        io.endLine();
        // The same field as in section 5. The layers must already have been read there, since this
        // section only adds two thicknesses to each of them.
        int n = io.count(k.fillingLayerCount, cap(k.fillingLayerNames, kFillingLayersMax), "中詰め層の数");
        io.endLine();
        for (int j = 0; j < n; ++j) {
            io.real(k.fillingLayerThickness[j][8]);
            io.real(k.fillingLayerThickness[j][9]);
            io.endLine();
        }
    }
}

// Section 26: "#偏心量eによる転倒照査"
void walkEccentricity(SectionIO& io, DataSet& cur, DataSet&) {
    io.i16(cur.conditions.eccentricityOverturningCheck);
    io.endLine();
    intLine(io, cur.safetyFactors.eccentricityLimitChoice, kActions);
}

// Section 27: "#上部斜面ケーソン": the sloping-top caisson (kind 9)
void walkSlopingCaissons(SectionIO& io, DataSet&, DataSet& t) {
    // Section 5 writes nothing but the kind line for this kind, so here the whole part follows.
    // The kind line is repeated for every slot, which lets the reader tell which slots have a part
    // without looking back.
    for (int s = 0; s < kSlots; ++s) {
        BlockRecord& rec = t.blocks.slots[s];
        io.i16(rec.blockType);
        io.endLine();
        if (rec.blockType != kBlockSlopingTopCaisson) continue;
        SlopingTopCaissonPart& k = rec.slopingTop;
        io.text(k.name);                                    // 1
        io.i16(k.footingType);                              // 2
        io.endLine();
        realLine(io, k.unitWeights, 6);                     // 3
        walkPlacementLine(io, k);                           // 4
        io.i16(k.materialClass);                            // 5
        io.i16(t.blocks.BlockLetterIndex[s]);
        io.endLine();
        io.real(k.height);                                  // 6
        io.real(k.bottomSlabThickness);
        io.real(k.slopeHeight);
        io.real(k.firstPartitionDrop);
        io.endLine();
        io.real(k.width);                                   // 7
        io.real(k.frontWallThickness);
        io.real(k.rearWallThickness);
        io.real(k.partitionThicknessTransverse);
        io.real(k.slopingWallThickness);
        io.endLine();
        io.real(k.length);                                  // 8
        io.real(k.sideWallThicknessLongitudinal);
        io.real(k.partitionThicknessLongitudinal);
        io.real(k.mEquivalentLength);
        io.endLine();
        io.real(k.haunchWidth);                             // 9
        io.real(k.slopingHaunchWidth);
        io.real(k.slopingHaunchEndLength);
        io.real(k.slopingHaunchShape);
        io.endLine();
        io.real(k.footingLength);                           // 10
        io.real(k.footingHeight);
        io.real(k.footingHaunch);
        io.real(k.footingReserve);
        io.endLine();
        io.real(k.slopeAngle);                              // 11
        io.endLine();
        io.i16(k.roomCountTransverse);                      // 12
        io.i16(k.roomCountLongitudinal);
        io.endLine();
        // All rooms are in one line here, so section 25 has nothing to add for this kind and skips
        // it.
        realLine(io, k.roomWidthsTransverse, kRoomsMax);    // 13
        realLine(io, k.roomWidthsLongitudinal, kRoomsMax);  // 14
        io.i16(k.fillingThicknessPerRoom);                  // 15
        io.endLine();
        int n = io.count(k.fillingLayerCount, cap(k.fillingLayerNames, kFillingLayersMax), "中詰め層の数");
        io.endLine();                                       // 16
        for (int j = 0; j < n; ++j) walkFillingLayer(io, k, j, kRoomsMax);
        // The flag is not in the file but follows from the shape value, which counts as zero below
        // 0.00001 in size: 0.000005 gives 0, and -0.5 gives 1 because the sign is ignored. When
        // writing, the flag is left as it is.
        if (io.reading()) k.slopingHaunchFlag = std::fabs(k.slopingHaunchShape) >= 0.00001 ? 1 : 0;
    }
}

// The order here is the order in the file, and the position also decides whether a section is
// gated: walkFile ignores the version of the first kAlwaysReadSections when reading. A version
// 5004 file is read up to section 13; the later ones take no line, and sections 14, 15 and 19 run
// their fallback instead. A new section therefore belongs at the end, with a higher version, and
// needs kSectionCount and kWriterVersion raised to match. Only the H30 entry asks for a message
// box on failure.
const SectionSpec kSections[kSectionCount] = {
    {"#波浪条件", 0, walkWaves, nullptr, false},
    {"#津波条件", 0, walkTsunami, nullptr, false},
    {"#波浪条件(限界状態時)", 0, walkLimitStateWaves, nullptr, false},
    {"#入力強度", 0, walkIntensities, nullptr, false},
    {"#壁体構成", 0, walkWallComposition, nullptr, false},
    {"#検討点", 0, walkCheckPoints, nullptr, false},
    {"#地盤条件", 0, walkGround, nullptr, false},
    {"#他外力", 0, walkOtherForces, nullptr, false},
    {"#寸法", 0, walkDimensions, nullptr, false},
    {"#水位トライアル", 0, walkWaterLevelTrial, nullptr, false},
    {"#水位トライアル2", 5002, walkWaterLevelTrial2, nullptr, false},
    {"#ハッチングSW", 5003, walkHatching, nullptr, false},
    {"#水深ｄの標高(衝撃砕波力用)", 5004, walkImpulsiveDepth, nullptr, false},
    {"#セルラー抜出し安全率", 5005, walkPullOutSafety, pullOutSafetyNotRead, false},
    {"#地盤条件その２", 5006, walkGround2, ground2NotRead, false},
    {"#H30港湾基準", 6001, walkH30, nullptr, true},
    {"#波浪条件(疲労限界状態－追加分)", 6003, walkExtraFatigueSets, nullptr, false},
    {"#トライアル", 6004, walkWaveForceTrial, nullptr, false},
    {"#アンカー条件その１", 6005, walkAnchor1, anchor1NotRead, false},
    {"#限界状態時外力 範囲切り取り", 6006, walkCaissonRangeCut, nullptr, false},
    {"#摩擦係数 桁数", 6007, walkFrictionDigits, nullptr, false},
    {"#上部斜面堤 佐藤の式 斜面部、直立部でλ別で計算", 6008, walkSatoLambda, nullptr, false},
    {"#他外力その２", 6009, walkPassiveResistance, nullptr, false},
    {"#アンカー条件その２", 6010, walkAnchor2, nullptr, false},
    {"#ケーソン室数増加分", 6011, walkExtraRooms, nullptr, false},
    {"#偏心量eによる転倒照査", 6012, walkEccentricity, nullptr, false},
    {"#上部斜面ケーソン", 6013, walkSlopingCaissons, nullptr, false},
};

}  // namespace

// The table has static storage, so the pointer stays valid for the whole run. It carries no
// length; callers must stop at kSectionCount, as walkFile does.
const SectionSpec* sectionTable() { return kSections; }

}  // namespace design::pfile
