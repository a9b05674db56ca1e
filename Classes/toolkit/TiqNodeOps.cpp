/*
 * Writes the refusal warnings here so that the TiqNodeOps template needs no log header.
 */
#include "TiqNodeOps.h"

#include "platform/base/Log.h"

void tiqReportNullAction() { platform::Log::warning("applyAction: no action to run (null), nothing done"); }

void tiqReportNotAChild() {
    platform::Log::warning("applyReorder: the node is not a child of this node, nothing done");
}
