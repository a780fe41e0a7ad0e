#include "design/shell/pages.h"

namespace design {

PageServices& pageServices() {
    static PageServices s;
    return s;
}

}  // namespace design
