// Every value that the design program writes into the condition file arrives in the right
// field of the engine. A design data set gets a distinct value in every field that the
// file carries (so that a value landing one field or one line off is caught), is saved
// as VEXJKN.CAL with saveProjectData, and the engine's reader reads that file; then the
// engine's fields are compared with the values sent, one pair per field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "engine/core/condition_reader.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "platform/textfile.h"

namespace engine {
namespace {

using test::EngineContextScope;
using test::ScratchFolder;

// Builds an indexed label for failure messages, so that a mismatch names the element and not just
// its array: at("tideLevel", 2) gives tideLevel[2].
std::string at(const std::string& what, int i) { return what + "[" + std::to_string(i) + "]"; }
// Applies the one-index form twice, first index first: at("berm", 2, 1) makes berm[2] and then
// berm[2][1]. A third index is added by wrapping the result once more, as the case switches in
// fillDataSet do.
std::string at(const std::string& what, int i, int j) { return at(at(what, i), j); }

// The table of pairs: each design field gets a value of its own and remembers the engine
// field that must end up holding it.
class Pairs {
public:
    // Values are unique over the whole data set: integers 101, 102, ... and reals
    // k + 0.25 with every third one negative (exact in binary and in short decimal text).
    int16_t nextInt() { return static_cast<int16_t>(100 + ++k_); }
    // Draws on the same counter as nextInt, so an integer and a real never use up the same k. With
    // k = 1, 2, 3, 4 drawn as reals the values are 1.25, 2.25, -3.25, 4.25. The quarter keeps a
    // real from ever equaling a generated integer.
    double nextReal() {
        // The counter moves before it is used, so the first value comes from k = 1. nextInt casts
        // 100 + k to 16 bits, which holds up to k = 32667; a data set that drew more values than
        // that would no longer get distinct integers.
        ++k_;
        const double v = k_ + 0.25;
        return k_ % 3 == 0 ? -v : v;
    }

    // Writes a fresh number into the design field at once and remembers the address of the engine
    // field, which is read much later, in check. The engine object must therefore stay at the same
    // address from the filling of the data set until after the file has been read.
    void link(const std::string& what, int16_t& sent, int& got) {
        sent = nextInt();
        // The number is copied into the pair rather than referred to, so the expected value stays
        // as it was sent even if the design data set changes afterwards. A double holds every
        // 16-bit integer exactly.
        pairs_.push_back({what, static_cast<double>(sent), &got});
    }
    // Real counterpart of the integer link. The overload is picked by the types of both fields, so
    // pairing a 16-bit design field with a double of the engine does not compile instead of
    // converting quietly.
    void link(const std::string& what, double& sent, double& got) {
        sent = nextReal();
        pairs_.push_back({what, sent, &got});
    }
    // A field set to a chosen value (a kind, a count, a code).
    void linkValue(const std::string& what, int16_t& sent, int& got, int16_t value) {
        // Used where a generated number will not do, because the value steers how much follows or
        // which kind of record it is: a count of 3 has to match the three rows that the caller
        // then fills. Such values are not unique, so they are weaker at showing a shift than the
        // generated ones around them.
        sent = value;
        pairs_.push_back({what, static_cast<double>(value), &got});
    }
    // A value the engine derives; `expected` is worked out by hand.
    void expect(const std::string& what, int& got, int expected) {
        // No design field is written here. The caller has to set whatever the engine derives the
        // value from, as is done for the haunch code and the chart slope.
        pairs_.push_back({what, static_cast<double>(expected), &got});
    }
    // The engine field binds by non-const reference, so its own type decides between the two
    // overloads; the type of the expected value does not.
    void expect(const std::string& what, double& got, double expected) {
        pairs_.push_back({what, expected, &got});
    }
    // Texts get no generated value, so the caller supplies one that is recognisable, mostly built
    // from the label or from the indices. They are kept in a list of their own because they are
    // compared as strings and not as numbers.
    void linkText(const std::string& what, std::string& sent, std::string& got, const std::string& value) {
        sent = value;
        texts_.push_back({what, value, &got});
    }
    // A field the file carries and the engine does not keep: it still gets a value of its
    // own, so that a reader that keeps it in the wrong place is caught by a neighbour.
    void send(int16_t& v) { v = nextInt(); }
    // Uses up a counter value like link but records no pair, so size does not count it. If the
    // reader put this number into a paired field, check would report that field with a number that
    // belongs to no recorded pair.
    void send(double& v) { v = nextReal(); }

    // Pairs two arrays element by element; the element types choose between the integer and the
    // real link, and the labels become what[0], what[1] and so on. Neither array is checked for
    // its length, so n must fit the shorter of the two.
    template <class D, class E>
    void links(const std::string& what, D* sent, E* got, int n) {
        for (int i = 0; i < n; ++i) link(at(what, i), sent[i], got[i]);
    }

