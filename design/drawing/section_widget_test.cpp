#include "design/drawing/section_widget.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <string>

#include "design/drawing/drawing_test_support.h"

namespace design {
namespace {

using testing::examplePath;
using testing::fixturePath;
using testing::loadDataSet;
namespace fs = std::filesystem;

// Test artefacts lie in the build folder beside the program folder.
fs::path artefactFolder()
{
    const fs::path dir = fs::path(KZ_PROGRAM_DIR).parent_path() / "test-artefacts";
    fs::create_directories(dir);
    return dir;
}

class SectionRender : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { testing::testApplication(); }
};

TEST_P(SectionRender, PictureShowsTheBlocksWithinTheFittedExtents)
{
    const std::string name = GetParam();
    const bool example = name.rfind("example:", 0) == 0;
    auto ds = example ? loadDataSet(examplePath(name.substr(8))) : loadDataSet(fixturePath(name));
    SectionViewState v;
    fitSectionView(*ds, v);
    const QImage image = renderSectionImage(*ds, v);
    ASSERT_EQ(image.width(), 6795 / 15);
    ASSERT_EQ(image.height(), 6375 / 15);
    const fs::path png = artefactFolder() / ("section_" + (example ? name.substr(8) : name) + ".png");
    ASSERT_TRUE(image.save(QString::fromStdString(png.string()), "PNG")) << png;

    // The block outlines are white; so are only the two side captions along the top edge.
    const int left = worldToPictureX(v, v.blockXMin) / 15, right = worldToPictureX(v, v.blockXMax) / 15;
    const int top = worldToPictureY(v, v.blockYMax) / 15, bottom = worldToPictureY(v, v.blockYMin) / 15;
    ASSERT_LT(left, right);
    ASSERT_LT(top, bottom);
    int white = 0, outside = 0, lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) || qGreen(p) || qBlue(p)) ++lit;
            if (p != qRgb(255, 255, 255) || y < 16) continue;  // the captions at twip 30
            ++white;
            if (x < left - 1 || x > right + 1 || y < top - 1 || y > bottom + 1) ++outside;
        }
    }
    EXPECT_GT(lit, 1000) << name;
    // At least the perimeter of the blocks' bounding box, a pixel per pixel of its sides.
    EXPECT_GE(white, (right - left) + (bottom - top)) << name;
    EXPECT_EQ(outside, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndFixtures, SectionRender,
                         ::testing::Values("example:caisson_breakwater", "example:block_wall", "arbitrary_block",
                                           "layered_blocks", "sloping_top_caisson"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s = info.param;
                             for (char& ch : s)
                                 if (ch == ':') ch = '_';
                             return s;
                         });

TEST(SectionViewWidget, ShowsTheCurrentDataSet)
{
    testing::testApplication();
    DataSet& ds = design::data();
    auto loaded = loadDataSet(examplePath("caisson_breakwater"));
    ds = *loaded;
    SectionViewWidget w;
    w.resize(w.sizeHint());
    w.refresh();
    // The main window's picture of 6855 x 6435 twips, 60 twips less inside its border.
    EXPECT_EQ(w.width() * 15, 6855);
    EXPECT_EQ(sectionView().pictureWidth, 6795);
    EXPECT_EQ(sectionView().pictureHeight, 6375);
    EXPECT_DOUBLE_EQ(sectionView().blockYMax, 5.5);
    // The widget shows the same picture as the off-screen render, inside its border.
    const QImage shot = w.grab().toImage();
    const QImage render = renderSectionImage(ds, sectionView());
    ASSERT_EQ(shot.width(), render.width() + 4);
    int white = 0, differ = 0;
    for (int y = 0; y < render.height(); ++y)
        for (int x = 0; x < render.width(); ++x) {
            if (render.pixel(x, y) == qRgb(255, 255, 255)) ++white;
            if (shot.pixel(x + 2, y + 2) != render.pixel(x, y)) ++differ;
        }
    EXPECT_GT(white, 100);
    EXPECT_EQ(differ, 0);

    // A larger picture keeps the view's scale and extents' left and top edges (no refit) and
    // renders the picture anew at its size: 914 x 858 pixels less the border.
    const SectionViewState before = sectionView();
    w.show();
    w.resize(w.sizeHint() * 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(sectionView().scale, before.scale);
    EXPECT_EQ(sectionView().xMin, before.xMin);
    EXPECT_EQ(sectionView().yMax, before.yMax);
    EXPECT_EQ(sectionView().pictureWidth, (914 - 4) * 15);
    EXPECT_EQ(sectionView().pictureHeight, (858 - 4) * 15);
    EXPECT_EQ(w.picture().size(), QSize(910, 854));
}

}  // namespace
}  // namespace design
