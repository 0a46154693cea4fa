#pragma once

#include "samplenode.h"
#include "sourcepaths.h"
#include "session/telnetclient.h"

#include <QTest>

namespace kyv::test {

// The sample node with its recorded session on a free port, answering at once.
inline tools::SampleNode::Options instantSampleNode()
{
    tools::SampleNode::Options o;
    o.sessionFile = test::testData() + QStringLiteral("/../../tools/samplenode/session.txt");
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

// Waits until the node has seen everything the client wrote so far: a mark written after it.
inline bool nodeHasCaughtUp(TelnetClient &client, const tools::SampleNode &node)
{
    const int marks = node.marksSeen();
    client.send(QByteArray(tools::SampleNode::markLine) + "\r\n");
    return QTest::qWaitFor([&] { return node.marksSeen() > marks; }, 5000);
}

} // namespace kyv::test