    // To be called after the file has been read, since it looks through the stored pointers at
    // what the engine holds at that moment. Numbers are compared exactly, without a tolerance: the
    // generated values survive conversion to text and back, so a difference of any size means a
    // wrong value.
    void check() const {
        int wrong = 0;
        for (const Pair& p : pairs_) {
            // The variant has two alternatives, so when it does not hold an int pointer it must
            // hold a double pointer, and the second std::get cannot throw. Both kinds are brought
            // to double for a single comparison.
            const double got = std::holds_alternative<int*>(p.got) ? static_cast<double>(*std::get<int*>(p.got))
                                                                   : *std::get<double*>(p.got);
            // The increment sits behind the comparison, so wrong counts every mismatch, while the
            // message is limited to the first 60. One line read out of step can shift thousands of
            // fields, and with 500 mismatches the log shows 60 of them and the total below still
            // says 500.
            if (got != p.sent && ++wrong <= 60) ADD_FAILURE() << p.what << ": sent " << p.sent << ", engine holds " << got;
        }
        // Text mismatches are reported without a limit and do not enter the count of wrong
        // numbers.
        for (const TextPair& t : texts_)
            EXPECT_EQ(*t.got, t.sent) << t.what;
        // Gives the full number of mismatches next to the number of numeric pairs, which tells a
        // single misplaced field from a reader that lost its place.
        EXPECT_EQ(wrong, 0) << "fields in the wrong place, of " << pairs_.size();
    }
    // Numeric and text pairs together; values passed to send are left out. The test uses this to
    // make sure that the table has not shrunk.
    std::size_t size() const { return pairs_.size() + texts_.size(); }

private:
    // One expected number and the place where it must arrive. The pointer is not owned: it points
    // into the engine's tables, which must outlive the pair.
    struct Pair {
        std::string what;
        double sent;
        std::variant<int*, double*> got;
    };
    // The expected text is a copy; the engine string is looked up through the pointer only when
    // check runs.
    struct TextPair {
        std::string what;
        std::string sent;
        std::string* got;
    };
    // Shared by integers and reals over the whole data set. Adding or removing a field in the
    // middle therefore changes the values of the fields after it, which is harmless because
    // nothing depends on a particular generated number.
    int k_ = 0;
    std::vector<Pair> pairs_;
    std::vector<TextPair> texts_;
};

// Pairs one force row: a name and 28 numbers (7 single values, 5 factors, 15 flags and the passive
// switch). The label must have at least six characters, because the name is cut from its end; a
// shorter one would make substr throw.
void linkForceRow(Pairs& p, const std::string& what, design::OtherForceRow& d, OtherForceRow& e) {
    // The last six characters of the label are .r and the four-digit tag from linkForceTable, so
    // row 9 of case 12 is named 外力.r1209. Names thus differ within one table, and a row read into
    // the wrong case shows up in its text too.
    p.linkText(what + ".name", d.name, e.forceName, "外力" + what.substr(what.size() - 6));
    p.link(what + ".verticalForce", d.verticalForce, e.verticalForce);
    p.link(what + ".horizontalForce", d.horizontalForce, e.horizontalForce);
    p.link(what + ".positionX", d.positionX, e.forceX);
    p.link(what + ".positionY", d.positionY, e.forceY);
    p.link(what + ".momentEntered", d.momentEntered, e.momentMode);
    p.link(what + ".verticalMoment", d.verticalMoment, e.verticalMoment);
    p.link(what + ".horizontalMoment", d.horizontalMoment, e.horizontalMoment);
    p.links(what + ".partialFactors", d.partialFactors.data(), e.forceFactors, 5);
    p.links(what + ".checkPointFlags", d.checkPointFlags.data(), e.checkPointFlags, 15);
    p.link(what + ".passiveResistance", d.passiveResistance, e.passiveMode);
}

// Fills a force table whose rows are given sparsely, as pairs of case and row count. The design
// and engine tables are template parameters because the limit state, ordinary and trial forces
// have table types of their own with the same member names.
template <class DTable, class ETable>
void linkForceTable(Pairs& p, const std::string& what, DTable& d, ETable& e,
                    const std::vector<std::pair<int, int16_t>>& rowsPerCase, int cases) {
    // Walks through every case and not just the listed ones, so that the empty cases are also
    // checked to arrive with a count of 0.
    for (int c = 0; c < cases; ++c) {
        int16_t n = 0;
        // A case that is not listed keeps n = 0; if one were listed twice, the last entry would
        // win. With {{0, 1}, {12, 10}} case 0 gets one row, cases 1 to 11 none and case 12 ten.
        for (const auto& rc : rowsPerCase)
            if (rc.first == c) n = rc.second;
        p.linkValue(at(what + ".rowCounts", c), d.rowCounts[c], e.rowCount[static_cast<std::size_t>(c)], n);
        for (int r = 0; r < n; ++r) {
            char tag[32];
            // Two digits each for case and row keep the tag at four characters for numbers up to
            // 99, which the name in linkForceRow counts on. Case 3, row 7 gives 0307.
            std::snprintf(tag, sizeof tag, "%02d%02d", c, r);
            linkForceRow(p, what + ".c" + std::to_string(c) + ".r" + tag, d.rows[c][r],
                         e.rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        }
    }
}

// The per-set wave values shared by the waves of the tide levels and the wave sets.
template <class Arrays>
void linkWaveSet(Pairs& p, const std::string& what, Arrays& d, int i, WaveSet& e, bool withTail) {
    // The design side keeps one array per quantity, indexed by the wave, while the engine keeps
    // one record per wave. Index i therefore picks an element from many arrays on the left and the
    // record is already chosen on the right; a reader that mixed up two waves would fail in every
    // quantity.
    p.link(at(what + ".breakingEffect", i), d.breakingEffect[i], e.breakingEffect);
    p.link(at(what + ".significantWaveHeight", i), d.significantWaveHeight[i], e.h13);
    p.link(at(what + ".maximumWaveHeight", i), d.maximumWaveHeight[i], e.hmax);
    p.link(at(what + ".waveLengthMode", i), d.waveLengthMode[i], e.waveLengthMode);
    p.link(at(what + ".wavePeriod", i), d.wavePeriod[i], e.period);
    p.link(at(what + ".waveLength", i), d.waveLength[i], e.waveLength);
    p.link(at(what + ".incidenceAngle", i), d.incidenceAngle[i], e.incidentAngle);
    p.link(at(what + ".frontGroundLevel", i), d.frontGroundLevel[i], e.groundLevelAtH);
    p.link(at(what + ".offshoreGroundLevel", i), d.offshoreGroundLevel[i], e.groundLevelAtHb);
    p.link(at(what + ".impulsivePressure", i), d.impulsivePressure[i], e.impulsiveBreaking);
    p.link(at(what + ".impulsiveDepthSource", i), d.impulsiveDepthSource[i], e.impulsiveDepthMode);
    p.link(at(what + ".impulsiveDepth", i), d.impulsiveDepth[i], e.impulsiveDepth);
    p.link(at(what + ".impulsiveWaveLength", i), d.impulsiveWaveLength[i], e.impulsiveWaveLength);
    p.link(at(what + ".lambdaMode", i), d.lambdaMode[i], e.lambdaMode);
    // Three factors per wave, stored as a row of the design table; they take three consecutive
    // counter values, so an exchange among them is seen as well.
    p.links(at(what + ".lambdaFactors", i), d.lambdaFactors[i].data(), e.lambdas, 3);
    p.link(at(what + ".pressureAlpha1", i), d.pressureAlpha1[i], e.alpha1);
    p.link(at(what + ".pressureAlpha2", i), d.pressureAlpha2[i], e.alpha2);
    p.link(at(what + ".maximumHeightWithin5H", i), d.maximumHeightWithin5H[i], e.alphaThird);
    if (!withTail) return;
    // The values from here on are paired only when the caller asks for the tail.
    p.link(at(what + ".lambda0", i), d.lambda0[i], e.lambda0);
    p.link(at(what + ".lambdaCalculation", i), d.lambdaCalculation[i], e.lambdaCalcMode2);
    p.link(at(what + ".equivalentDeepWaterHeight", i), d.equivalentDeepWaterHeight[i], e.equivalentDeepwaterHeight);
}

// The design table and the engine array may have different capacities, so N and M are deduced
// separately. The number of sets is the caller's choice and must fit both, since the subscripts
// are not checked.
template <std::size_t N, std::size_t M>
void linkWaveSetTable(Pairs& p, const std::string& what, design::WaveSetTable<N>& d,
                      std::array<WaveSet, M>& e, WaveGroupValues& g, int sets) {
    for (int i = 0; i < sets; ++i) {
        linkWaveSet(p, what, d, i, e[static_cast<std::size_t>(i)], true);
        // The level is paired outside linkWaveSet because it exists for the wave sets but not for
        // the waves of the tide levels, which share that function.
        p.link(at(what + ".setLevel", i), d.setLevel[i], e[static_cast<std::size_t>(i)].tideLevel);
    }
    // From here on the values belong to the table as a whole and are paired once, with the
    // engine's group record, whatever the number of sets.
    p.link(what + ".depthHPrimeLevel", d.depthHPrimeLevel, g.groundLevelAtHPrime);
    p.link(what + ".depthDLevel", d.depthDLevel, g.absorberCrestOrDLevel);
    p.link(what + ".moundShoulderWidth", d.moundShoulderWidth, g.bermWidth);
    p.links(what + ".fishingPortOptions", d.fishingPortOptions.data(), g.waveSwitches, 7);
    p.link(what + ".troughCheckMode", d.troughCheckMode, g.troughCheckMode);
    p.link(what + ".overtopping", d.overtopping, g.crownHeightMode);
}

// Pairs the filling layers of a block with rooms. Both caisson parts bind to the RoomedBlockFields
// parameter, so the ordinary and the sloping-top caisson share this code. The label must have at
// least two characters, since its end goes into the layer names.
void linkFillLayers(Pairs& p, const std::string& what, design::RoomedBlockFields& d, BlockRecord& e, int layers,
                    int rooms) {
    // The count goes first with the chosen number of layers, and the loop fills exactly that many,
    // so the count and the content of the data set agree.
    p.linkValue(what + ".fillingLayerCount", d.fillingLayerCount, e.fillLayerCount, static_cast<int16_t>(layers));
    for (int j = 0; j < layers; ++j) {
        FillLayer& l = e.fillLayers[j];
        // The name joins the layer number and the last two characters of the label: layer 0 of
        // slot2 becomes 中詰0t2 and layer 1 of slot19 becomes 中詰119. Layers of different blocks
        // therefore cannot be exchanged unnoticed.
        p.linkText(at(what + ".fillingLayerNames", j), d.fillingLayerNames[j], l.layerName,
                   "中詰" + std::to_string(j) + what.substr(what.size() - 2));
        // One thickness per room and layer. With 8 layers and 10 rooms this makes 80 distinct
        // values, enough to reveal a table read by columns instead of by rows.
        p.links(at(what + ".fillingLayerThickness", j), d.fillingLayerThickness[j].data(), l.layerThickness, rooms);
        p.link(at(what + ".fillingSaturatedUnitWeight", j), d.fillingSaturatedUnitWeight[j], l.saturatedUnitWeight);
        p.link(at(what + ".fillingWetUnitWeight", j), d.fillingWetUnitWeight[j], l.wetUnitWeight);
        p.link(at(what + ".fillingSubmergedUnitWeight", j), d.fillingSubmergedUnitWeight[j], l.submergedUnitWeight);
        p.link(at(what + ".fillingMaterialClass", j), d.fillingMaterialClass[j], l.partialFactorClass);
        p.link(at(what + ".fillingPullOutSwitch", j), d.fillingPullOutSwitch[j], l.pullOutSwitch);
    }
}

// Pairs one wall opening: its switch, two heights and eight widths. The switch gets a generated
// number above 100 and not 0 or 1, so the engine has to keep the number itself and not merely
// whether it is set.
void linkSlit(Pairs& p, const std::string& what, design::SlitShape& d, SlitOpening& e) {
    p.link(what + ".present", d.present, e.present);
    p.link(what + ".depthFromTop", d.depthFromTop, e.distanceFromTop);
    p.link(what + ".openingHeight", d.openingHeight, e.openingHeight);
    p.links(what + ".openingWidths", d.openingWidths.data(), e.openingWidths, 8);
}

// Kinds 2 and 3; rooms 9 and 10 of a caisson come from the added-room section.
void linkCaisson(Pairs& p, design::DataSet& ds, int slot, int16_t kind, int layers) {
    const std::string what = "slot" + std::to_string(slot);
    design::BlockRecord& rec = ds.blocks.slots[slot];
    // The engine record is fetched before the file is read, and its fields are paired by address;
    // the reader has to fill this same record for the comparison to succeed.
    BlockRecord& e = block(slot);
    // The kind is a chosen value, as it decides which of the block's parts is in use. A generated
    // number would not select the caisson part that is filled below.
    p.linkValue(what + ".blockType", rec.blockType, e.kind, kind);
    design::CaissonBlockPart& d = rec.caisson;
    p.linkText(what + ".name", d.name, e.name, kind == 2 ? "ケーソン" : "セルラー");
    p.link(what + ".footingType", d.footingType, e.footingType);
    p.link(what + ".unitWeights[0]", d.unitWeights[0], e.aboveWaterUnitWeight);
    p.link(what + ".unitWeights[1]", d.unitWeights[1], e.caissonSubmergedUnitWeight);
    // Weights 2 to 5 have no pair in this kind of block, yet they get numbers of their own. If the
    // reader took one of them for weight 0 or 1, the comparison of those two would fail.
    for (int i = 2; i < 6; ++i) p.send(d.unitWeights[i]);
    p.link(what + ".placementX", d.placementX, e.placementX);
    p.link(what + ".placementY", d.placementY, e.placementY);
    p.link(what + ".labelX", d.labelX, e.labelX);
    p.link(what + ".labelY", d.labelY, e.labelY);
    p.send(d.centroidX);
    p.send(d.centroidY);
    p.link(what + ".materialClass", d.materialClass, e.partialFactorClass);
    // Letters run against the slots: with the twenty slots behind A to T, slot 2 gets 17 and slot
    // 3 gets 16. As 19 - s never equals s for a whole number, a table that held the plain slot
    // number would be noticed.
    p.linkValue(what + ".letter", ds.blocks.BlockLetterIndex[slot], blockTable.drawingOrder[static_cast<std::size_t>(slot)],
                static_cast<int16_t>(kBlockSlots - 1 - slot));   // a letter A-T of its own
    p.link(what + ".height", d.height, e.caissonHeight);
    p.link(what + ".bottomSlabThickness", d.bottomSlabThickness, e.bottomSlabThickness);
    p.link(what + ".footingHeight", d.footingHeight, e.footingHeight);
    p.send(d.verticalReserve);
    p.link(what + ".width", d.width, e.caissonWidth);
    p.link(what + ".footingLength", d.footingLength, e.footingLength);
    p.link(what + ".sideWallThicknessTransverse", d.sideWallThicknessTransverse, e.sideWallThicknessAcross);
    p.link(what + ".partitionThicknessTransverse", d.partitionThicknessTransverse, e.partitionThicknessAcross);
    p.link(what + ".length", d.length, e.caissonLength);
    p.link(what + ".sideWallThicknessLongitudinal", d.sideWallThicknessLongitudinal, e.sideWallThicknessAlong);
    p.link(what + ".partitionThicknessLongitudinal", d.partitionThicknessLongitudinal, e.partitionThicknessAlong);
    p.link(what + ".mEquivalentLength", d.mEquivalentLength, e.meterLength);
    p.link(what + ".haunchWidth", d.haunchWidth, e.verticalHaunch);
    p.link(what + ".haunchHeight", d.haunchHeight, e.horizontalHaunch);
    p.link(what + ".footingHaunch", d.footingHaunch, e.footingHaunch);
    p.send(d.haunchReserve);
    // The two room counts differ, 10 across and 9 along, so that exchanging the directions is
    // caught.
    p.linkValue(what + ".roomCountTransverse", d.roomCountTransverse, e.roomsAcross, 10);
    p.linkValue(what + ".roomCountLongitudinal", d.roomCountLongitudinal, e.roomsAlong, 9);
    const int rooms = kind == 2 ? 10 : 8;   // a cellular block carries rooms 1 to 8 only
    p.links(what + ".roomWidthsTransverse", d.roomWidthsTransverse.data(), e.roomWidths, rooms);
    // As many lengths as widths are paired, although the count along is 9: for a caisson the tenth
    // length must arrive too. The engine is thus expected to keep the room values the file carries
    // and not to stop at the count.
    p.links(what + ".roomWidthsLongitudinal", d.roomWidthsLongitudinal.data(), e.roomLengths, rooms);
    p.link(what + ".fillingThicknessPerRoom", d.fillingThicknessPerRoom, e.caissonCheckListSwitch);
    linkFillLayers(p, what, d, e, layers, rooms);
    p.link(what + ".sideWallMode", d.sideWallMode, e.sideWallOption);
    linkSlit(p, what + ".outsideWallSlit", d.outsideWallSlit, e.outsideSideWallSlit);
    linkSlit(p, what + ".insideWallSlit", d.insideWallSlit, e.insideSideWallSlit);
    // The spare slit is filled with eleven numbers but has no engine counterpart. They are there
    // to turn up in a neighboring slit if the reader should take one slit for another.
    p.send(d.spareSlit.present);
    p.send(d.spareSlit.depthFromTop);
    p.send(d.spareSlit.openingHeight);
    for (int i = 0; i < 8; ++i) p.send(d.spareSlit.openingWidths[i]);
    linkSlit(p, what + ".transversePartitionSlit", d.transversePartitionSlit, e.partitionSlit);
    linkSlit(p, what + ".transverseSideWallSlit", d.transverseSideWallSlit, e.crossSideWallSlit);
    p.link(what + ".topBandPresent", d.topBandPresent, e.topBandOn);
    p.link(what + ".topBandLoweredPartitions", d.topBandLoweredPartitions, e.partitionsLowered);
    p.link(what + ".topBandHeight", d.topBandHeight, e.bandHeight);
    p.link(what + ".topBandDepthFromTop", d.topBandDepthFromTop, e.bandDepthFromCrown);
    p.link(what + ".topBandHaunchHeight", d.topBandHaunchHeight, e.bandHaunchHeight);
    p.link(what + ".topBandSideWallThickness", d.topBandSideWallThickness, e.bandSideWallWidening);
    p.link(what + ".topBandPartitionThickness", d.topBandPartitionThickness, e.bandPartitionWidening);
    // The count is set to 8, the full number of heights paired on the next line.
    p.linkValue(what + ".constructionPitchCount", d.constructionPitchCount, e.constructionSectionCount, 8);
    p.links(what + ".constructionPitches", d.constructionPitches.data(), e.constructionSectionHeights, 8);
}

// Counterpart of linkCaisson for kind 9, working on the slopingTop part of the record. It repeats
// the common fields because the two design parts order and name their dimensions differently, for
// example separate front and rear walls here instead of one side wall thickness.
void linkSlopingTopCaisson(Pairs& p, design::DataSet& ds, int slot, int layers) {
    const std::string what = "slot" + std::to_string(slot);
    design::BlockRecord& rec = ds.blocks.slots[slot];
    BlockRecord& e = block(slot);
    p.linkValue(what + ".blockType", rec.blockType, e.kind, 9);
    design::SlopingTopCaissonPart& d = rec.slopingTop;
    p.linkText(what + ".name", d.name, e.name, "斜面ケーソン");
    p.link(what + ".footingType", d.footingType, e.footingType);
    p.link(what + ".unitWeights[0]", d.unitWeights[0], e.aboveWaterUnitWeight);
    p.link(what + ".unitWeights[1]", d.unitWeights[1], e.caissonSubmergedUnitWeight);
    // Sent without a pair, as in linkCaisson: weights 2 to 5 only serve to expose a reader that
    // picks the wrong one.
    for (int i = 2; i < 6; ++i) p.send(d.unitWeights[i]);
    p.link(what + ".placementX", d.placementX, e.placementX);
    p.link(what + ".placementY", d.placementY, e.placementY);
    p.link(what + ".labelX", d.labelX, e.labelX);
    p.link(what + ".labelY", d.labelY, e.labelY);
    p.send(d.centroidX);
    p.send(d.centroidY);
    p.link(what + ".materialClass", d.materialClass, e.partialFactorClass);
    p.linkValue(what + ".letter", ds.blocks.BlockLetterIndex[slot], blockTable.drawingOrder[static_cast<std::size_t>(slot)],
                static_cast<int16_t>(kBlockSlots - 1 - slot));   // a letter A-T of its own
    p.link(what + ".height", d.height, e.caissonHeight);
    p.link(what + ".bottomSlabThickness", d.bottomSlabThickness, e.bottomSlabThickness);
    p.link(what + ".slopeHeight", d.slopeHeight, e.slopeHeight);
    p.link(what + ".firstPartitionDrop", d.firstPartitionDrop, e.firstPartitionDrop);
    p.link(what + ".width", d.width, e.caissonWidth);
    p.link(what + ".frontWallThickness", d.frontWallThickness, e.frontWallThickness);
    p.link(what + ".rearWallThickness", d.rearWallThickness, e.rearWallThickness);
    p.link(what + ".partitionThicknessTransverse", d.partitionThicknessTransverse, e.partitionThicknessAcross);
    p.link(what + ".slopingWallThickness", d.slopingWallThickness, e.slopedWallThickness);
    p.link(what + ".length", d.length, e.caissonLength);
    p.link(what + ".sideWallThicknessLongitudinal", d.sideWallThicknessLongitudinal, e.sideWallThicknessAlong);
    p.link(what + ".partitionThicknessLongitudinal", d.partitionThicknessLongitudinal, e.partitionThicknessAlong);
    p.link(what + ".mEquivalentLength", d.mEquivalentLength, e.meterLength);
    p.link(what + ".haunchWidth", d.haunchWidth, e.haunchLeg);
    p.link(what + ".slopingHaunchWidth", d.slopingHaunchWidth, e.slopedHaunchThickness);
    p.link(what + ".slopingHaunchEndLength", d.slopingHaunchEndLength, e.endHaunchLength);
    // The haunch code 2 (triangular without an end part) gives the haunch kind 2.
    d.slopingHaunchShape = 2;
    // One design value is checked in two engine fields, the code as it was read and the kind
    // derived from it. It is set by hand because the derived result can be stated only for a known
    // code.
    p.expect(what + ".slopingHaunchShape", e.haunchCode, 2.0);
    p.expect(what + ".haunchKind", e.haunchKind, 2);
    p.link(what + ".footingLength", d.footingLength, e.footingLength);
    p.link(what + ".footingHeight", d.footingHeight, e.footingHeight);
    p.link(what + ".footingHaunch", d.footingHaunch, e.footingHaunch);
    p.send(d.footingReserve);
    p.link(what + ".slopeAngle", d.slopeAngle, e.slopeAngle);
    // Again two different counts, 10 and 7, and the 7 also differs from the 9 of linkCaisson. All
    // ten widths and ten lengths are paired below whatever the counts say.
    p.linkValue(what + ".roomCountTransverse", d.roomCountTransverse, e.roomsAcross, 10);
    p.linkValue(what + ".roomCountLongitudinal", d.roomCountLongitudinal, e.roomsAlong, 7);
    p.links(what + ".roomWidthsTransverse", d.roomWidthsTransverse.data(), e.roomWidths, 10);
    p.links(what + ".roomWidthsLongitudinal", d.roomWidthsLongitudinal.data(), e.roomLengths, 10);
    p.link(what + ".fillingThicknessPerRoom", d.fillingThicknessPerRoom, e.caissonCheckListSwitch);
    linkFillLayers(p, what, d, e, layers, 10);
}

// Pairs one shape of the block library, with the sizes of its three tables chosen by the caller.
// Layers are counted from 0, but points and segments from 1, on both sides; a maintainer who
// changes a loop has to keep that difference.
void linkShape(Pairs& p, const std::string& what, design::BlockShape& d, BlockShape& e, int layers, int points,
               int segments) {
    p.linkText(what + ".name", d.name, e.shapeName, "形状" + what);
    p.linkText(what + ".kind", d.kind, e.shapeKind, "種類" + what);
    p.link(what + ".width", d.width, e.shapeWidth);
    p.link(what + ".height", d.height, e.shapeHeight);
    p.link(what + ".depth", d.depth, e.shapeDepth);
    p.link(what + ".volume", d.volume, e.shapeVolume);
    p.link(what + ".centroidX", d.centroidX, e.shapeCentroidX);
    p.link(what + ".centroidY", d.centroidY, e.shapeCentroidY);
    p.link(what + ".centroidPerLayer", d.centroidPerLayer, e.layerCentroidSwitch);
    // The three counts of the shape are set to the caller's numbers, since the rows that follow
    // must be as many as the count announces.
    p.linkValue(what + ".layerCount", d.layerCount, e.layerCount, static_cast<int16_t>(layers));
    for (int r = 0; r < layers; ++r) {
        p.link(at(what + ".layerHeight", r), d.layerHeight[r], e.layers[r].height);
        p.link(at(what + ".layerDeltaVolume", r), d.layerDeltaVolume[r], e.layers[r].deltaVolume);
        p.link(at(what + ".layerVolume", r), d.layerVolume[r], e.layers[r].volume);
        p.link(at(what + ".layerCentroidX", r), d.layerCentroidX[r], e.layers[r].centroidX);
    }
    // Elements 1 to points are used, so the arrays need room for points + 1 elements; element 0 is
    // neither set nor compared.
    p.linkValue(what + ".pointCount", d.pointCount, e.shapePointCount, static_cast<int16_t>(points));
    for (int k = 1; k <= points; ++k) {
        p.link(at(what + ".pointX", k), d.pointX[k], e.pointX[k]);
        p.link(at(what + ".pointY", k), d.pointY[k], e.pointY[k]);
    }
    // The start and end of a segment get generated numbers above 100, while the shapes here have
    // at most 99 points. They refer to no existing point, so the test relies on the reader storing
    // them as they are and not following them.
    p.linkValue(what + ".segmentCount", d.segmentCount, e.shapeRowCount, static_cast<int16_t>(segments));
    for (int k = 1; k <= segments; ++k) {
        p.link(at(what + ".segmentStart", k), d.segmentStart[k], e.shapeRows[k].segmentStart);
        p.link(at(what + ".segmentEnd", k), d.segmentEnd[k], e.shapeRows[k].segmentEnd);
        p.link(at(what + ".segmentKind", k), d.segmentKind[k], e.shapeRows[k].segmentKind);
    }
}

// Pairs one ground section. The kind and the layer count are given by the caller; everything else
// gets generated numbers, including switches such as the bearing method, which must be stored
// unchanged.
void linkGroundSection(Pairs& p, const std::string& what, design::GroundSection& d, GroundSection& e, int kind,
                       int layers) {
    p.linkValue(what + ".groundKind", d.groundKind, e.groundKind, static_cast<int16_t>(kind));
    // The design side keeps three pairs of unit weights and the engine a flat row of six: pair 1,
    // w 0 goes to element 2, and pair 2, w 1 to element 5.
    for (int pair = 0; pair < 3; ++pair)
        for (int w = 0; w < 2; ++w)
            p.link(at(what + ".unitWeights", pair, w), d.unitWeights[pair][w], e.foundationUnitWeights[2 * pair + w]);
    p.links(what + ".embedment", d.embedment.data(), e.embedmentDepths, 4);
    p.link(what + ".shapeFactor", d.bearing.shapeFactor, e.shapeFactor);
    p.link(what + ".nGamma", d.bearing.nGamma, e.bearingNgamma);
    p.link(what + ".nQ", d.bearing.nQ, e.bearingNq);
    p.link(what + ".factorSource", d.bearing.factorSource, e.bearingFactorMode);
    p.link(what + ".frictionAngle", d.bearing.frictionAngle, e.frictionAngle);
    p.link(what + ".meanN", d.bearing.meanN, e.meanN);
    p.link(what + ".phiFormula", d.bearing.phiFormula, e.phiFormula);
    // The three cohesion values do not arrive under one name: element 0 is the increase, element 1
    // the cohesion itself and element 2 the reference level.
    p.link(what + ".cohesion[0]", d.cohesion[0], e.cohesionIncrease);
    p.link(what + ".cohesion[1]", d.cohesion[1], e.cohesion);
    p.link(what + ".cohesion[2]", d.cohesion[2], e.cohesionReferenceLevel);
    p.links(what + ".scp", d.scp.data(), e.scpValues, 8);
    p.links(what + ".moundGeometry", d.moundGeometry.data(), e.moundShoulders, 8);
    p.link(what + ".bearingMethod[0]", d.bearingMethod[0], e.bearingMethod);
    p.link(what + ".bearingMethod[1]", d.bearingMethod[1], e.finiteLayerGammaMode);
    p.links(what + ".rockBearing", d.rockBearing.data(), e.rockBearing, 3);
    p.linkValue(what + ".nLayers.count", d.nLayers.count, e.layerCount, static_cast<int16_t>(layers));
    for (int r = 0; r < layers; ++r) {
        // A layer row stands in the engine in the order of its file line.
        double* v = e.layers[r].values;
        // Six design columns become the six elements of one engine row. Within a row the values
        // are consecutive numbers of the counter, so even two neighboring columns that changed
        // places are told apart.
        p.link(at(what + ".level", r), d.nLayers.level[r], v[0]);
        p.link(at(what + ".nValue", r), d.nLayers.nValue[r], v[1]);
        p.link(at(what + ".thickness", r), d.nLayers.thickness[r], v[2]);
        p.link(at(what + ".unitWeight", r), d.nLayers.unitWeight[r], v[3]);
        p.link(at(what + ".overburden", r), d.nLayers.overburden[r], v[4]);
        p.link(at(what + ".frictionAngle", r), d.nLayers.frictionAngle[r], v[5]);
    }
    p.link(what + ".summary.flag", d.nLayerSummary.flag, e.averagingMode);
    p.links(what + ".summary.values", d.nLayerSummary.values.data(), e.averagingValues, 6);
}

// Pairs one record of entered pressures: up to eight segments on each of two faces, the uplift
// values and the buoyancy values. The tsunami flag says which engine table the record belongs to,
// and k varies the number of segments.
void linkIntensityRecord(Pairs& p, const std::string& what, design::PressureIntensityRecord& d, IntensitySet& e,
                         bool tsunami, int k) {
    // The counts vary with k so that empty, short and full faces occur and the two faces differ: k
    // = 0 gives 0 and 1, k = 1 gives 1 and 2, k = 2 gives 2 and 0, and k = 5 gives 8 and 0. A
    // reader that assumed a fixed number of lines would lose its place.
    const int16_t counts[2] = {static_cast<int16_t>(k == 5 ? 8 : k % 3), static_cast<int16_t>((k + 1) % 3)};
    for (int face = 0; face < 2; ++face) {
        p.linkValue(at(what + ".segmentCount", face), d.segmentCount[face], e.intensityRowCount[face], counts[face]);
        for (int s = 0; s < counts[face]; ++s) {
            // In this loop ds is the segment and not the data set of the other functions.
            design::PressureSegment& ds = d.segments[face][s];
            IntensityRow& er = e.rows[face][s];
            p.link(at(what + ".upperLevel", face, s), ds.upperLevel, er.upperLevel);
            p.link(at(what + ".lowerLevel", face, s), ds.lowerLevel, er.lowerLevel);
            p.link(at(what + ".upperIntensity", face, s), ds.upperIntensity, er.upperIntensity);
            p.link(at(what + ".lowerIntensity", face, s), ds.lowerIntensity, er.lowerIntensity);
        }
    }
    // Fifteen rows of four values, filled and paired in full whatever the segment counts are.
    for (int c = 0; c < 15; ++c) p.links(at(what + ".uplift", c), d.uplift[c].data(), e.upliftIntensity[c], 4);
    // The engine keeps the buoyancy switch for tsunami records only. A wave record still gets a
    // number there, so that both kinds are filled alike and the number would show if it landed in
    // a compared field.
    if (tsunami)
        p.link(what + ".buoyancyMode", d.buoyancyMode, e.tsunamiBuoyancyMode);
    else
        p.send(d.buoyancyMode);
    p.send(d.buoyancyFrontLevel);
    p.send(d.buoyancyBackLevel);
}

// Fills `ds` and records the pairs; the engine's tables must be open (and zero).
void fillDataSet(design::DataSet& ds, Pairs& p) {
    // The addresses recorded below lead into the engine's global tables, so the engine context has
    // to be open before this function is called and must remain open until check has run.
    ConditionData& c = condition;

    // ---- header
    ds.header.DataTitle = "題";
    // The header title and the working name get different texts, so the comparison two lines down
    // shows which of them reached the engine: the name has to win.
    ds.working.DataName = "往復テスト断面";      // a titled data set is written under its name
    p.expect("DataVersion", c.dataVersion, 6013);
    p.linkText("DataTitle", ds.working.DataName, c.dataTitle, "往復テスト断面");
    p.linkText("DataComment", ds.header.DataComment, c.jobName, "往復テスト業務");
    p.link("DesignStandard", ds.conditions.DesignStandard, c.designStandard);
    p.link("CalculationMethod", ds.conditions.CalculationMethod, c.calculationMethod);
    p.send(ds.conditions.reservedMethodSwitch);
    design::H19PartialFactorTable& f = ds.h19Factors;
    // Ties each factor row of the design table to its row number in the engine. The design order
    // is not the engine order: the structural analysis factor goes to row 14, while the two
    // entries listed after it go to rows 12 and 13.
    struct Row { const char* name; design::H19FactorRow* row; int engineRow; };
    const Row rows[] = {{"frictionCoefficient", &f.frictionCoefficient, 0},
                        {"horizontalWaveForce", &f.horizontalWaveForce, 1},
                        {"verticalWaveForce", &f.verticalWaveForce, 2},
                        {"uplift", &f.uplift, 3},
                        {"tideLevel0", &f.tideLevel[0], 4}, {"tideLevel1", &f.tideLevel[1], 5},
                        {"tideLevel2", &f.tideLevel[2], 6}, {"tideLevel3", &f.tideLevel[3], 7},
                        {"unitWeight0", &f.unitWeight[0], 8}, {"unitWeight1", &f.unitWeight[1], 9},
                        {"unitWeight2", &f.unitWeight[2], 10}, {"unitWeight3", &f.unitWeight[3], 11},
                        {"structuralAnalysisFactor", &f.structuralAnalysisFactor, 14},
                        {"seismicCoefficient", &f.seismicCoefficient, 12},
                        {"dynamicWaterPressure", &f.dynamicWaterPressure, 13},
                        {"slidingResistance", &f.slidingResistance, 15}};
    // Sixteen rows of 13 columns make 208 factors. The rows listed cover the engine rows 0 to 15
    // once each.
    for (const Row& r : rows) p.links(std::string("h19.") + r.name, r.row->data(), c.h19Factors[r.engineRow], 13);
    // Separate design members become consecutive engine rows, so the order of this list is the
    // mapping: an entry moved here is expected in another row.
    design::ActionValues* bishop[] = {&f.surchargeQ, &f.sliceWeight, &f.tanPhi, &f.cohesion,
                                      &f.slipStructuralFactor, &f.sandyBearingResistance, &f.clayeyBearingResistance};
    for (int r = 0; r < 7; ++r) p.links(at("bishop", r), bishop[r]->data(), c.bishopFactors[r], 3);
    p.link("backFillStructuralFactor", f.backFillStructuralFactor, c.backFillAnalysisFactor);
    p.link("backFillSlidingResistance", f.backFillSlidingResistance, c.backFillSlidingResistanceFactor);
    p.link("pullOutStructuralFactor", f.pullOutStructuralFactor, c.pullOutAnalysisFactor);
    const char* tideNames[] = {"満潮位H", "干潮位L", "H.H.W.L.", "任意潮位"};
    // Each tide level carries its name, its height, a switch and six case switches, all tied to
    // the same index t, so a mix-up of two levels fails in several places at once.
    for (int t = 0; t < 4; ++t) {
        p.linkText(at("tideName", t), ds.tideLevels.names[t], c.tideNames[static_cast<std::size_t>(t)], tideNames[t]);
        p.link(at("tideLevel", t), ds.tideLevels.levels[t], c.tideLevels[t]);
        p.link(at("tideInUse", t), ds.tideLevels.inUse[t], c.tideInUse[t]);
        // The design side indexes a case by a and d, the engine by one number a * 2 + d: a = 0
        // gives 0 and 1, and a = 2 with d = 1 gives the last element, 5.
        for (int a = 0; a < 3; ++a)
            for (int d = 0; d < 2; ++d)
                p.link(at(at("caseSwitch", t, a), d), ds.activeCases.caseSwitch[t][a][d], c.activeCases[t][a * 2 + d]);
    }
    p.link("SeawaterUnitWeight", ds.conditions.SeawaterUnitWeight, c.seawaterUnitWeight);
    p.link("designSeismicCoefficients[0]", ds.conditions.designSeismicCoefficients[0], c.designSeismicCoefficient);
    // Coefficient 0 has an engine field; elements 1 to 7 just get distinct numbers, so that taking
    // the wrong one of the eight would be seen.
    for (int i = 1; i < 8; ++i) p.send(ds.conditions.designSeismicCoefficients[i]);
    design::RequiredSafetyFactorTable& sf = ds.safetyFactors;
    // As with the Bishop factors, the position in this list is the engine row: sliding is row 0
    // and the pull-out of the cellular block row 10. A new safety factor needs its place here and
    // the loop bound below changed with it.
    design::ActionValues* safety[] = {&sf.sliding, &sf.overturning, &sf.bearingSandy, &sf.bearingClayey,
                                      &sf.bearingScpSand, &sf.bearingScpClay, &sf.allowableToePressure,
                                      &sf.eccentricInclinedLoad, &sf.slidingWithBackFill,
                                      &sf.overturningWithBackFill, &sf.overturningCellularPullOut};
    for (int r = 0; r < 11; ++r) p.links(at("safetyFactors", r), safety[r]->data(), c.safetyFactors[r], 3);
    design::DesignConditions& dc = ds.conditions;
    p.link("waveUpperLimitMode", dc.waveUpperLimitMode, c.pressureTopMode);
    p.link("waveUpperLimitLevel", dc.waveUpperLimitLevel, c.pressureTopLevel);
    p.link("waveLowerLimitMode", dc.waveLowerLimitMode, c.pressureBottomMode);
    p.link("waveLowerLimitLevel", dc.waveLowerLimitLevel, c.pressureBottomLevel);
    p.link("backLowerLimitMode", dc.backLowerLimitMode, c.backPressureBottomMode);
    p.link("backLowerLimitLevel", dc.backLowerLimitLevel, c.backPressureBottomLevel);
    p.link("backUpperLimitMode", dc.backUpperLimitMode, c.backPressureTopMode);
    p.link("backUpperLimitLevel", dc.backUpperLimitLevel, c.backPressureTopLevel);
    p.link("pressureReductionMode", dc.pressureReductionMode, c.pressureReductionMode);
    p.link("pressureReductionRate", dc.pressureReductionRate, c.pressureReductionRate);
    p.link("pressureReductionUpperLevel", dc.pressureReductionUpperLevel, c.pressureReductionTop);
    p.link("pressureReductionLowerLevel", dc.pressureReductionLowerLevel, c.pressureReductionBottom);
    p.link("dynamicPressureGroundMode", dc.dynamicPressureGroundMode, c.dynamicPressureBaseMode);
    p.link("dynamicPressureGroundOutside", dc.dynamicPressureGroundOutside, c.dynamicPressureBaseFront);
    p.link("dynamicPressureGroundInside", dc.dynamicPressureGroundInside, c.dynamicPressureBaseBack);
    p.link("upliftFishingPortRule", dc.upliftFishingPortRule, c.fishingUpliftMode);
    p.link("upliftMode", dc.upliftMode, c.upliftMode);
    p.link("partialBreakingUpliftMode", dc.partialBreakingUpliftMode, c.partialBreakingUpliftMode);
    p.link("upliftAboveTideMode", dc.upliftAboveTideMode, c.upliftAboveTideMode);
    p.link("upliftAboveTideHeight", dc.upliftAboveTideHeight, c.upliftAboveTideHeight);
    p.link("overtoppingDepthMode", dc.overtoppingDepthMode, c.overtoppingDMode);
    p.link("depthLowerLimitMode", dc.depthLowerLimitMode, c.dLowerLimitMode);
    p.link("upliftReductionMode", dc.upliftReductionMode, c.upliftReductionMode);
    p.link("upliftReductionFactor", dc.upliftReductionFactor, c.upliftReductionFactor);
    p.link("upliftReductionTarget", dc.upliftReductionTarget, c.upliftReductionTarget);
    p.link("negativeEccentricityReaction", dc.negativeEccentricityReaction, c.negativeEccentricityReaction);
    p.link("negativeEccentricitySpread", dc.negativeEccentricitySpread, c.negativeEccentricitySpread);
    p.link("backSpreadAngleMode", dc.backSpreadAngleMode, c.backSpreadAngleMode);
    p.link("secondLayerReactionMode", dc.secondLayerReactionMode, c.secondLayerReactionMode);
    p.link("reactionWidthMode", dc.reactionWidthMode, c.reactionWidthMode);
    p.link("reactionWidth", dc.reactionWidth, c.reactionWidth);
    p.link("smallInclinationReport", dc.smallInclinationReport, c.bishopSmallInclination);
    p.link("backFillInBearing", dc.backFillInBearing, c.fishingBackFillInBearing);
    p.link("backFillWaterSplitFishing", dc.backFillWaterSplitFishing, c.fishingBackFillSplitMode);
    p.link("backFillVerticalComponent", dc.backFillVerticalComponent, c.fishingBackFillVertical);
    p.link("backFillResistanceLimit", dc.backFillResistanceLimit, c.backFillResistanceLimit);
    p.link("backFillWaterSplitH19", dc.backFillWaterSplitH19, c.h19BackFillSplitMode);
    p.link("cellularPullOutCheck", dc.cellularPullOutCheck, c.pullOutCheck);
    p.link("pullOutEarthPressureK", dc.pullOutEarthPressureK, c.pullOutEarthPressureCoefficient);
    p.link("pullOutFrictionF", dc.pullOutFrictionF, c.pullOutFrictionCoefficient);
    p.link("pullOutSurcharge", dc.pullOutSurcharge, c.pullOutSurcharge);
    // Three layers are announced and the loop below fills three. The design program stores them as
    // four parallel arrays, the engine as one record per layer.
    p.linkValue("pullOutLoadLayerCount", dc.pullOutLoadLayerCount, c.pullOutLoadCount, 3);
    for (int k = 0; k < 3; ++k) {
        p.link(at("pullOut.upperLevel", k), dc.pullOutLoadLayers.upperLevel[k], c.pullOutLoads[k].top);
        p.link(at("pullOut.lowerLevel", k), dc.pullOutLoadLayers.lowerLevel[k], c.pullOutLoads[k].bottom);
        p.link(at("pullOut.aboveWater", k), dc.pullOutLoadLayers.unitWeightAboveWater[k], c.pullOutLoads[k].unitWeightAbove);
        p.link(at("pullOut.underWater", k), dc.pullOutLoadLayers.unitWeightUnderWater[k], c.pullOutLoads[k].unitWeightBelow);
    }
    p.link("blockDivisionDirection", dc.blockDivisionDirection, c.arbitraryBlockSplitDirection);
    p.link("submergedBuoyancyMethod", dc.submergedBuoyancyMethod, c.caissonBuoyancyMethod);
    design::AnchorConditions& an = ds.anchor;
    p.link("anchorCheck", an.anchorCheck, c.anchorCheck);
    p.link("anchorAngle", an.anchorAngle, c.anchorAngle);
    p.link("anchorX", an.anchorX, c.anchorX);
    p.link("anchorY", an.anchorY, c.anchorY);
    p.link("anchorSpacing", an.anchorSpacing, c.anchorSpacing);
    // The reserved value stands between paired anchor values in this list, and its number would
    // give away a reader that stored it in one of them.
    p.send(an.anchorReserved);
    p.links("allowableBondStress", an.allowableBondStress.data(), c.bondStress, 3);
    p.link("peripheralFriction", an.peripheralFriction, c.frictionResistance);
    p.link("lengthRoundingUnit", an.lengthRoundingUnit, c.lengthRoundingUnit);
    p.link("minimumLength", an.minimumLength, c.minimumAnchorLength);
    p.links("anchorSafetyFactor", an.safetyFactor.data(), c.anchorSafetyFactors, 3);
    p.links("designTension", an.designTension.data(), c.designTension, 3);
    p.link("tensionPerCheckPoint", an.tensionPerCheckPoint, c.tensionMode);
    p.links("checkPointTension", an.checkPointTension.data(), c.tensionCheckPoints, 15);
    p.links("allowableLoadFactor", an.allowableLoadFactor.data(), c.allowableLoadSafetyFactors, 3);
    p.link("horizontalForceMode", an.horizontalForceMode, c.anchorHorizontalForceMode);
    p.link("horizontalMomentMode", an.horizontalMomentMode, c.anchorMomentMode);
    design::ReportSettings& rs = ds.report;
    p.link("checkPointNotation", rs.checkPointNotation, c.checkPointNotation);
    p.link("RoundingSwitches[0]", rs.RoundingSwitches[0], c.RoundingRuleSwitch);
    p.link("resultListFigure", rs.resultListFigure, c.summaryFigureSwitch);
    p.link("resultListTable", rs.resultListTable, c.summaryTableSwitch);
    p.link("caissonDesignMethod", rs.caissonDesignMethod, c.limitStateMode);
    p.link("CaseOrder", rs.CaseOrder, c.headingOrder);
    p.link("headingSwitch", rs.headingSwitch, c.headingPrint);
    // Case titles: the design program's columns 0, 1, 3, 4, 6, 7, 9, 10 are the engine's
    // 0, 1, 3, 4, 6, 7, 8, 9.
    const int columns[][2] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {6, 6}, {7, 7}, {9, 8}, {10, 9}};
    // Each title names its own place, such as 表題2-10 for row 2, design column 10, which must be
    // found in engine column 9. The design columns that the list leaves out get no title from
    // here.
    for (const auto& col : columns)
        for (int a = 0; a < 3; ++a)
            p.linkText(at("caseTitle", a, col[0]), ds.caseTitles.titles[a][col[0]],
                       c.caseTitles[static_cast<std::size_t>(a)][static_cast<std::size_t>(col[1])],
                       "表題" + std::to_string(a) + "-" + std::to_string(col[0]));

    // ---- "#波浪条件"
    design::WaveConditions& w = ds.waves;
    WaveConditions& ew = waveConditions;
    // The waves of the four tide levels go through the same function as the wave sets, because
    // both design types offer arrays with the same names.
    for (int t = 0; t < 4; ++t) linkWaveSet(p, "waves", w, t, ew.perTide[static_cast<std::size_t>(t)], true);
    p.link("depthHPrimeLevel", w.depthHPrimeLevel, ew.groundLevelAtHPrime);
    p.link("depthDLevel", w.depthDLevel, ew.absorberCrestOrDLevel);
    p.link("portPressureFormula", w.portPressureFormula, ew.waveFormulaKind);
    p.link("slopingTopFormula", w.slopingTopFormula, ew.slopingTopFormula);
    p.link("slopeLowerEnd.x", w.slopeLowerEnd[0], ew.slopingTopPointA[0]);
    p.link("slopeLowerEnd.y", w.slopeLowerEnd[1], ew.slopingTopPointA[1]);
    p.link("slopeUpperEnd.x", w.slopeUpperEnd[0], ew.slopingTopPointB[0]);
    p.link("slopeUpperEnd.y", w.slopeUpperEnd[1], ew.slopingTopPointB[1]);
    p.link("moundShoulderWidth", w.moundShoulderWidth, ew.bermWidth);
    p.send(w.seaBedSlope);
    p.links("fishingPortOptions", w.fishingPortOptions.data(), ew.waveSwitches, 7);
    p.link("troughCheckMode", w.troughCheckMode, ew.troughCheckMode);
    p.link("overtopping", w.overtopping, ew.crownHeightMode);
    p.link("fishingPortGoda", w.fishingPortGoda, ew.fishingPortFormula);

    // ---- "#津波条件"
    design::TsunamiConditions& ts = ds.tsunami;
    // Four tide levels with two directions each. The label carries t and d, so a failure tells at
    // once whether tide levels or directions were exchanged.
    for (int t = 0; t < 4; ++t) {
        for (int d = 0; d < 2; ++d) {
            TsunamiSet& e = tsunamiConditions.sets[t][d];
            const std::string what = at("tsunami", t, d);
            p.link(what + ".formula", ts.formula[t][d], e.tsunamiFormula);
            p.link(what + ".frontCorrection", ts.frontCorrection[t][d], e.alphaFront);
            p.link(what + ".backCorrection", ts.backCorrection[t][d], e.alphaRear);
            p.link(what + ".frontRise", ts.frontRise[t][d], e.etaFront);
            p.link(what + ".backRise", ts.backRise[t][d], e.etaRear);
        }
        p.link(at("tsunami.amplitude", t), ts.amplitude[t], tsunamiConditions.sets[t][0].tsunamiAmplitude);
        // The design side has one amplitude per tide level, which belongs to direction 0. The
        // record of direction 1 must hold 0 after reading, which fails if the reader copies the
        // amplitude to both directions.
        p.expect(at("tsunami.pullAmplitude", t), tsunamiConditions.sets[t][1].tsunamiAmplitude, 0.0);
    }

    // ---- "#波浪条件(限界状態時)" with the fatigue sets 16 and 17 of the added section
    design::LimitStateWaveConditions& ls = ds.limitStateWaves;
    LimitStateWaveConditions& el = limitStateWaves;
    // The two groups use the same function with 8 and 18 sets, but they are paired with separate
    // engine arrays and separate group records, so a fatigue value that ended up among the
    // ultimate sets is found.
    linkWaveSetTable(p, "ultimate", ls.ultimateSets, el.limitStateWaveSets, el.limitStateGroup, 8);
    p.send(ls.limitStateSwitch);
    // The count has to be 18 here for all the sets 0 to 17 to be in play, including the two that
    // come from a later section of the file.
    p.linkValue("fatigueSetCount", ls.fatigueSetCount, el.fatigueWaveCount, 18);
    linkWaveSetTable(p, "fatigue", ls.fatigueSets, el.fatigueWaveSets, el.fatigueGroup, 18);
    // Rows are placed in the first and the last of the 13 cases, one and ten of them, which leaves
    // eleven empty cases in between. This tests both ends of the table as well as the stepping
    // over cases without rows.
    linkForceTable(p, "limitStateForces", ds.limitStateForces, limitStateForces, {{0, 1}, {12, 10}}, 13);

    // ---- "#入力強度"
    design::PressureIntensityTable& in = ds.intensities;
    p.link("intensitySource", in.intensitySource, pressureIntensities.intensitySwitch);
    // Wave and tsunami records are paired in turn, so their generated numbers interleave and a
    // value in the wrong table cannot match by chance.
    for (int k = 0; k < 8; ++k) {
        linkIntensityRecord(p, at("waveRecord", k), in.waveRecords[k], pressureIntensities.wave[static_cast<std::size_t>(k)],
                            false, k);
        // The last argument is k + 1, so a tsunami record has other segment counts than the wave
        // record of the same index: record 4 has 1 and 2 segments as a wave but 8 and 0 as a
        // tsunami.
        linkIntensityRecord(p, at("tsunamiRecord", k), in.tsunamiRecords[k],
                            pressureIntensities.tsunami[static_cast<std::size_t>(k)], true, k + 1);
    }

    // ---- "#壁体構成": one block of every kind, the sloping-top caisson in the last slot
    p.send(ds.blocks.BlockCount);
    // Clears the kinds that the defaults may have set. Every slot gets its final kind below, seven
    // slots with a block and the twelve from 7 to 18 with -1, so what the file contains does not
    // depend on the defaults.
    for (int s = 0; s < kBlockSlots; ++s) ds.blocks.slots[s].blockType = -1;
    {
        // Kind 0 with the largest vertex table the engine holds; kind 1 with a vertex count
        // beyond that table, which a rectangle may carry (its count sizes nothing: it has
        // one vertex line, its width and height).
        for (int slot : {0, 1}) {
            // The loop variable serves both as the slot and as the block kind, since kinds 0 and 1
            // are placed in slots 0 and 1 and use the same polygon part.
            const std::string what = "slot" + std::to_string(slot);
            design::BlockRecord& rec = ds.blocks.slots[slot];
            BlockRecord& e = block(slot);
            p.linkValue(what + ".blockType", rec.blockType, e.kind, static_cast<int16_t>(slot));
            design::PolygonBlockPart& d = rec.polygon;
            p.linkText(what + ".name", d.name, e.name, slot == 0 ? "任意形状" : "方塊");
            p.link(what + ".unitWeights[0]", d.unitWeights[0], e.wetUnitWeight);
            p.link(what + ".unitWeights[1]", d.unitWeights[1], e.submergedUnitWeight);
            p.link(what + ".unitWeights[2]", d.unitWeights[2], e.saturatedUnitWeight);
            // In this kind three of the six weights have an engine field, so the unpaired ones
            // start at 3 and not at 2 as for the caissons.
            for (int i = 3; i < 6; ++i) p.send(d.unitWeights[i]);
            p.link(what + ".placementX", d.placementX, e.placementX);
            p.link(what + ".placementY", d.placementY, e.placementY);
            p.link(what + ".labelX", d.labelX, e.labelX);
            p.link(what + ".labelY", d.labelY, e.labelY);
            p.send(d.centroidX);
            p.send(d.centroidY);
            p.link(what + ".weightLength", d.weightLength, e.weightLength);
            p.link(what + ".mEquivalentLength", d.mEquivalentLength, e.meterLength);
            p.link(what + ".materialClass", d.materialClass, e.partialFactorClass);
            p.linkValue(what + ".letter", ds.blocks.BlockLetterIndex[slot], blockTable.drawingOrder[static_cast<std::size_t>(slot)],
                static_cast<int16_t>(kBlockSlots - 1 - slot));   // a letter A-T of its own
            p.send(d.spareValue);
            p.send(d.spareFlag);
            const int16_t vertices = slot == 0 ? 118 : 4;   // a rectangle: its one line
            p.linkValue(what + ".vertexCount", d.vertexCount, e.vertexCount, vertices);
            // The number of vertex lines is separated from the vertex count: slot 0 has 118 of
            // both, slot 1 announces 4 vertices but has one line. Looping over the count would
            // demand vertices for the rectangle that its record does not have.
            const int lines = slot == 0 ? vertices : 1;
            for (int j = 0; j < lines; ++j) {
                p.link(at(what + ".vertexX", j), d.vertexX[j], e.vertexX[j]);
                p.link(at(what + ".vertexY", j), d.vertexY[j], e.vertexY[j]);
            }
        }
        // The caisson gets 8 filling layers and the cellular block 2, so that a long and a short
        // layer list follow each other and a reader that kept the previous count would fail.
        linkCaisson(p, ds, 2, 2, 8);
        linkCaisson(p, ds, 3, 3, 2);
        // Kind 4.
        {
            design::BlockRecord& rec = ds.blocks.slots[4];
            BlockRecord& e = block(4);
            p.linkValue("slot4.blockType", rec.blockType, e.kind, 4);
            design::UprightBlockPart& d = rec.upright;
            p.linkText("slot4.name", d.name, e.name, "直立消波");
            p.link("slot4.unitWeights[0]", d.unitWeights[0], e.apparentUnitWeight);
            p.link("slot4.unitWeights[1]", d.unitWeights[1], e.apparentSubmergedUnitWeight);
            for (int i = 2; i < 6; ++i) p.send(d.unitWeights[i]);
            p.link("slot4.placementX", d.placementX, e.placementX);
            p.link("slot4.placementY", d.placementY, e.placementY);
            p.link("slot4.labelX", d.labelX, e.labelX);
            p.link("slot4.labelY", d.labelY, e.labelY);
            // For this kind and the next the centroid has an engine field and is paired; the
            // polygon and caisson blocks merely send theirs.
            p.link("slot4.centroidX", d.centroidX, e.centroidX);
            p.link("slot4.centroidY", d.centroidY, e.centroidY);
            // The actual weight and the face slope are kept by the engine for this kind. The block
            // of kind 8 has the same two design fields, but there they are sent without a pair.
            p.link("slot4.actualWeight", d.actualWeight, e.blockWeight);
            p.link("slot4.concreteVolume", d.concreteVolume, e.concreteVolume);
            p.link("slot4.width", d.width, e.dimB);
            p.link("slot4.height", d.height, e.dimH);
            p.link("slot4.length", d.length, e.dimL);
            p.link("slot4.faceSlope", d.faceSlope, e.verticalFaceSlope);
            p.link("slot4.materialClass", d.materialClass, e.partialFactorClass);
            p.linkValue("slot4.letter", ds.blocks.BlockLetterIndex[4], blockTable.drawingOrder[4], static_cast<int16_t>(kBlockSlots - 1 - 4));
        }
        // Kind 8, on library shape 1.
        {
            design::BlockRecord& rec = ds.blocks.slots[5];
            BlockRecord& e = block(5);
            p.linkValue("slot5.blockType", rec.blockType, e.kind, 8);
            design::LayeredBlockPart& d = rec.layered;
            p.linkText("slot5.name", d.name, e.name, "層積ブロック");
            p.link("slot5.unitWeights[0]", d.unitWeights[0], e.unitWeight);
            p.link("slot5.unitWeights[1]", d.unitWeights[1], e.submergedUnitWeight);
            for (int i = 2; i < 6; ++i) p.send(d.unitWeights[i]);
            p.link("slot5.placementX", d.placementX, e.placementX);
            p.link("slot5.placementY", d.placementY, e.placementY);
            p.link("slot5.labelX", d.labelX, e.labelX);
            p.link("slot5.labelY", d.labelY, e.labelY);
            p.link("slot5.centroidX", d.centroidX, e.centroidX);
            p.link("slot5.centroidY", d.centroidY, e.centroidY);
            p.send(d.actualWeight);
            p.link("slot5.concreteVolume", d.concreteVolume, e.concreteVolume);
            p.link("slot5.width", d.width, e.dimB);
            p.link("slot5.height", d.height, e.dimH);
            p.link("slot5.length", d.length, e.dimL);
            p.send(d.faceSlope);
            p.link("slot5.materialClass", d.materialClass, e.partialFactorClass);
            p.linkValue("slot5.letter", ds.blocks.BlockLetterIndex[5], blockTable.drawingOrder[5], static_cast<int16_t>(kBlockSlots - 1 - 5));
            p.link("slot5.facingRight", d.facingRight, e.facing);
            // The index has to stay within the library of two shapes that is set up below; 1 does
            // so. A generated number above 100 would refer to no shape.
            p.linkValue("slot5.shapeIndex", d.shapeIndex, e.shapeIndex, 1);
        }
        // Kind 5 carries its kind alone.
        p.linkValue("slot6.blockType", ds.blocks.slots[6].blockType, block(6).kind, 5);
        // Twelve empty slots stand between the filled ones and the last slot. They check that a
        // slot without a block is read as -1 and that the reader still arrives at slot 19 in step.
        for (int s = 7; s < 19; ++s)
            p.linkValue("slot" + std::to_string(s) + ".blockType", ds.blocks.slots[s].blockType, block(s).kind, -1);
        linkSlopingTopCaisson(p, ds, 19, 3);
        ds.shapes.shapeCount = 2;
        p.expect("shapeCount", blockShapeCount, 2);
        // A small shape is followed by a large one. The large one alone takes 200 layer values,
        // 198 coordinates and 597 segment values, so a wrong table size or a row too few would
        // shift a long stretch of numbers.
        linkShape(p, "shape0", ds.shapes.entries[0], blockShapes[0], 3, 4, 4);
        linkShape(p, "shape1", ds.shapes.entries[1], blockShapes[1], 50, 99, 199);
    }

    // ---- "#検討点"
    design::CheckPointTable& cp = ds.checkPoints;
    // Three of the fifteen records are in use. The count is chosen and not generated, so that it
    // agrees with the limit in the loop below.
    p.linkValue("CheckPointCount", cp.CheckPointCount, checkPointCount, 3);
    for (int r = 0; r < 15; ++r) {
        design::CheckPointRecord& d = cp.records[r];
        CheckPointRecord& e = checkPoints[static_cast<std::size_t>(r)];
        const std::string what = at("checkPoint", r);
        // The records after the third are marked with -1 and nothing else in them is filled or
        // compared; the engine must show the same mark as its state.
        if (r >= 3) {
            p.linkValue(what + ".index", d.index, e.state, -1);
            continue;
        }
        p.link(what + ".index", d.index, e.state);
        p.link(what + ".pointX[0]", d.pointX[0], e.checkX);
        p.link(what + ".pointLevel[0]", d.pointLevel[0], e.checkLevel);
        p.link(what + ".pointX[1]", d.pointX[1], e.negativePressureX);
        p.link(what + ".pointLevel[1]", d.pointLevel[1], e.negativePressureLevel);
        p.link(what + ".frictionCoefficient", d.frictionCoefficient, e.frictionCoefficient);
        p.send(d.relatedBlockCount);
        // Twenty flags per check point, each with its own number, so a membership list that is
        // shifted by one block is noticed.
        p.links(what + ".relatedBlocks", d.relatedBlocks.data(), e.memberFlags, 20);
        p.link(what + ".frontToeX", d.frontToeX, e.frontToeX);
        p.link(what + ".frontToeY", d.frontToeY, e.frontToeY);
        p.link(what + ".rearToeX", d.rearToeX, e.backToeX);
        p.link(what + ".rearToeY", d.rearToeY, e.backToeY);
        p.link(what + ".provisionalBackfillMethod", d.provisionalBackfillMethod, e.backFillKind);
        p.links(what + ".provisionalBackfillValues", d.provisionalBackfillValues.data(), e.backFillValues, 7);
        p.link(what + ".moundWidthAtPosition", d.moundWidthAtPosition, e.moundWidth);
        p.link(what + ".moundThickness", d.moundThickness, e.moundThickness);
        p.link(what + ".rubbleOrBlock", d.rubbleOrBlock, e.moundMaterial);
        p.link(what + ".apparentSeismicCoefficient", d.apparentSeismicCoefficient, e.apparentSeismicCoefficient);
    }

    // ---- "#地盤条件" and "#地盤条件その２"
    p.linkValue("GroundSectionCount", ds.groundSections.GroundSectionCount, groundSectionCount, 2);
    // Ground kinds are codes (0 to 6), each section its own.
    linkGroundSection(p, "ground0", ds.groundSections.sections[0], groundSections[0], 2, 2);
    // The second section has 52 layers after the 2 of the first, and another ground kind. It tests
    // a long layer table and, because it stands second, also that the reader finished the first
    // one at the right line.
    linkGroundSection(p, "ground1", ds.groundSections.sections[1], groundSections[1], 5, 52);

    // ---- "#他外力" (with "#他外力その２") and "#寸法"
    linkForceTable(p, "otherForces", ds.otherForces, otherForces, {{0, 2}, {11, 1}, {23, 20}}, 24);
    // The counts include a 0 in the middle, a single point and a group of 50, 56 points in all. A
    // reader that skipped the empty group or gave it a line would put the following points in the
    // wrong group.
    const int16_t dimensionCounts[5] = {2, 0, 1, 3, 50};
    for (int i = 0; i < 5; ++i) {
        p.linkValue(at("dimension.count", i), ds.dimensionPoints.pointCounts[i],
                    dimensionPoints.count[static_cast<std::size_t>(i)], dimensionCounts[i]);
        for (int j = 0; j < dimensionCounts[i]; ++j) {
            p.link(at("dimension.x", i, j), ds.dimensionPoints.pointX[i][j], dimensionPoints.x[i][j]);
            p.link(at("dimension.y", i, j), ds.dimensionPoints.pointY[i][j], dimensionPoints.y[i][j]);
        }
    }

    // ---- "#水位トライアル" and "#水位トライアル2"
    design::WaterLevelTrialSettings& wt = ds.waterLevelTrial;
    WaterLevelTrialSettings& et = waterLevelTrial;
    p.link("legacySwitchA", wt.legacySwitchA, et.trialSwitchA);
    p.link("stillWaterLevel", wt.stillWaterLevel, et.trialStillWaterLevel);
    p.link("legacySwitchB", wt.legacySwitchB, et.trialSwitchB);
    p.link("amplitudeIsFullHeight", wt.amplitudeIsFullHeight, et.riseIsAmplitude);
    p.link("startTime", wt.startTime, et.trialStartTime);
    p.link("endTime", wt.endTime, et.trialEndTime);
    // Runs of 4, 6, 6 and 6 elements follow one another. A run that was read one element too short
    // or too long would shift the next one and show there.
    p.links("legacyCorrectionFactors", wt.legacyCorrectionFactors.data(), et.trialLevels, 4);
    p.links("patternFormula", wt.patternFormula.data(), et.trialFormulaSwitches, 6);
    p.links("frontFactors", wt.frontFactors.data(), et.trialFormulaValueA, 6);
    p.links("backFactors", wt.backFactors.data(), et.trialFormulaValueB, 6);
    // Both trial cases have rows, ten in the first and one in the second, unlike the other force
    // tables with their empty cases.
    linkForceTable(p, "trialForces", ds.trialForces, trialForces, {{0, 10}, {1, 1}}, 2);
    // The title contains a comma and quotation marks, which could be taken for separators or text
    // limits when a line of values is split. It must come back with all of them in place.
    p.linkText("history.fileTitle", ds.waterLevelHistory.fileTitle, waterLevelHistory.historyTitle,
               "潮位記録, \"観測\" 2026");
    // Three rows are in use while the arrays get four elements, the last of which stays 0. The
    // loop below fills rows 0 to 2.
    ds.waterLevelHistory.rowCount = 3;
    for (auto* v : {&ds.waterLevelHistory.times, &ds.waterLevelHistory.frontLevels, &ds.waterLevelHistory.backLevels}) {
        v->assign(4, 0.0);
        // The history is sent and not paired, because the engine holds it in containers that are
        // sized by reading; an address taken now would not be the one to look at afterwards. The
        // test compares these rows itself once the file has been read.
        for (int i = 0; i < 3; ++i) p.send((*v)[static_cast<std::size_t>(i)]);
    }

    // ---- sections 12 to 14
    p.link("reportHatching", dc.reportHatching, c.HatchingSwitch);
    p.link("impulsiveDepthDLevel", w.impulsiveDepthDLevel, ew.impulsiveDLevel);
    p.link("ultimateImpulsiveDepthDLevel", ls.ultimateImpulsiveDepthDLevel, el.limitStateGroup.impulsiveDLevel);
    p.link("fatigueImpulsiveDepthDLevel", ls.fatigueImpulsiveDepthDLevel, el.fatigueGroup.impulsiveDLevel);

    // ---- "#H30港湾基準" with its sub-sections
    design::H30PartialFactorTable& h = ds.h30Factors;
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 2; ++k) {
            // The design side indexes by k first and s second, the engine by s first and k second.
            // The label gives the design order, so a failure at [1][2] concerns the engine element
            // [2][1].
            p.link(at("h30.stabilityResistance", k, s), h.stabilityResistance[k][s], c.h30StabilityFactors[s][k].gammaR);
            p.link(at("h30.stabilityLoad", k, s), h.stabilityLoad[k][s], c.h30StabilityFactors[s][k].gammaS);
            p.link(at("h30.stabilityAdjustment", k, s), h.stabilityAdjustment[k][s], c.h30StabilityFactors[s][k].m);
            p.link(at("h30.bermResistance", k, s), h.bermResistance[k][s], c.h30BermFactors[s][k].gammaR);
            p.link(at("h30.bermLoad", k, s), h.bermLoad[k][s], c.h30BermFactors[s][k].gammaS);
            p.link(at("h30.bermAdjustment", k, s), h.bermAdjustment[k][s], c.h30BermFactors[s][k].m);
        }
        p.link(at("h30.pullOutResistance", s), h.pullOutResistance[s], c.h30PullOutFactors[s].gammaR);
        p.link(at("h30.pullOutLoad", s), h.pullOutLoad[s], c.h30PullOutFactors[s].gammaS);
        p.link(at("h30.pullOutAdjustment", s), h.pullOutAdjustment[s], c.h30PullOutFactors[s].m);
        // Two design arrays meet in one engine table: the sandy value goes to column 0 and the
        // clayey value to column 1 of row s.
        p.link(at("h30.bearingSandyAdjustment", s), h.bearingSandyAdjustment[s], c.h30BearingAdjustment[s][0]);
        p.link(at("h30.bearingClayeyAdjustment", s), h.bearingClayeyAdjustment[s], c.h30BearingAdjustment[s][1]);
        p.link(at("h30.bishopResistance", s), h.bishopResistance[s], c.h30BearingFactors[s].gammaR);
        p.link(at("h30.bishopLoad", s), h.bishopLoad[s], c.h30BearingFactors[s].gammaS);
        p.link(at("h30.bishopAdjustment", s), h.bishopAdjustment[s], c.h30BearingFactors[s].m);
    }
    design::BermConditions& b = ds.berm;
    p.link("bermCheck", b.bermCheck, c.bermCheck);
    p.link("bermKind", b.bermKind, c.bermKind);
    p.link("perTideLevel", b.perTideLevel, c.bermPerTide);
    p.link("crestWidth", b.crestWidth, c.bermCrownWidth);
    p.link("crestLevel", b.crestLevel, c.bermCrownLevel);
    p.link("slopeGradient", b.slopeGradient, c.bermSlope);
    p.link("wallFrictionAngle", b.wallFrictionAngle, c.bermWallFriction);
    p.link("loadSharingRatio", b.loadSharingRatio, c.bermLoadShare);
    // Three check points by four tide levels, with two quantities each, give 24 values. The
    // indices have the same order on both sides, tide level first, although the loops run over the
    // check points outside.
    for (int cpi = 0; cpi < 3; ++cpi)
        for (int t = 0; t < 4; ++t) {
            p.link(at("berm.maxResistance", t, cpi), b.maxResistance[t][cpi], c.bermMaxResistance[t][cpi]);
            p.link(at("berm.frictionForce", t, cpi), b.frictionForce[t][cpi], c.bermFriction[t][cpi]);
        }
    // These two switches stand among the general conditions of the design program but arrive in
    // one array of the engine's wave conditions.
    p.link("incompleteCoverDpZero", dc.incompleteCoverDpZero, ew.incompleteCoverValues[0]);
    p.link("incompleteCoverLambdaMode", dc.incompleteCoverLambdaMode, ew.incompleteCoverValues[1]);
    // The covered values are paired with direction 0 alone, as the amplitude is; the records of
    // direction 1 are not examined for them.
    for (int t = 0; t < 4; ++t) {
        TsunamiSet& e = tsunamiConditions.sets[t][0];
        p.link(at("coveredTanimotoComputed", t), ts.coveredTanimotoComputed[t], e.coveredAlphaLambdaMode);
        p.link(at("coveredTanimotoAlpha", t), ts.coveredTanimotoAlpha[t], e.coveredAlpha);
        p.link(at("coveredTanimotoLambda", t), ts.coveredTanimotoLambda[t], e.coveredLambda);
        p.link(at("coveredTanimotoLambdaFormula", t), ts.coveredTanimotoLambdaFormula[t], e.coveredLambdaFormula);
        p.link(at("coveredTanimotoGroundLevel", t), ts.coveredTanimotoGroundLevel[t], e.coveredDepthLevel);
    }
    // The water-level trial has one set of the same five values, and it goes to a record apart
    // from those of the tide levels. If both ended up in the same place, one of the two groups
    // would fail.
    TsunamiCoveredValues& tc = tsunamiConditions.trialCoveredValues;
    p.link("trial.coveredTanimotoComputed", wt.coveredTanimotoComputed, tc.coveredAlphaLambdaMode);
    p.link("trial.coveredTanimotoAlpha", wt.coveredTanimotoAlpha, tc.coveredAlpha);
    p.link("trial.coveredTanimotoLambda", wt.coveredTanimotoLambda, tc.coveredLambda);
    p.link("trial.coveredTanimotoLambdaFormula", wt.coveredTanimotoLambdaFormula, tc.coveredLambdaFormula);
    p.link("trial.coveredTanimotoGroundLevel", wt.coveredTanimotoGroundLevel, tc.coveredDepthLevel);

