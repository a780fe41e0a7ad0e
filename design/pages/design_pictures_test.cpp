/*
 * Draws each design picture on a recording canvas and inspects the recorded operations, so no
 * image has to be compared. The captions identify which sketch was drawn, and the line ends show
 * whether it fits the fixed picture size.
 */
#include "design/pages/design_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace design {
namespace {

// Returns the captions in drawing order, so the expected lists depend on the order of the text
// calls as well as on their content.
std::vector<std::string> textsOf(int picture) {
    RecordingCanvas c(kDesignPictureWidth, kDesignPictureHeight);
    drawDesignPicture(c, picture);
    std::vector<std::string> t;
    for (const DrawOp& op : c.texts()) t.push_back(op.text);
    return t;
}

TEST(DesignPictures, EachPictureShowsItsOwnIntensitiesInsideThePicture) {
    // The names of the intensities at the bottom and at the check levels above it.
    EXPECT_EQ(textsOf(1), (std::vector<std::string>{"S.W.L.", "pu", "p"}));
    EXPECT_EQ(textsOf(2), (std::vector<std::string>{"S.W.L.", "pu", "pu"}));
    EXPECT_EQ(textsOf(3), (std::vector<std::string>{"S.W.L.", "p", "p"}));
    EXPECT_EQ(textsOf(4), (std::vector<std::string>{"S.W.L.", "p1"}));
    EXPECT_EQ(textsOf(5), (std::vector<std::string>{"S.W.L.", "pb"}));
    EXPECT_EQ(textsOf(6), (std::vector<std::string>{"30゜+θ", "30゜-θ"}));
    EXPECT_EQ(textsOf(7), (std::vector<std::string>{"30゜"}));
    EXPECT_EQ(textsOf(8), (std::vector<std::string>{"e<0"}));
    // Number 0 is what mousePicture gives when there is nothing to show, so it must leave the
    // canvas without captions.
    EXPECT_TRUE(textsOf(0).empty());
    for (int picture = 1; picture <= 8; ++picture) {
        RecordingCanvas c(kDesignPictureWidth, kDesignPictureHeight);
        drawDesignPicture(c, picture);
        EXPECT_FALSE(c.lines().empty()) << picture;
        for (const DrawOp& l : c.lines()) {
            // The borders themselves are allowed. Only line ends are tested here, not the extent
            // of the captions.
            for (int x : {l.x1, l.x2}) EXPECT_TRUE(x >= 0 && x <= kDesignPictureWidth) << picture;
            for (int y : {l.y1, l.y2}) EXPECT_TRUE(y >= 0 && y <= kDesignPictureHeight) << picture;
        }
    }
}

}  // namespace
}  // namespace design
