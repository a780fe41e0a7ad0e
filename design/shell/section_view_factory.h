// The section picture of the main window.
#pragma once

#include <functional>

#include "design/drawing/section_paint.h"

class QWidget;

namespace design {

// Creates the widget that shows the cross-section in the main window (pic_gm); it asks
// `modes` for the editing state of the section pages at every render. Until a page
// installs its own, the section view's hooks fit the view to the blocks, render the picture
// and, for "全表示", do both.
QWidget* createSectionView(QWidget* parent, std::function<SectionPaintModes()> modes);

}  // namespace design