    // ---- "#トライアル"
    design::WaveForceTrialSettings& wf = ds.waveForceTrial;
    WaveForceTrialSettings& ef = waveForceTrial;
    p.link("startTideLevel", wf.startTideLevel, ef.trialStartLevel);
    p.link("endTideLevel", wf.endTideLevel, ef.trialEndLevel);
    p.link("tideStep", wf.tideStep, ef.levelPitch);
    p.link("depthStep", wf.depthStep, ef.zoneDepthPitch);
    p.link("deepWaterHeight", wf.deepWaterHeight, ef.deepWaterHeight);
    p.link("deepWaterPeriod", wf.deepWaterPeriod, ef.deepWaterPeriod);
    // A chosen slope is needed here because the engine derives an index from it, and a generated
    // number would have no index that could be stated by hand. The slope on the next value line,
    // hbSlope, is independent and gets a generated number.
    p.linkValue("chartSlope", wf.chartSlope, ef.seabedSlopeDenominator, 30);
    p.expect("seabedSlopeIndex", ef.seabedSlopeIndex, 3);   // 1/30 is the fourth chart
    p.link("hbSlope", wf.hbSlope, ef.hbSlope);
    p.link("hbEntered", wf.hbEntered, ef.hbLevelGiven);
    p.link("hbLevel", wf.hbLevel, ef.hbLevel);
    p.link("trial.frontGroundLevel", wf.frontGroundLevel, ef.seabedLevel);
    p.link("trial.wallBottomLevel", wf.wallBottomLevel, ef.wallBottomLevel);
    p.link("trial.footProtectionLevel", wf.footProtectionLevel, ef.footCrownLevel);
    p.link("trial.incidenceAngle", wf.incidenceAngle, ef.incidenceAngle);
    p.link("trial.waveLengthMode", wf.waveLengthMode, ef.waveLengthMode);
    p.link("trial.wavePeriod", wf.wavePeriod, ef.trialPeriod);
    p.link("trial.waveLength", wf.waveLength, ef.trialWaveLength);
    p.link("trial.lambdaMode", wf.lambdaMode, ef.trialLambdaSwitch);
    p.links("trial.lambdaFactors", wf.lambdaFactors.data(), ef.trialLambdas, 3);
    p.links("roundingDigits", wf.roundingDigits.data(), ef.trialDecimals, 10);
    p.link("steepnessAdjusted", wf.steepnessAdjusted, ef.steepnessClamp);
    p.link("shoalingByTheory", wf.shoalingByTheory, ef.shoalingMethod);

