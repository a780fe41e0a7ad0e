/*
 * Puts together the text of single report page lines from numbers and strings; no line end is
 * appended.
 */
#include "common/page_lines.h"

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace design {

std::string pageStampLine(const PageStamp& stamp, std::string_view title) {
    std::string line;
    for (int v : stamp) line += platform::formatInt(v, 4);
    line += "        ";
    line += title;
    return line;
}

std::string pageFormLine(int digit, std::string_view form, std::string_view figure) {
    std::string text = "$" + std::to_string(digit) + "  " + std::string(form);
    if (!figure.empty()) {
        // Columns count CP932 bytes, so a two-byte character takes two of the 20.
        text = platform::padToCp932Width(text, 20, true);
        if (platform::cp932Width(text) > 20) text += " ";
        text += figure;
    }
    return text;
}

std::string pageNumberText(int number) {
    // Negative numbers get no leading zero: -5 gives "-5".
    return (number >= 0 && number < 10) ? "0" + std::to_string(number) : std::to_string(number);
}

std::string pageContentLine(int lineNumber, std::string_view text) {
    return pageNumberText(lineNumber) + "  " + std::string(text);
}

}  // namespace design
