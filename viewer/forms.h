// The page forms of the report, as the one reader of page forms reads them
// (page_forms/forms.h): the viewer lays each form instance out with its fields.
#pragma once
#include "page_forms/forms.h"

namespace viewer {

using page_forms::builtInForm;
using page_forms::Form;
using page_forms::FormField;
using page_forms::FormLibrary;
using page_forms::kFieldFormMark;
using page_forms::parseFormFile;

}  // namespace viewer