    // ---- sections 19 to 26
    p.link("anchorKind", an.anchorKind, c.anchorKind);
    p.link("upliftConsidered", an.upliftConsidered, c.upliftConsidered);
    p.link("anchorBottomPointX", an.anchorBottomPointX, c.anchorUpliftLevel);
    p.send(an.anchorBottomPointY);
    p.link("upliftParameter", an.upliftParameter, c.anchorLengthAddition);
    p.link("drillHoleDiameter", an.drillHoleDiameter, c.drillDiameter);
    design::LimitStateForceTable& lf = ds.limitStateForces;
    p.link("caissonRangeCutMode", lf.caissonRangeCutMode, c.caissonCutMode);
    // Two outside and inside pairs become two engine arrays, with the outside edge at index 0 and
    // the inside edge at index 1 in both.
    p.link("reactionCutOutsideX", lf.reactionCutOutsideX, c.caissonCutReactionX[0]);
    p.link("reactionCutInsideX", lf.reactionCutInsideX, c.caissonCutReactionX[1]);
    p.link("upliftCutOutsideX", lf.upliftCutOutsideX, c.caissonCutUpliftX[0]);
    p.link("upliftCutInsideX", lf.upliftCutInsideX, c.caissonCutUpliftX[1]);
    p.link("frictionCoefficientDigits", dc.frictionCoefficientDigits, c.frictionDigits);
    p.link("satoLambdaBySection", w.satoLambdaBySection, ew.satoLambdaSwitch);
    p.links("anchorResistanceFactor", an.anchorResistanceFactor.data(), c.anchorResistanceFactors, 3);
    p.links("anchorLoadFactor", an.anchorLoadFactor.data(), c.anchorLoadFactors, 3);
    p.links("anchorAdjustmentFactor", an.anchorAdjustmentFactor.data(), c.anchorAdjustmentFactors, 3);
    p.links("allowableLoadPartialFactor", an.allowableLoadPartialFactor.data(), c.ehdYieldFactors, 3);
    p.link("eccentricityOverturningCheck", dc.eccentricityOverturningCheck, c.eccentricOverturningCheck);
    p.links("eccentricityLimitChoice", sf.eccentricityLimitChoice.data(), c.eccentricityLimitChoice, 3);
}

