// The section view of the main window: the cross-section of the current data set
// (design::data()) with the view state sectionView(), drawn on a black picture inside a
// sunken border of 2 pixels (30 twips), so that the usable picture is the widget's size
// less 60 twips each way.
//
// The picture is rendered whole into a kept image by `render` (every repaint the pages ask
// for); the paint event only shows that image. A resize takes the new picture size into the
// view state and renders again, keeping the view's scale and extents.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "design/drawing/section_paint.h"

namespace design {

class SectionViewWidget : public QWidget {
public:
    explicit SectionViewWidget(QWidget* parent = nullptr);

    // Fits the view to the blocks of the data set and to this widget's size, and renders.
    void refresh();

    // Renders the whole picture at once into the kept image and shows it. Changes the data
    // set only as the paint does (the crest height in automatic mode).
    void render();
    const QImage& picture() const { return image_; }

    // The editing state of the section page that the picture follows, asked at every render
    // (no mode while none is given).
    std::function<SectionPaintModes()> paintModes;

    // Told the new crown height whenever a render changed it (automatic crown mode), so
    // that what shows it follows, whichever way the render came (repaint, resize, fit).
    std::function<void(double level)> crownHeightChanged;

    // Draws the picture inside the border on a canvas of the picture's size, as a render
    // does.
    void paintPicture(Canvas& canvas) const;

    QSize sizeHint() const override;

    // The border around the picture, in pixels.
    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture size of the view state from this widget's size.
    void takePictureSize();
    SectionPaintModes modes() const;

    QImage image_;
};

// Paints the section of a data set into a new image of the view's picture size (one pixel
// for 15 twips), black background. Changes the data set only as the paint does (the crest
// height in automatic mode).
QImage renderSectionImage(DataSet& ds, const SectionViewState& v, const SectionPaintModes& modes = {});

}  // namespace design
