#pragma once

#include "samplenode.h"

namespace kyv::test {

// The sample node with its recorded session on a free port, answering at once.
inline tools::SampleNode::Options instantSampleNode()
{
    tools::SampleNode::Options o;
    o.sessionFile = QStringLiteral(KYV_TEST_DATA "/../../tools/samplenode/session.txt");
    o.port = 0;
    o.linesPerSecond = 0;
    return o;
}

} // namespace kyv::test
