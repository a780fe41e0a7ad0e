// Designs drawn at random from a seed, for the sweeps of the engine's figures: each starts
// from one of the examples and is changed as a user changes it, through the design program's
// own rules (the block editors' checks and stores, the check-point and wall-composition
// editing, the wave page's copies, the friction-angle worksheet): the wall (caissons of every
// footing type, their rooms, partitions and side walls; sloping-top caissons; cellular block
// walls; block walls of rectangles and polygons), the crown, the mound and its excavation,
// one to three ground layers of every kind, the waves and their formulas, one to four tide
// levels, a tsunami's push and pull, an anchor, a berm, a back fill and the reaction's base,
// each over its plausible range with its thin, narrow, wide and crowded ends. The values that
// follow from others (check points and their toes on the blocks' vertices, label points, the
// sea bed and the wave page's levels, the dimension points) are derived as the program
// derives them or as its user would click them.
//
// Design `index` of a seed is the same whatever else was drawn; a design that the design
// program or the engine refuses is drawn again (`attempt`), and the caller counts it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/model/dataset.h"

namespace engine::test {

struct RandomDesign {
    std::string name;                  // "seed 117 design 12" (", drawn 2nd time" when drawn again)
    std::string example;               // the example it starts from
    std::vector<std::string> changes;  // what was changed, in words and the values typed
    std::unique_ptr<design::DataSet> data;
    // Where the design program refused an entry while the design was drawn (a block editor's
    // "終了"): its message; the design is then to be drawn again.
    std::string refusal;
    // The example and the changes, on one line.
    std::string described() const;
};

class RandomDesigns {
public:
    explicit RandomDesigns(std::uint64_t seed) : seed_(seed) {}
    RandomDesign draw(int index, int attempt = 0) const;
    std::uint64_t seed() const { return seed_; }

private:
    std::uint64_t seed_;
};

// The design program's refusal of a design before its engine runs: the first box of its check
// before a run, a question among them (a check point off the blocks' vertices, a block that no
// check point takes in: a user of a coherent design never sees one); empty when it would run
// the engine without a word. The check may change the data set as the program does.
std::string designProgramRefusal(design::DataSet& ds, const std::filesystem::path& programFolder);

}  // namespace engine::test
