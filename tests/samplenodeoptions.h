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

// The same, playing a node program.
inline tools::SampleNode::Options sampleNodeAs(tools::SampleNode::Options::Style style, bool password = false)
{
    tools::SampleNode::Options o = instantSampleNode();
    o.style = style;
    o.password = password;
    return o;
}

} // namespace kyv::test
