// The print options as the print dialog offers them for a calculated
// project: its case boxes as preset, prices on, to the PDF entry.
#pragma once

#include "engine/model.h"
#include "print/logic/printjob.h"
#include "print/printtargets.h"
#include "ui/logic/printcommands.h"

namespace tw::test {

inline TPrintOptions OfferedOptions(const TModel &m)
{
    const TDruckPreset p = DRUCKPRESET(m);
    TPrintOptions o;
    o.WINTER = p.CheckBox1.Checked;
    o.WINTEREFG = p.CheckBox8.Checked;
    o.SUBW = p.CheckBox11.Checked;
    o.WINTEREP = p.CheckBox2.Checked;
    o.SOMMER = p.CheckBox3.Checked;
    o.SOMMEREP = p.CheckBox4.Checked;
    o.SOMMERDRY = p.CheckBox9.Checked;
    o.SEPZLONLY = p.CheckBox5.Checked;
    o.WEPZLONLY = p.CheckBox7.Checked;
    o.MITPREIS = true;
    o.PRNAME = kPdfPrinterName;
    return o;
}

}  // namespace tw::test
