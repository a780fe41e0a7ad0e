// The opener of the slit-shape dialog (see the header).
#include "design/blocks/slit_shape_entry.h"

namespace design {

SlitShapeOpener& slitShapeOpener() {
    static SlitShapeOpener opener;
    return opener;
}

}  // namespace design
