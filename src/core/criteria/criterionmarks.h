#pragma once

#include "base/colour.h"

#include <QObject>
#include <QString>

#include <array>

namespace kyv {

// The boxes whose colour tells the operator of a hit until the operator acknowledges it.
enum class CriterionBox : int {
    AlertCall,
    LookFor, // "Look for"
    DxPrefix,     // "DX Px"
    SpotterPrefix,     // "Spotter Px"
    SpotterCall,
    IgnoredSpotter,
    Frequency,
    CommentWords, // the settings dialog's comment-watch box
};
inline constexpr int criterionBoxCount = 8;

// What hits leave on the criterion boxes: their colours. The boxes' texts are the criteria in force.
class CriterionMarks : public QObject
{
    Q_OBJECT
public:
    Colour colour(CriterionBox box) const { return m_colours[size_t(box)]; }
    void setColour(CriterionBox box, Colour colour);

Q_SIGNALS:
    void colourChanged(kyv::CriterionBox box);

private:
    std::array<Colour, criterionBoxCount> m_colours = filled();

    static std::array<Colour, criterionBoxCount> filled()
    {
        std::array<Colour, criterionBoxCount> out;
        out.fill(clWindow);
        return out;
    }
};

} // namespace kyv
