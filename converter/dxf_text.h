// TEXT entities: the plot's text records with their upper and lower half-size runs, the
// texts of dimension blocks and the free texts of leaders. Every text is one TEXT whose width
// the converter sets from the character pitch and gap of the record.
#pragma once
#include <string>
#include <string_view>

#include "converter/dxf_document.h"

namespace converter {

// CP932 bytes b and characters k of a text (UTF-8 in memory).
struct TextMeasure {
    int bytes = 0;
    int chars = 0;
};
TextMeasure measureText(std::string_view utf8);

// Non-empty segments of a text between the run markers \M, \U and \D (upper or lower case).
int countTextSegments(std::string_view utf8);

void writeSegmentedText(DxfConversionState& st, const EntityStyle& style, Point origin,
                        double height, double pitch, double gap, double angle,
                        std::string_view text);
void writeFreeText(DxfConversionState& st, const EntityStyle& style, Point origin, double height,
                   double pitch, double gap, double angle, std::string_view text);
void writeDimensionText(DxfConversionState& st, int i, const EntityStyle& style, Point origin,
                        double height, double pitch, double gap, double angle,
                        std::string_view text);
void writeFitText(DxfConversionState& st, const EntityStyle& style, Point p, Point q, double height,
                  double angle, std::string_view text);

}  // namespace converter
