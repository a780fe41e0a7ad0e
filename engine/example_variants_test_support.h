// Changes to the example data sets that make the engine write what the examples themselves do
// not (pages, forms, tables): the wave and tsunami formulas the examples leave unused, other
// forces, eccentric loads, the bearing on other grounds, back fill, anchors of the fixture's
// fictitious products, formwork, the check list's factor tables, the other kinds and shapes of
// blocks (entered through the block editors' rules) and check faces of their own. The report
// tests check the forms of their pages and the engine's sweep the names of their numbers; each
// is a design that the check before a run accepts.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/blocks/arbitrary_block.h"
#include "design/blocks/caisson_editing.h"
#include "design/blocks/layered_block.h"
#include "design/blocks/rectangle_block.h"
#include "design/model/block_outline.h"
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/n_value_phi.h"
#include "platform/notifier.h"

namespace engine::test {

// A change to an example's data set.
using DataSetChange = std::function<void(design::DataSet&)>;

// An other force of a load case at the check points whose flags are given.
inline void addOtherForce(design::DataSet& ds, int loadCase, const std::string& name, double v, double h, double x,
                          double y, std::initializer_list<int> points, int passive = 0, int momentEntered = 0,
                          double mv = 0, double mh = 0) {
    auto& count = ds.otherForces.rowCounts[static_cast<std::size_t>(loadCase)];
    design::OtherForceRow& r =
        ds.otherForces.rows[static_cast<std::size_t>(loadCase)][static_cast<std::size_t>(count++)];
    r = design::OtherForceRow{};
    r.name = name;
    r.verticalForce = v;
    r.horizontalForce = h;
    r.positionX = x;
    r.positionY = y;
    r.passiveResistance = static_cast<int16_t>(passive);
    r.momentEntered = static_cast<int16_t>(momentEntered);
    r.verticalMoment = mv;
    r.horizontalMoment = mh;
    r.partialFactors = {1.0, 1.0, 1.0, 1.0, 1.0, 0};
    for (int k : points) r.checkPointFlags[static_cast<std::size_t>(k)] = 1;
}

// The caisson held by anchors of the fictitious products of the engine tests' fixture
// tables (head at x = 9.0 m, +5.5 m, one every 0.5 m, taken at the crown joint only), of
// the kind and with the horizontal force and moment modes given; the earthquake asks a
// sliding factor that the crown joint reaches only with the anchor.
inline void anchorTheCaisson(design::DataSet& ds, int kind, int forceMode, int momentMode, double angle) {
    design::AnchorConditions& a = ds.anchor;
    a.anchorCheck = 1;
    a.anchorKind = static_cast<int16_t>(kind);
    a.anchorAngle = angle;
    a.anchorX = 9.0;
    a.anchorY = 5.5;
    a.anchorSpacing = 0.5;
    for (std::size_t k = 0; k < 3; ++k) {
        a.allowableBondStress[k] = 1.0;
        a.safetyFactor[k] = 2.5;
        a.allowableLoadFactor[k] = 2.0;
    }
    a.peripheralFriction = 0.5;
    a.lengthRoundingUnit = 0.5;
    a.minimumLength = 3.0;
    a.horizontalForceMode = static_cast<int16_t>(forceMode);
    a.horizontalMomentMode = static_cast<int16_t>(momentMode);
    a.tensionPerCheckPoint = 1;
    a.checkPointTension = {};
    a.checkPointTension[0] = 1;
    ds.safetyFactors.sliding[1] = 4.3;
    // A passive resistance at the crown joint under the earthquake from the sea side and,
    // at H.W.L., under the wave crest.
    for (int c : {0, 2}) addOtherForce(ds, c, "受働抵抗", 0, 100.0, 17.0, 3.0, {0}, 1);
}

// The anchor product tables of the fixture, as files of testdata/.
inline const std::vector<std::string> kAnchorProducts = {"engine/anchor_products/TIBULANK.DAT",
                                                         "engine/anchor_products/EHDANK.DAT"};

// A change of an example that reaches what the example itself does not write.
struct Variant {
    std::string example;
    std::string label;   // what the change reaches, for the messages
    DataSetChange change;
    std::vector<std::string> fixtures = {};   // files of testdata/ laid into the run folder
};

// --- Engine pages outside the wave pages: result table, other forces, eccentric load,
// bearing, back fill, anchors, formwork and the check list's factor tables. ---

// The caisson breakwater with other forces: under the wave crest a moment that moves the
// resultant on the caisson bottom behind its middle (with a passive resistance at H.W.L.);
// under the earthquake at H.W.L. a few loads at both check points.
inline void caissonWithOtherForces(design::DataSet& ds) {
    ds.report.resultListTable = 1;
    ds.conditions.smallInclinationReport = 1;
    for (int c : {0, 6}) addOtherForce(ds, c, "偏心荷重", 0, 0, 0, -16.0, {1}, 0, 1, 30000.0, 0);
    addOtherForce(ds, 0, "受働抵抗", 0, 300.0, 18.0, -15.0, {1}, 1);
    addOtherForce(ds, 2, "係留力", 0, 50.0, 8.0, 3.0, {0, 1});
    addOtherForce(ds, 2, "防舷材反力", 0, 30.0, 8.0, 4.0, {1}, 0, 1, 0, 600.0);
    addOtherForce(ds, 2, "受働抵抗", 0, 100.0, 18.0, -15.0, {1}, 1);
    addOtherForce(ds, 2, "上載荷重", 100.0, 0, 8.0, 5.5, {1});
}

inline void setBackFill(design::DataSet& ds, int point, int method, std::array<double, 7> values) {
    design::CheckPointRecord& c = ds.checkPoints.records[static_cast<std::size_t>(point)];
    c.provisionalBackfillMethod = static_cast<int16_t>(method);
    c.provisionalBackfillValues = values;
}

// The block wall's back fills by trial wedges under water at its upper check points and by
// blocks at the mound.
inline void backFillByWedgesAndBlocks(design::DataSet& ds) {
    setBackFill(ds, 0, 3, {2.5, 3.0, 1.0, 18.0, 10.0, 0.8, 15.0});
    setBackFill(ds, 1, 3, {-1.0, 4.0, 3.0, 18.0, 10.0, 0.8, 15.0});
    setBackFill(ds, 2, 4, {2.0, 1.5, 3.0, 18.0, 10.0, 0.6, 15.0});
}

// Only the cases of the actions given stay examined, under the method given.
inline void onlyActions(design::DataSet& ds, std::initializer_list<int> actions, int method) {
    ds.conditions.CalculationMethod = static_cast<int16_t>(method);
    for (std::size_t a = 0; a < 3; ++a) {
        bool kept = false;
        for (int k : actions) kept = kept || static_cast<std::size_t>(k) == a;
        if (kept) continue;
        for (auto& tide : ds.activeCases.caseSwitch)
            for (auto& direction : tide[a]) direction = direction == 1 ? 2 : direction;
    }
}

// Ground sections for the bearing page's other kinds: clay, SCP-improved ground and sand
// whose friction angle comes from the mean N value.
inline design::GroundSection clayGround(int judged) {
    design::GroundSection g;
    g.groundKind = 3;
    g.unitWeights = {{{18.0, 10.0}, {16.0, 6.0}, {18.0, 10.0}}};
    g.embedment = {2.0, 2.0, 2.0, 2.0};
    g.cohesion = {1.0, 40.0, -7.0};
    // The mound and the excavation both shaped (a section judged by the shoulder width needs them).
    g.moundGeometry = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    g.bearingMethod = {static_cast<int16_t>(judged), 0};
    return g;
}

inline design::GroundSection improvedGround(double mound) {
    design::GroundSection g;
    g.groundKind = 5;
    g.unitWeights = {{{18.0, 10.0}, {16.0, 6.0}, {18.0, 10.0}}};
    g.embedment = {mound, mound, mound, mound};
    g.scp = {0.7, 30.0, 10.0, 15.0, 18.0, 1.0, 30.0, -7.0};
    g.moundGeometry = {10.0, 8.0, 5.0, 6.0, 0, 0, 0, 0};
    return g;
}

inline void sandWithEnteredFactors(design::GroundSection& g) {
    g.bearing.nGamma = 20.0;
    g.bearing.nQ = 18.0;
    g.bearing.factorSource = 0;
}

// The block wall on clay and on sand, both judged by the limit shoulder width, and on sand
// over SCP-improved ground; with `finite` the mound is thicker than its cut (the upper
// layer is finite). Under the earthquake from the sea at H.W.L. an uplift at the
// harbour-side toe moves the resultant behind the middle of the base.
inline void blockWallJudgedGround(design::DataSet& ds, int reverseEccentricity, bool finite) {
    const double cut = finite ? 1.5 : 2.0;
    design::GroundSection sand = ds.groundSections.sections[0];
    sand.embedment = {2.0, cut, 2.0, 2.0};
    for (std::size_t i = 4; i < 8; ++i) sand.moundGeometry[i] = 1.0;   // its excavation shaped
    ds.groundSections.sections[0] = clayGround(1);
    ds.groundSections.sections[0].embedment = {2.0, 2.0, 2.0, cut};
    ds.groundSections.sections[0].cohesion[0] = 0;
    ds.groundSections.sections[1] = sand;
    ds.groundSections.sections[2] = improvedGround(2.0);
    ds.groundSections.sections[2].groundKind = 4;
    ds.groundSections.sections[2].bearing = sand.bearing;
    ds.groundSections.sections[2].scp[5] = 0;
    ds.groundSections.GroundSectionCount = 3;
    ds.conditions.negativeEccentricityReaction = static_cast<int16_t>(reverseEccentricity);
    addOtherForce(ds, 2, "揚力", -400.0, 0, 6.9, -5.0, {2});
}

// The N-value worksheet of the first ground section with a unit weight of its own for each
// layer (the worksheet's other mode), computed and its mean φ adopted as the friction-angle
// dialog does.
inline void layerUnitWeights(design::DataSet& ds) {
    design::GroundSection& g = ds.groundSections.sections[0];
    design::FrictionAngleData d = design::frictionAngleDataOf(g);
    d.unitWeightMode() = 1;
    for (int k = 1; k < d.layers.count; ++k) d.layers.unitWeight[static_cast<std::size_t>(k)] = 9.0 + 0.5 * (k % 3);
    design::computeFrictionAngles(d);
    d.adoptedPhi() = d.phiMean();
    g.bearing.frictionAngle = d.adoptedPhi();
    design::storeFrictionAngleData(d, g);
}

// --- Blocks changed as their editors change them: the editor's values of the block read
// from its slot, changed as a user changes the boxes, checked by "終了" and stored. ---

// The caisson or cellular block of `slot` with `rooms` rooms across of the widths given, its
// filling layers entered room by room (`thickness[layer][room]`), and whatever else `more`
// changes in the editor's boxes. A change that the editor's check refuses is a fault of the
// variant.
inline void editRoomedBlock(design::DataSet& ds, int slot, const std::vector<double>& roomWidths,
                            const std::vector<std::vector<double>>& thickness,
                            const std::function<void(design::CaissonEditorInput&)>& more = {}) {
    design::CaissonEditorInput in = design::caissonInputOf(ds, slot);
    design::FillLayerWork work;
    const auto& block = ds.blocks.slots[static_cast<std::size_t>(slot)].caisson;
    design::loadFillLayers(block, work);
    in.roomsAcross = static_cast<int>(roomWidths.size());
    for (std::size_t r = 0; r < in.roomWidths.size(); ++r) in.roomWidths[r] = r < roomWidths.size() ? roomWidths[r] : 0;
    in.layerMode = 1;
    for (std::size_t j = 0; j < thickness.size(); ++j)
        for (std::size_t r = 0; r < thickness[j].size(); ++r) work.rows[j].thickness[r] = thickness[j][r];
    if (more) more(in);
    if (const auto fault = design::checkCaissonInput(in, work, false)) throw std::logic_error(*fault);
    design::storeCaissonBlock(in, work, design::slitsOf(block), ds, slot, false, design::labelAtDefaultPlace(block));
}

// The block of `slot` entered again in the arbitrary-shape editor with the vertices given
// (from its placement point) and the weight and per-metre lengths given; its name, unit
// weights, placement, letter and class stay.
inline void makeArbitraryBlock(design::DataSet& ds, int slot, std::vector<design::Vertex> vertices, double length) {
    design::ArbitraryBlockEntry e;
    static_cast<design::PolygonBlockValues&>(e) = design::polygonBlockValuesOf(ds, slot, false);
    e.vertices = std::move(vertices);
    e.weightLength = e.perMetreLength = length;
    platform::RecordingNotifier notifier;
    design::apply(e, ds, slot, false, notifier);
    design::buildBlockOutline(ds, slot);
}

// The rectangle of `slot` with the weight and per-metre lengths given (its dimension along
// the wall).
inline void lengthenRectangle(design::DataSet& ds, int slot, double length) {
    design::RectangleEntry e = design::rectangleOf(ds, slot, false);
    e.weightLength = e.perMetreLength = length;
    if (const std::string fault = design::firstFault(e); !fault.empty()) throw std::logic_error(fault);
    design::apply(e, ds, slot, false);
}

// The block wall's lower concrete block (D) with its harbour-side bottom corner chamfered
// 0.5 m both ways, entered as an arbitrary shape of the length given: the check faces that
// turned about that corner turn about the chamfer's foot.
inline void chamferTheLowerConcreteBlock(design::DataSet& ds, double length) {
    makeArbitraryBlock(ds, 3, {{0, 0}, {0, 2.5}, {4.5, 2.5}, {4.5, 0.5}, {4.0, 0}}, length);
    for (int k = 1; k < 3; ++k) {
        design::CheckPointRecord& p = ds.checkPoints.records[static_cast<std::size_t>(k)];
        if (std::abs(p.pointLevel[0] + 2.0) > 0.0001) continue;
        p.pointX[0] = p.rearToeX = 6.5;
    }
}

// The block wall's check faces at the tiers' joints taken column by column: the upright
// block over the lower tier, the concrete blocks on the cellular block by themselves (its
// sea-side turning point at `seaSideLevel`), then the lower tier and the cellular block's
// bottom as before. A check point no longer holds every block of the one above it.
inline void checkTheColumnsApart(design::DataSet& ds, double seaSideLevel) {
    auto& cp = ds.checkPoints;
    const design::CheckPointRecord upper = cp.records[0], lower = cp.records[1], bottom = cp.records[2];
    design::CheckPointRecord column = lower;
    column.relatedBlocks = {};
    column.relatedBlocks[3] = column.relatedBlocks[4] = 1;
    column.relatedBlockCount = 2;
    column.pointX[1] = column.frontToeX = 2.5;
    column.pointLevel[1] = seaSideLevel;
    cp.records[0] = upper;
    cp.records[1] = column;
    cp.records[2] = lower;
    cp.records[3] = bottom;
    for (int k = 0; k < 4; ++k) cp.records[static_cast<std::size_t>(k)].index = static_cast<int16_t>(k);
    cp.CheckPointCount = 4;
}

// The cellular block of the block wall with `rooms` rooms across (sizes as the editor spreads
// them, given here) and its rubble entered room by room.
inline void cellularRooms(design::DataSet& ds, const std::vector<double>& widths) {
    editRoomedBlock(ds, 0, widths, {std::vector<double>(widths.size(), 3.0)});
}

// The block wall's upper upright block (C) entered again in the layer-volume block editor
// with the library's shape SHAPEV0 (2.0 x 3.0 x 1.5 m) in its place: its crest stands 0.5 m
// above the concrete blocks', where the crown height follows it.
inline void layeredUpperBlock(design::DataSet& ds) {
    ds.working.ShapeFolder = std::string(KZ_SOURCE_DIR) + "/testdata/shapes/";
    design::LayeredBlockEntry e = design::newLayeredBlockEntry(ds.blocks.BlockCount);
    e.letterIndex = ds.blocks.BlockLetterIndex[2];
    e.placementX = 0.0;
    e.placementY = 0.5;
    if (design::storeLayeredBlock(e, "SHAPEV0", ds, 2, false, true) != design::LayeredStore::Stored)
        throw std::logic_error("the shape SHAPEV0 was not stored");
    ds.conditions.waveUpperLimitLevel = 3.5;
}

// A block of the catalogue kind in the next free slot, as the import of an old wall file
// leaves one (no block editor makes this kind): its kind and letter alone, every value
// cleared, tied to no check point (the check before a run asks, and the user goes on).
inline void importedCatalogueBlock(design::DataSet& ds) {
    const auto slot = static_cast<std::size_t>(ds.blocks.BlockCount);
    ds.blocks.slots[slot] = design::clearedBlockRecord();
    ds.blocks.slots[slot].blockType = design::kBlockUprightCatalogue;
    ds.blocks.BlockLetterIndex[slot] = ds.blocks.BlockCount++;
}

// The changes, each with the example it changes.
inline const std::vector<Variant>& exampleVariants() {
    static const std::vector<Variant> all = {
        // The wave and tsunami force pages and the dynamic water pressure page: the
        // pressure formulas, wave kinds and uplift rules that the examples do not use.
        {"caisson_breakwater", "Goda: entered L, H = Hmax, impulsive pressure, lambda by Hmax/h, wave trough, d·w uplift",
         [](design::DataSet& ds) {
             auto& w = ds.waves;
             w.waveLengthMode[0] = 1;
             w.waveLength[0] = 140.0;
             w.breakingEffect[1] = 0;
             w.impulsivePressure[0] = 1;
             w.lambdaMode[0] = w.lambdaMode[1] = 1;
             w.maximumWaveHeight[1] = 12.5;
             for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
             ds.conditions.upliftAboveTideMode = 1;
             ds.conditions.upliftAboveTideHeight = 0.1;
         }},
        {"caisson_breakwater", "Tanimoto-Kojima, upright bottom above L.W.L.",
         [](design::DataSet& ds) {
             ds.waves.portPressureFormula = 1;
             ds.waves.lambdaMode[0] = ds.waves.lambdaMode[1] = 1;
             ds.waves.depthHPrimeLevel = 1.0;
         }},
        {"block_wall", "crest below H.W.L. (dynamic water pressure)",
         [](design::DataSet& ds) { ds.conditions.waveUpperLimitLevel = 1.0; }},
        {"caisson_breakwater", "sloping top by Sato, lambda 1.0 by Hmax/h, uplift by the face, partial factors 2007",
         [](design::DataSet& ds) {
             ds.waves.slopingTopFormula = 3;
             ds.waves.satoLambdaBySection = 1;
             ds.waves.slopeLowerEnd = {1.0, 0.5};
             ds.waves.slopeUpperEnd = {4.0, 5.5};
             ds.waves.lambdaMode[0] = 1;
             ds.waves.maximumWaveHeight[0] = 6.0;
             ds.conditions.upliftMode = 2;
             ds.conditions.CalculationMethod = 1;
         }},
        {"caisson_breakwater", "sloping top by Hosoyamada: lambda V raised to its lower bound, and 1.0",
         [](design::DataSet& ds) {
             ds.waves.slopingTopFormula = 1;
             ds.waves.slopeLowerEnd = {1.0, 4.0};
             ds.waves.slopeUpperEnd = {4.0, 5.5};
             ds.waves.significantWaveHeight[0] = 8.5;
         }},
        {"caisson_breakwater", "sloping top by Morihira, impulsive pressure with a deep d (alpha I1 < 0)",
         [](design::DataSet& ds) {
             ds.waves.slopingTopFormula = 2;
             ds.waves.slopeLowerEnd = {1.0, 0.5};
             ds.waves.slopeUpperEnd = {4.0, 5.5};
             ds.waves.impulsivePressure[1] = 1;
             ds.waves.impulsiveDepthDLevel = -16.0;
         }},
        {"caisson_breakwater", "incomplete cover of the wave-absorbing work",
         [](design::DataSet& ds) {
             // Its crest above both tide levels, the impulsive pressure taken, the crest's width.
             ds.waves.portPressureFormula = 2;
             ds.waves.depthDLevel = 3.0;
             ds.waves.impulsivePressure = {1, 1};
             ds.waves.moundShoulderWidth = 5.0;
             ds.conditions.upliftMode = 2;   // the uplift by the wave pressure on every face
         }},
        {"block_wall", "fishing port: standing and breaking waves, wave trough, d·w uplift",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.significantWaveHeight[0] = 2.0;
             ds.waves.significantWaveHeight[1] = 2.0;
             for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
             ds.conditions.upliftAboveTideMode = 1;
             ds.conditions.upliftAboveTideHeight = 0.5;
             ds.conditions.upliftFishingPortRule = 0;
         }},
        {"block_wall", "fishing port: standing wave without partial breaking, upright block",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[3] = 1;
             ds.waves.fishingPortOptions[4] = 1;
             ds.waves.significantWaveHeight[0] = 2.0;
             ds.conditions.upliftMode = 2;
         }},
        {"block_wall", "fishing port: along-wall wave",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[1] = 1;
         }},
        {"block_wall", "fishing port: absorbing works with a water chamber",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[5] = 1;
         }},
        {"block_wall", "fishing port: submerged breakwater",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[6] = 1;
         }},
        {"fishing_port_goda", "Goda 2015: wave trough, lambda under a wave-absorbing cover, impulsive pressure",
         [](design::DataSet& ds) {
             for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
             ds.waves.lambdaCalculation[0] = ds.waves.lambdaCalculation[1] = 2;
             ds.waves.impulsivePressure[0] = 1;
         }},
        {"caisson_tsunami", "tsunami: covered Tanimoto (computed and entered), drop behind the wall, NRIFE formula",
         [](design::DataSet& ds) {
             auto& ts = ds.tsunami;
             ts.formula[0][0] = 5;
             ts.coveredTanimotoComputed[0] = 1;
             ts.coveredTanimotoLambdaFormula[0] = 0;
             ts.coveredTanimotoGroundLevel[0] = -20.0;
             ts.backRise[0][0] = -1.0;
             ts.formula[0][1] = 3;
             ds.activeCases.caseSwitch[1][2][0] = 1;
             ts.formula[1][0] = 5;
             ts.amplitude[1] = 3.0;
             ts.coveredTanimotoComputed[1] = 0;
             ts.coveredTanimotoAlpha[1] = 2.5;
             ts.coveredTanimotoLambda[1] = 0.9;
             ts.coveredTanimotoLambdaFormula[1] = 1;
             ts.coveredTanimotoGroundLevel[1] = -20.0;
         }},
        // Engine pages outside the wave pages: the result summary table, other forces,
        // eccentric load, bearing, back fill, anchors, formwork and the check list's factor
        // tables.
        {"caisson_breakwater", "result summary table, other forces, reverse eccentricity",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.negativeEccentricityReaction = 1;
             // Two tide levels more, with no case of their own, for the table's tide lines.
             ds.tideLevels.names[2] = "M.W.L.";
             ds.tideLevels.inUse[2] = 1;
             ds.tideLevels.levels[2] = 0.9;
             ds.tideLevels.names[3] = "L.L.W.L.";
             ds.tideLevels.inUse[3] = 1;
             ds.tideLevels.levels[3] = -0.5;
             // The caisson built in three lifts, for the formwork's table of lifts.
             ds.blocks.slots[0].caisson.constructionPitchCount = 3;
             ds.blocks.slots[0].caisson.constructionPitches = {6.0, 6.0, 6.0, 0, 0, 0, 0, 0, 0};
         }},
        {"caisson_breakwater", "2007 method, other forces, reverse eccentricity",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.CalculationMethod = 1;
             ds.conditions.negativeEccentricityReaction = 1;
             sandWithEnteredFactors(ds.groundSections.sections[0]);
         }},
        {"caisson_breakwater", "2007 method, other forces, reverse eccentricity as uniform",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.CalculationMethod = 1;
             ds.conditions.negativeEccentricityReaction = 0;
         }},
        {"caisson_tsunami", "2018 method, result summary table, entered bearing factors",
         [](design::DataSet& ds) {
             ds.report.resultListTable = 1;
             ds.conditions.CalculationMethod = 2;
             sandWithEnteredFactors(ds.groundSections.sections[0]);
         }},
        {"caisson_breakwater", "SCP-improved ground, sand with phi from N, reverse eccentricity as uniform, back fill by coefficient",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.negativeEccentricityReaction = 0;
             setBackFill(ds, 1, 5, {-10.0, 12.0, 4.0, 18.0, 10.0, 40.0, 15.0});
             design::GroundSection& sand = ds.groundSections.sections[0];
             sand.bearing.phiFormula = 3;   // phi = sqrt(12 N) + 25
             sand.bearing.meanN = 20.0;
             sand.bearing.frictionAngle = 40.5;
             ds.groundSections.sections[1] = improvedGround(4.0);
             ds.groundSections.GroundSectionCount = 2;
         }},
        {"caisson_berm", "high berm that takes the whole wave force",
         [](design::DataSet& ds) {
             ds.berm.loadSharingRatio = 0.0;
             ds.berm.crestLevel = -4.0;
             for (auto& tide : ds.berm.maxResistance) tide[1] = 2000.0;
         }},
        {"block_wall", "finite upper layer over clay and sand, SCP-improved ground, reverse eccentricity as uniform",
         [](design::DataSet& ds) { blockWallJudgedGround(ds, 0, true); }},
        {"block_wall", "limit shoulder width under reverse eccentricity",
         [](design::DataSet& ds) { blockWallJudgedGround(ds, 1, false); }},
        {"block_wall", "2007 method, clay",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 1;
             ds.groundSections.sections[0] = clayGround(0);
             ds.groundSections.sections[0].cohesion[0] = 0;
         }},
        {"block_wall", "2018 method, clay",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 2;
             ds.groundSections.sections[0] = clayGround(0);
             ds.groundSections.sections[0].cohesion[0] = 0;
         }},
        {"caisson_breakwater", "tie-bar anchor, its horizontal force and moment as loads, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 0, 0, 0, 85); }, kAnchorProducts},
        {"caisson_breakwater", "EHD anchor, its horizontal force and moment as resistances, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 1, 1, 1, 85); }, kAnchorProducts},
        {"caisson_breakwater", "anchor whose horizontal force is left out, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 0, 2, 1, 85); }, kAnchorProducts},
        {"caisson_breakwater", "vertical anchor, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 0, 0, 0, 90); }, kAnchorProducts},
        {"caisson_tsunami", "2018 method, tie-bar anchor, uplift, passive resistance",
         [](design::DataSet& ds) {
             anchorTheCaisson(ds, 0, 0, 0, 85);
             ds.anchor.upliftConsidered = 1;
             ds.conditions.CalculationMethod = 2;
         }, kAnchorProducts},
        {"caisson_tsunami", "2018 method, EHD anchor",
         [](design::DataSet& ds) {
             anchorTheCaisson(ds, 1, 1, 1, 85);
             ds.conditions.CalculationMethod = 2;
         }, kAnchorProducts},
        {"caisson_tsunami", "2018 method, anchor whose horizontal force is left out",
         [](design::DataSet& ds) {
             anchorTheCaisson(ds, 0, 2, 1, 85);
             ds.conditions.CalculationMethod = 2;
         }, kAnchorProducts},
        {"caisson_breakwater", "2007 method, wave only (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {0}, 1); }},
        {"caisson_breakwater", "2007 method, earthquake only (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {1}, 1); }},
        {"caisson_tsunami", "2007 method, tsunami only (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {2}, 1); }},
        {"caisson_tsunami", "2007 method, wave and tsunami (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {0, 2}, 1); }},
        {"caisson_tsunami", "2007 method, earthquake and tsunami (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {1, 2}, 1); }},
        {"block_wall_back_fill", "back fill by trial wedges under water and by blocks", backFillByWedgesAndBlocks},
        {"block_wall_back_fill", "2007 method, trial wedges split at the tide level",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 1;
             ds.conditions.backFillWaterSplitH19 = 1;
             setBackFill(ds, 0, 3, {2.5, 8.0, 6.0, 18.0, 10.0, 0.8, 15.0});
             setBackFill(ds, 1, 3, {-1.0, 4.0, 3.0, 18.0, 10.0, 0.8, 15.0});
             setBackFill(ds, 2, 3, {-1.0, 12.0, 4.0, 18.0, 10.0, 0.8, 15.0});
         }},
        {"caisson_n_value", "N values by layers with a unit weight per layer", layerUnitWeights},
        // Blocks of the other kinds and shapes, and check faces of their own: the wall
        // composition's per-room filling, top band, arbitrary shapes, lengths along the
        // wall, layer volumes; the outline buoyancy over a length and of a body alone.
        {"caisson_breakwater", "2 rooms across filled room by room, a top band",
         [](design::DataSet& ds) {
             editRoomedBlock(ds, 0, {7.4, 7.4}, {{0.5, 1.0}, {16.7, 16.2}}, [](design::CaissonEditorInput& in) {
                 in.topBand = {1.0, 0.2, 0.6, 0.3, 0.0};
             });
         }},
        {"caisson_breakwater", "3 rooms across filled room by room, a per-metre length",
         [](design::DataSet& ds) {
             editRoomedBlock(ds, 0, {4.8, 5.0, 4.8}, {{0.5, 0.8, 0.5}, {16.7, 16.4, 16.7}},
                             [](design::CaissonEditorInput& in) { in.equivalentLength = 20.0; });
         }},
        {"caisson_breakwater", "4 rooms across filled room by room, no footing",
         [](design::DataSet& ds) {
             editRoomedBlock(ds, 0, {3.6, 3.6, 3.6, 3.6}, {{0.5, 0.8, 0.8, 0.5}, {16.7, 16.4, 16.4, 16.7}},
                             [](design::CaissonEditorInput& in) {
                                 in.footingIndex = design::kNoFootingIndex;
                                 in.placementX = 1.0;
                             });
             // The bottom's check face now runs under the body alone.
             design::CheckPointRecord& p = ds.checkPoints.records[1];
             p.pointX[1] = p.frontToeX = 1.0;
             p.pointX[0] = p.rearToeX = 17.0;
         }},
        {"caisson_breakwater", "5 rooms across filled room by room",
         [](design::DataSet& ds) {
             editRoomedBlock(ds, 0, {2.84, 2.84, 2.84, 2.84, 2.84},
                             {{0.5, 0.5, 0.8, 0.5, 0.5}, {16.7, 16.7, 16.4, 16.7, 16.7}});
         }},
        {"block_wall", "cellular 2 rooms by room, chamfered lower block and upper block 2 m along the wall",
         [](design::DataSet& ds) {
             cellularRooms(ds, {2.95, 2.95});
             chamferTheLowerConcreteBlock(ds, 2.0);
             lengthenRectangle(ds, 4, 2.0);
         }},
        {"block_wall", "cellular 3 rooms by room, chamfered lower block",
         [](design::DataSet& ds) {
             cellularRooms(ds, {1.8, 2.0, 1.8});
             chamferTheLowerConcreteBlock(ds, 1.0);
         }},
        {"block_wall", "cellular 4 rooms by room, columns checked apart, 2007 method",
         [](design::DataSet& ds) {
             cellularRooms(ds, {1.325, 1.325, 1.325, 1.325});
             checkTheColumnsApart(ds, -2.0);
             ds.conditions.CalculationMethod = 1;
             // The earthquake at L.W.L. not examined: that tide's tables take one direction.
             for (auto& d : ds.activeCases.caseSwitch[1][1]) d = d == 1 ? 2 : d;
         }},
        {"block_wall", "cellular 5 rooms by room, layer-volume upper block, columns checked apart about another level",
         [](design::DataSet& ds) {
             cellularRooms(ds, {1.0, 1.0, 1.0, 1.0, 1.0});
             layeredUpperBlock(ds);
             checkTheColumnsApart(ds, 0.5);
         }},
        {"block_wall", "a catalogue block of an old wall file", importedCatalogueBlock},
        {"caisson_limit_state", "2007 method, the limit states alone",
         [](design::DataSet& ds) { onlyActions(ds, {}, 1); }},
        {"block_wall_back_fill", "trial wedge into the mound",
         [](design::DataSet& ds) {
             ds.conditions.backFillWaterSplitH19 = 1;
             setBackFill(ds, 0, 3, {2.5, 4.0, 1.0, 18.0, 10.0, 0.8, 15.0});
             ds.checkPoints.records[0].moundWidthAtPosition = 20.0;
             ds.checkPoints.records[0].moundThickness = 3.0;
         }},
        {"block_wall_back_fill", "trial wedge through the back slope, fishing-port earth pressure of wide and narrow fills",
         [](design::DataSet& ds) {
             ds.conditions.backFillWaterSplitH19 = 1;
             ds.conditions.backFillVerticalComponent = 1;
             setBackFill(ds, 0, 3, {4.0, 12.0, 1.0, 18.0, 16.0, 0.8, 15.0});
             setBackFill(ds, 1, 2, {2.0, 30.0, 25.0, 18.0, 10.0, 40.0, 15.0});
             setBackFill(ds, 2, 2, {-1.0, 2.0, 1.0, 18.0, 10.0, 40.0, 15.0});
         }},
    };
    return all;
}

}  // namespace engine::test
