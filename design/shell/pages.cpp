#include "design/shell/pages.h"

namespace design {

PageServices& pageServices() {
    static PageServices s;
    return s;
}

}  // namespace design

namespace design {

WindowServices& windowServices() {
    static WindowServices s;
    return s;
}

}  // namespace design
