// Painting of laid-out sheets with Qt: text on the CP932 byte grid in IPAGothic, figures
// from their records. Painter coordinates are hundredths of a millimetre from the sheet's
// top-left corner (see setSheetTransform).
#pragma once
#include <QFont>
#include <QString>
#include <string>

#include "viewer/layout.h"

class QPainter;
class QPagedPaintDevice;

namespace viewer {

// The report font (IPAGothic, loaded from fonts-ipafont-gothic); `found` false when the
// font is not installed and a substitute is used.
QFont reportFont(bool* found = nullptr);

// Scales the painter so that one unit is 0.01 mm, for a device of `pixelsPerMm`.
void setSheetTransform(QPainter& painter, double pixelsPerMm);

// Paints one sheet (white background included).
void paintSheet(QPainter& painter, const Report& report, std::size_t sheet);

// Paints one figure with its top-left corner at the painter's origin, `mmPerUnit`
// millimetres per drawing unit; the files of its image records are looked up in
// `imageFolder` (an image that cannot be read is drawn as an empty frame).
void paintFigure(QPainter& painter, const Figure& figure, double mmPerUnit, const fs::path& imageFolder = {});

// Tells in the report's notes each image file of its figures that cannot be read.
void noteUnreadableImages(Report& report);

// Writes every sheet into a PDF file (A4 portrait, one sheet a page); false when the file
// cannot be written, `why` then holding the reason in the words of the system's boxes (empty
// when it was no file's fault). The file is written beside the one it replaces and takes
// its place only when whole: a failure leaves the earlier file as it was.
bool writePdf(const Report& report, const fs::path& file, std::string* why = nullptr);

// Lays out the report (its pages and figures read, see readReport) and writes each sheet
// into a PDF file as soon as it is laid out, so that memory holds one sheet and one
// figure's records at a time; false when the file cannot be written (as writePdf).
bool writePdfSheetBySheet(Report& report, FormLibrary& forms, const fs::path& file, std::string* why = nullptr);

// The box of a PDF that could not be written: the file and, on a line of its own, why.
std::string pdfNotWrittenText(const fs::path& file, const std::string& why);

// Paints sheets [from, to] onto a printer or PDF writer that is already set up.
bool paintSheets(const Report& report, QPagedPaintDevice& device, std::size_t from, std::size_t to);

}  // namespace viewer
