// The check of the data set before the engine runs (InpDtChk): check points, waves,
// tsunamis, ground, anchor, back-fill and limit-state settings, told in message boxes.
// Each check returns 0 when the run may start and 1 when it must not.
#pragma once
#include "design/model/dataset.h"
#include "platform/notifier.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace design {

// What the checks take from the section view: the wall bottom level (the lowest level of
// the block outlines as the last fit found it), the vertices of each block and the wall
// bottom's extent at the last check point.
class SectionQueries {
public:
    virtual ~SectionQueries() = default;
    virtual double wallBottomLevel() const = 0;
    // [first, end) of the block's vertices; false for an empty slot or a kind without any.
    virtual bool vertexRange(int slot, int& first, int& end) const = 0;
    virtual bool vertexCoordinates(int slot, int index, double& x, double& y) const = 0;
    // The least and greatest x of the member-block vertices at the level of the last check
    // point; (9999.999, -9999.999) when none lies there. Needs at least one check point.
    virtual void wallBottomExtentAtLastCheckPoint(double& minX, double& maxX) const = 0;
};

// The section queries computed from the block outlines of a data set.
class DataSetSectionQueries : public SectionQueries {
public:
    explicit DataSetSectionQueries(const DataSet& ds) : ds_(ds) {}
    double wallBottomLevel() const override;
    bool vertexRange(int slot, int& first, int& end) const override;
    bool vertexCoordinates(int slot, int index, double& x, double& y) const override;
    void wallBottomExtentAtLastCheckPoint(double& minX, double& maxX) const override;
private:
    const DataSet& ds_;
};

// The file of the Goda negative-depth switch in the program folder, and its two lines.
inline constexpr const char* kGodaSwitchFile = "SETGOUDA.DAT";
std::string godaSwitchLine(int value);

struct InputCheckContext {
    DataSet& ds;
    platform::Notifier& notifier;
    const SectionQueries& section;
    std::filesystem::path programFolder;
    bool incompleteCoverAnyCrest = false;   // SETFKZHT.DAT at start-up
    // Called after the wave-trough cases were switched off, so that the design
    // conditions page shows it.
    std::function<void()> troughCasesSwitchedOff;
};

int16_t checkInputBeforeRun(InputCheckContext& c);
// The wave-force trial page's values (besides the heights, periods, steps and depths, every box
// holding a value of magnitude 1e15 or more is an item); 1 after its box.
int16_t checkWaveForceTrialData(InputCheckContext& c);
// The tsunami trial's values: a value of magnitude 1e15 or more on its page, in the other forces
// of its cases or in the water-level history, and a time window that holds no row of the
// history, one item each in one box ("津波トライアルデータに誤りがあります。..."); 1 after it.
int16_t checkTsunamiTrialData(InputCheckContext& c);

int16_t checkPortWaveDepths(InputCheckContext& c, int16_t crestFlag);
int16_t checkFishingPortGoda(InputCheckContext& c, int16_t crestFlag);
int16_t checkFishingPortOldWaves(InputCheckContext& c);
int16_t checkTsunamiLevels(InputCheckContext& c);

// 1 when a vertex of a block in use lies within 0.0001 of (x, y) in both coordinates.
int16_t isOnBlockVertex(const DataSet& ds, const SectionQueries& section, double x, double y);

// The label of check point k in messages ("a点", "Sec.1").
std::string checkPointLabel(const DataSet& ds, int k);

}  // namespace design
