/*
 * Upper-cases a copy byte by byte with plain range tests, consulting no locale.
 */
#include "platform/letter_case.h"

namespace platform {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

}  // namespace platform