// Saves `ds` as VEXJKN.CAL in the open engine folder and has the engine's reader read the
// file as the engine opens it.
void saveAndRead(design::DataSet& ds, const ScratchFolder& folder) {
    // The file is written to the folder named here and looked up again through programFile, so
    // both must mean the scratch folder. That is why the caller's engine context has to be open on
    // the same folder.
    ds.working.ProgramFolder = folder.path().string();
    const auto saved = design::saveProjectData(ds, "CAL", design::kSaveWorkCopy);
    // An ASSERT in a helper leaves the helper and not the test. After a failed save the caller
    // goes on to its comparisons, whose failures are then merely a consequence of this first
    // message.
    ASSERT_TRUE(saved.ok()) << saved.describe();
    const auto lines = platform::readTextLines(programFile("vexjkn.cal"));
    ASSERT_TRUE(lines.has_value());
    // Only the reader's own error type is caught, to add the number of the file line to the
    // message; any other exception passes through to the test framework.
    try {
        readConditionLines(*lines);
    } catch (const ConditionFileError& e) {
        FAIL() << "line " << e.lineNumber << ": " << e.what;
    }
}

// The order of the steps matters. The context is opened first, because the pairs point into the
// engine's tables; filling comes next, then saving and reading, and the comparison last, while the
// context is still open.
TEST(ConditionRoundTrip, EveryValueReachesItsEngineField) {
    // Declared before the context and so destroyed after it: the folder still exists while the
    // context is being closed.
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    design::DataSet ds;
    design::resetDataToDefaults(ds);
    Pairs pairs;
    fillDataSet(ds, pairs);
    saveAndRead(ds, folder);
    pairs.check();
    // Guards the test itself. Were a loop bound or a whole block of pairs lost by an edit, the
    // remaining pairs would still match, and only the smaller number would tell.
    EXPECT_GT(pairs.size(), 5000u);

    // The water-level history: rows 0 to n - 1 and room for row n.
    ASSERT_EQ(waterLevelHistory.historyCount, 3);
    // This assertion stops the test before the loop reads from a container that is too small. The
    // size is one more than the three rows, matching the four elements of the design arrays.
    ASSERT_EQ(waterLevelHistory.historyTime.size(), 4u);
    // Compares the three rows in use; the extra fourth element is left out.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(waterLevelHistory.historyTime[i], ds.waterLevelHistory.times[i]) << i;
        EXPECT_EQ(waterLevelHistory.historyFront[i], ds.waterLevelHistory.frontLevels[i]) << i;
        EXPECT_EQ(waterLevelHistory.historyBack[i], ds.waterLevelHistory.backLevels[i]) << i;
    }
}

