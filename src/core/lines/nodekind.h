#pragma once

#include <QStringView>

#include <array>

namespace kyv {

// The node programs whose dialogue and commands differ.
enum class NodeKind { Unknown, DXSpider, ARCluster, CCCluster, RBN, SkimmerServer };

struct NodeKindRow
{
    NodeKind kind;
    const char *name;         // as the status bar names it
    const char *style;        // the name the sample node and the node list use
    // The words of its greeting that tell it (lower case; any of them).
    std::array<const char *, 3> marks;
    // The command that lists the newest spots, "%1" their count; nullptr: it keeps no history.
    const char *showSpots;
};

// In the order a greeting is tested: the node programs before the feeds, since a node's
// greeting may well mention skimmers.
inline constexpr NodeKindRow nodeKinds[] = {
    {.kind = NodeKind::DXSpider, .name = "DXSpider", .style = "dxspider",
     .marks = {"dxspider", nullptr, nullptr}, .showSpots = "SH/DX %1"},
    {.kind = NodeKind::ARCluster, .name = "AR-Cluster", .style = "arcluster",
     .marks = {"ar-cluster", "arcluster", nullptr}, .showSpots = "SH/DX/%1"},
    {.kind = NodeKind::CCCluster, .name = "CC Cluster", .style = "cc",
     .marks = {"cc cluster", "cc-cluster", "cccluster"}, .showSpots = "SH/DX/%1"},
    {.kind = NodeKind::RBN, .name = "RBN", .style = "rbn",
     .marks = {"reverse beacon", "reversebeacon", nullptr}, .showSpots = nullptr},
    {.kind = NodeKind::SkimmerServer, .name = "Skimmer server", .style = "skimmer",
     .marks = {"skimmer server", "skimmer aggregator", "skimmer telnet"}, .showSpots = nullptr},
};

// The row of a kind; nullptr for Unknown.
constexpr const NodeKindRow *nodeKindRow(NodeKind kind)
{
    for (const NodeKindRow &row : nodeKinds) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

// The kind a line of a greeting names, or Unknown.
NodeKind nodeKindNamedIn(QStringView line);

} // namespace kyv
