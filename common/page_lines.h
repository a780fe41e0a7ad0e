// The lines of a report page that every page writer shares: the stamp line under the title,
// the line that selects a page form, and the numbered line that fills a line of the form.
// The engine's page writer and the design program's pages write them through here, so that
// both give the same bytes for the same values. No Qt, no engine state.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace design {

// The run stamp: two-digit year, month, day, hour, minute, second.
using PageStamp = std::array<int, 6>;

// The six stamp values each right-aligned in 4 characters, 8 blanks, then the data title:
// {26, 12, 17, 9, 5, 7} and "t" -> "  26  12  17   9   5   7        t".
std::string pageStampLine(const PageStamp& stamp, std::string_view title);

// "$<digit>  <form>"; with a figure name, the figure begins at byte 21 of the line (after
// one blank when the form line is already longer than 20 bytes).
std::string pageFormLine(int digit, std::string_view form, std::string_view figure = {});

// A page number with at least two digits: 7 -> "07", 123 -> "123".
std::string pageNumberText(int number);

// "<nn>  <text>": the line number with at least two digits ("07  1.500", "10  作用耐力比").
std::string pageContentLine(int lineNumber, std::string_view text);

}  // namespace design
