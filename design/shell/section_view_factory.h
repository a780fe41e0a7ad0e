// The section picture of the main window.
#pragma once

class QWidget;

namespace design {

// Creates the widget that shows the cross-section in the main window (pic_gm).
QWidget* createSectionView(QWidget* parent);

}  // namespace design
