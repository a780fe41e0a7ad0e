// Small text routines of the condition-file reader: taking comma-separated fields off a
// line, reading lists of numbers, and cutting a text to a byte width. Texts are UTF-8 in
// memory; widths are CP932 bytes, and a cut never splits a character.
#pragma once
#include <string>

namespace engine {

// Takes the next field off `line` into `field`: blanks and commas before it are skipped;
// a field in double quotes runs to the closing quote (a doubled quote stands for one),
// or to the end of the line when the quote is not closed; otherwise it runs to the next
// blank or comma. Returns 1 and removes the field and everything before it from the line;
// returns 0 for a field that is a single "-", which stays on the line.
int splitCsvField(std::string& line, std::string& field);

// n times splitCsvField, each field read as a real (its leading number, 0 when none).
// Fields missing at the end of the line read as 0. Returns 0.
int readRealList(std::string& line, double* values, int n);
// The same with integers.
int readIntList(std::string& line, int* values, int n);

// Shortens the text to at most `width` CP932 bytes (and to at most bufferSize - 1 bytes,
// the room of the record's text field), ending on a whole character. Returns 0.
int cutToByteWidth(std::string& text, int bufferSize, int width);

// 1 for the lead byte of a double-byte Shift-JIS character (0x81-0x9F, 0xE0-0xFC), else 0.
int isShiftJisLeadByte(unsigned char b);

}  // namespace engine
