// Report page files (*.PDT), as the one reader of page files reads them
// (page_forms/page_file.h): the viewer lays each page out from its lines.
#pragma once
#include "page_forms/page_file.h"

namespace viewer {

namespace fs = std::filesystem;

using page_forms::LineKind;
using page_forms::PageFile;
using page_forms::PageLine;
using page_forms::Stamp;
using page_forms::pageCutShort;
using page_forms::pageEndsWithEndLine;
using page_forms::pageFilesInOrder;
using page_forms::pageOrderLess;
using page_forms::parsePage;
using page_forms::parsePageLine;
using page_forms::readPage;
using page_forms::splitPageName;

}  // namespace viewer
