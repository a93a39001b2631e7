#pragma once
// A text picture of the display tree for scenario scripts and debugging: one
// line per node, indented two blanks per depth:
//   <name or class> <class> visible|hidden [frame=<n>/<total> label=<label>] bounds=<x>,<y>,<w>,<h>
// Bounds are in the coordinates of the dumped root, rounded to whole pixels.

#include <string>

#include "platform/display/DisplayObject.h"

namespace platform {

/// The line of one node, without indent (bounds in `space`'s coordinates).
std::string describeNode(const DisplayObject& node, const DisplayObject& space);
/// The whole subtree, one line per node, each ending in a newline.
std::string dumpTree(const DisplayObject& root);

}  // namespace platform