// Numbers at the ends of their range keep their value through the file: reals of up to 15
// significant digits in formatted lines and in list lines, integers of the full 16-bit range.
TEST(ConditionRoundTrip, ExtremeNumbersKeepTheirValue) {
    // Chosen to need exponents, many digits and signs: a very small and a very large magnitude, a
    // number below 0.001, a 15-digit integer value and a negative with decimals. A format with
    // fixed decimals or too few digits would lose at least one of them.
    const double reals[] = {0.0, -0.5, 1e-20, -1.5e20, 0.000123, 2.5e-7, 123456789012345.0, -98765.4321};
    // The two ends of the 16-bit range, zero and -1. The engine keeps these in a wider int, so a
    // negative number must keep its sign: -1 has to arrive as -1 and not as 65535.
    const int16_t ints[] = {-32768, 32767, 0, -1};
    for (double v : reals) {
        // Adds the value under test to the messages of this round, including those that come from
        // inside saveAndRead.
        SCOPED_TRACE(v);
        // Folder, context and data set are made anew for each value, so no file or engine field
        // from the previous round can make a comparison succeed.
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        design::DataSet ds;
        design::resetDataToDefaults(ds);
        // The same value is placed in three fields that are written in different ways, so a
        // failure of one comparison alone points to the way that line is written or read.
        ds.conditions.waveUpperLimitLevel = v;     // a formatted line
        ds.tideLevels.levels[3] = v;               // a list line
        ds.anchor.designTension[2] = v;            // a formatted line of three
        saveAndRead(ds, folder);
        // EXPECT_EQ compares the doubles exactly. The text must therefore carry enough digits to
        // give back the same double, not just a close one.
        EXPECT_EQ(condition.pressureTopLevel, v);
        EXPECT_EQ(condition.tideLevels[3], v);
        EXPECT_EQ(condition.designTension[2], v);
    }
    // Repeats the procedure for integers with three other fields. Besides the form of the line,
    // the position matters here: one field is the last of fifteen elements and one closes a line
    // of seven.
    for (int16_t v : ints) {
        SCOPED_TRACE(v);
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        design::DataSet ds;
        design::resetDataToDefaults(ds);
        ds.conditions.waveUpperLimitMode = v;      // a formatted line
        ds.anchor.checkPointTension[14] = v;       // a list line
        ds.report.headingSwitch = v;               // the last item of a line of seven
        saveAndRead(ds, folder);
        // The engine's value is compared after the 16-bit number is widened to int, so a result
        // that had wrapped on the way would not be equal.
        EXPECT_EQ(condition.pressureTopMode, v);
        EXPECT_EQ(condition.tensionCheckPoints[14], v);
        EXPECT_EQ(condition.headingPrint, v);
    }
}

}  // namespace
}  // namespace engine
