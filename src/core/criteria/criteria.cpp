#include "criteria.h"

#include <utility>

namespace kyv {

void Criteria::resetOptions()
{
    Criteria fresh;
    fresh.ComboBoxignoreDXspotter = std::move(ComboBoxignoreDXspotter);
    fresh.comboboxfrequency = std::move(comboboxfrequency);
    fresh.alertCalls = std::move(alertCalls);
    fresh.RadioGroup1 = RadioGroup1;
    fresh.RadioGroup2 = RadioGroup2;
    fresh.DX_Filterfreq1 = DX_Filterfreq1;
    fresh.DX_Filterfreq2 = DX_Filterfreq2;
    fresh.CheckBox6 = CheckBox6;
    fresh.CheckBox7 = CheckBox7;
    fresh.CheckBox16 = CheckBox16;
    fresh.CheckBox17 = CheckBox17;
    fresh.combination = combination;
    *this = std::move(fresh);
}

} // namespace kyv
